#pragma once

namespace qa {

/// A component whose content has a size of its own, in canvas units: a text, a row of widgets.
/// It calls `RectTransform::InvalidateLayout` whenever an answer may have changed.
class IMeasurable {
public:
    virtual ~IMeasurable() = default;

    /// With all the room it could want.
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
};

} // namespace qa
