/*
 * Points at a widget or at a place in the level by putting a copy of the picture under a parent
 * node and posing it. Both forms of `Show` go through `PutUnder`, which removes the previous copy
 * first. The parent later tells the two kinds of target apart, so a copy for a place in the level
 * has to hang under the world-space canvas.
 */
#include "game/ui/framework/feedback/TutorialArrow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneData.h"
#include "game/core/timers/InvokeSystem.h"

namespace qa {

QA_COMPONENT(CustomTutorialArrowAnchor);
QA_COMPONENT(TutorialArrow);

namespace {

constexpr Vec3 FacingCamera{30, -135, 0};

} // namespace

void CustomTutorialArrowAnchor::Describe(Fields& fields) {
    fields("anchor", Anchor);
    fields("scale", Scale);
    fields("rotation", Rotation);
}

void TutorialArrow::Describe(Fields& fields) {
    fields.Required("picture", _picture);
    fields("worldSpaceScale", _worldSpaceScale);
    fields("worldSpaceOffset", _worldScapeOffset);
}

void TutorialArrow::Init() {
    Hide();
}

void TutorialArrow::Hide() {
    // Does nothing when no copy stands, so `Init` and `PutUnder` can call it without asking first.
    if (_pointer) {
        _pointer->Destroy();
    }
}

void TutorialArrow::Show(RectTransform& element) {
    Node& target = element.GetNode();
    Node& pointer = PutUnder(target);
    if (const auto* custom = target.Get<CustomTutorialArrowAnchor>()) {
        pointer.Get<RectTransform>()->SetAnchoredPosition(custom->Anchor);
        pointer.SetLocalScale(custom->Scale);
        pointer.SetRotation(FromEuler(custom->Rotation));
    } else {
        pointer.SetLocalScale(target.LocalScale());
    }
}

void TutorialArrow::Show(Vec3 worldPosition) {
    Node& pointer = PutUnder(_sceneData->WorldSpaceCanvas());
    pointer.SetLocalScale(_worldSpaceScale);
    pointer.SetLocalRotation(FromEuler(FacingCamera));
    pointer.SetPosition(worldPosition + _worldScapeOffset);
}

std::optional<Vec3> TutorialArrow::PointedPlace() const {
    if (!_pointer || _pointer->Parent() != &_sceneData->WorldSpaceCanvas()) {
        return std::nullopt;
    }
    // Takes off the offset that `Show` added: with the default of 1 on each axis, a copy shown for
    // (2, 0, 3) stands at (3, 1, 4) and gives back (2, 0, 3).
    return _pointer->Position() - _worldScapeOffset;
}

void TutorialArrow::ShowCenterOfScreen() {
    Show(GetRectTransform());
}

Node& TutorialArrow::PutUnder(Node& parent) {
    // A `Hide` left pending from an earlier arrow would otherwise remove the new copy too soon.
    InvokeSystem::CancelInvoke({this, &TutorialArrow::Hide}, true);
    Hide();
    _pointer = &_picture->Copy(&parent, true);
    return *_pointer;
}

} // namespace qa
