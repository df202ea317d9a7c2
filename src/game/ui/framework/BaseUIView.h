#pragma once

#include "engine/scene/Component.h"

namespace qa {

class RectTransform;

/// Base of the game's components that stand on a widget.
class BaseUIView : public Component {
public:
    void Validate() const override;

    RectTransform& GetRectTransform() const;

private:
    mutable Link<RectTransform> _cachedRectTransform;
};

} // namespace qa
