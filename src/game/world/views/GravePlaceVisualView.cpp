/*
 * Shows one part of a grave only while the grave point above it is in the matching state. A
 * selected part skips that test and uses the base preview, while an unselected one goes through
 * `SetVisual`, which draws the level or switches the node off.
 */
#include "game/world/views/GravePlaceVisualView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/world/points/GravePointView.h"

namespace qa {

QA_COMPONENT(GravePlaceVisualView);

void GravePlaceVisualView::Describe(Fields& fields) {
    VisualView::Describe(fields);
    fields("type", _type);
}

void GravePlaceVisualView::Show(int id, bool selected) {
    if (_grave == nullptr) {
        _grave = GetNode().FindInParents<GravePointView>(Inactive::Include);
    }
    if (selected) {
        VisualView::Show(id, true);
    } else {
        SetVisual(id, FitsState());
    }
}

void GravePlaceVisualView::SetVisual(int level, bool value) {
    if (value || _type == CemeteryItemType::Idle) {
        Show(level);
    } else {
        GetNode().SetActive(false);
    }
}

bool GravePlaceVisualView::FitsState() const {
    using State = GravePointView::State;
    // Without a grave above, the state counts as `Wait`, so a `Waiting` part fits and a `Coffin`
    // does not.
    switch (_grave != nullptr ? _grave->CurrentState() : State::Wait) {
        case State::Wait:
            return _type == CemeteryItemType::Waiting;
        case State::ReadyToWork:
            return _type == CemeteryItemType::Coffin;
        case State::Reset:
            return _type == CemeteryItemType::Grave;
        default:
            return false;
    }
}

} // namespace qa
