/*
 * Opens a door when a ray from a comer hits its collider, and shuts it when the hits stop.
 * OpenAhead may be called on every tick, as CarView does, because Open plays its clip only on a
 * closed door.
 */
#include "game/characters/vehicles/DoorView.h"

#include "engine/animation/Animation.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Physics.h"
#include "game/core/timers/InvokeSystem.h"

namespace qa {

QA_COMPONENT(DoorView);

namespace {

constexpr int DoorLayer = 12;
constexpr float RayHeight = 0.1F;
constexpr float OpenSeconds = 1;

} // namespace

void DoorView::OpenAhead(Physics& physics, const Node& comer, float reach) {
    const Ray ray{comer.Position() + AxisUp * RayHeight, comer.Forward()};
    if (const std::optional<RaycastHit> hit = physics.Raycast(ray, reach, 1U << DoorLayer)) {
        if (auto* door = hit->collider->GetNode().Get<DoorView>()) {
            door->Open();
        }
    }
}

void DoorView::Describe(Fields& fields) {
    fields("animPrefix", _animPrefix);
}

void DoorView::Validate() const {
    const auto* animation = GetNode().Get<Animation>();
    if (animation == nullptr || !animation->HasClip(_animPrefix + "open") ||
        !animation->HasClip(_animPrefix + "close")) {
        throw ContentError(Source(), "a door needs an Animation that opens and closes it");
    }
    if (GetNode().Get<BoxCollider>() == nullptr || GetNode().Layer() != DoorLayer) {
        throw ContentError(Source(), "a door needs a BoxCollider on layer " + std::to_string(DoorLayer));
    }
}

void DoorView::Awake() {
    // Validate demands this Animation and both clips, which is why Open and Close use it without a
    // null check.
    _animation = GetNode().Get<Animation>();
}

void DoorView::Open() {
    // Cancelling first leaves a single Close pending. A door hit at 0 and again at 0.6 seconds
    // shuts at 1.6, not at 1.
    InvokeSystem::CancelInvoke({this, &DoorView::Close});
    InvokeSystem::StartInvoke({this, &DoorView::Close}, OpenSeconds);
    if (!_opened) {
        _animation->Play(_animPrefix + "open");
        _opened = true;
    }
}

void DoorView::Close() {
    // OnDisable clears the flag without cancelling the timer, so a late Close can find the door
    // already shut and then plays nothing.
    if (_opened) {
        _animation->Play(_animPrefix + "close");
        _opened = false;
    }
}

} // namespace qa
