#pragma once

#include "engine/object/Enum.h"
#include "game/world/views/VisualView.h"

namespace qa {

class GravePointView;

/// The parts of a grave: the plot itself, the tombstone, the coffin and the open pit.
QA_ENUM(CemeteryItemType, Idle, Grave, Coffin, Waiting);

/// A part of a grave, shown only in the state of the grave above it that it belongs to.
class GravePlaceVisualView : public VisualView {
public:
    void Describe(Fields& fields) override;

    using VisualView::Show;
    void Show(int id, bool selected) override;
    /// An `Idle` part is shown whatever `value` says.
    void SetVisual(int level, bool value);

private:
    bool FitsState() const;

    CemeteryItemType _type = CemeteryItemType::Idle;
    Link<GravePointView> _grave;
};

} // namespace qa
