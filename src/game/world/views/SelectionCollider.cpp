/*
 * Links tap colliders to views by type. A view claims the colliders at or below its node,
 * overwriting whatever view they held, or `SetType` sets both type and view on a single one.
 */
#include "game/world/views/SelectionCollider.h"

#include "engine/content/ContentError.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/core/BaseView.h"
#include "game/world/camera/InputSystem.h"

namespace qa {

QA_COMPONENT(SelectionCollider);

void SelectionCollider::Claim(BaseView& view, SelectionColliderType type) {
    // Inactive colliders are claimed too, so one that is switched on later already has its view.
    for (SelectionCollider* collider : view.GetNode().FindAllInChildren<SelectionCollider>(Inactive::Include)) {
        if (collider->_type == type) {
            collider->_view = &view;
        }
    }
}

void SelectionCollider::Describe(Fields& fields) {
    fields("type", _type);
    fields("view", _view);
}

void SelectionCollider::Validate() const {
    constexpr LayerMask Selectable = InputSystem::FIRST_MODEL_SELECTION | InputSystem::SECOND_MODEL_SELECTION;
    // The node's layer is an index, while the mask holds bits: layer 10 becomes 1 << 10 = 1024.
    const LayerMask layer = 1U << static_cast<unsigned>(GetNode().Layer());
    if (GetNode().Get<BoxCollider>() == nullptr || (layer & Selectable) == 0) {
        throw ContentError(Source(), "a SelectionCollider stands beside a BoxCollider on layer 10 or 6");
    }
}

void SelectionCollider::SetType(SelectionColliderType type, BaseView& view) {
    _type = type;
    _view = &view;
}

} // namespace qa
