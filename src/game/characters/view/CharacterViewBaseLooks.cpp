// A character's skin, pose and effects.

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/characters/view/CharacterViewBase.h"
#include "game/data/Random.h"
#include "game/save/SaveSystem.h"
#include "game/world/points/PointView.h"
#include "game/world/views/VisualView.h"

namespace qa {

namespace {

constexpr std::string_view BaseState = "base";
constexpr std::string_view SpeedParameter = "speed";
constexpr std::string_view ArmsParameter = "push";
constexpr int ArmsDown = 0;
constexpr int ArmsForward = 1;
constexpr int ArmsFlying = 2;
constexpr float FadeSeconds = 0.1F;

} // namespace

void CharacterViewBase::ShowSkin(int id) {
    // The arms are a parameter of the animator and not part of a skin, so the old pose would carry
    // over to the new look. A caller that wants another pose has to set it after the skin.
    AnimateHandsDown();
    for (VisualView* visual : _visuals) {
        visual->Show(id);
    }
}

void CharacterViewBase::ShowSkinRandomLocation() {
    // The last of several is never drawn.
    const std::vector<int>& ids = CharacterSkins::IdsOf(_skins.Townspeople);
    // With 5 ids this is Range(0, 4), which leaves out its upper bound and so yields indices 0 to
    // 3.
    ShowSkin(ids[Random::Range(0, static_cast<int>(ids.size()) - 1)]);
}

void CharacterViewBase::ShowSkinVisitorRandomLocation() {
    ShowSkin(Random::RandomValue(CharacterSkins::IdsOf(_skins.Visitors)));
}

// The first entry for the room type decides, by the first id of its list, which must not be empty.
// A room type without an entry leaves the present skin on.
void CharacterViewBase::ShowRoomSkin(RoomType roomType) {
    const auto entry = std::ranges::find(_skins.Managers, roomType, &CharacterRoomTypeSkinLogic::RoomType);
    if (entry != _skins.Managers.end()) {
        ShowSkin(CharacterSkins::IdsOf(entry->ListSkin).front());
    }
}

void CharacterViewBase::ShowGravesCleaner(bool isWork) {
    ShowSkin(CharacterSkins::IdsOf(isWork ? _skins.GravesCleanerWork : _skins.GravesCleanerMove).front());
}

void CharacterViewBase::ShowCashEvent() {
    ShowSkin(CharacterSkins::IdsOf(_skins.CashEvent).front());
}

void CharacterViewBase::Animate(std::string_view state, float moveSpeed, bool moveToPoint) {
    // ForceMoveTo without a place would fall back on the walk's target. The check restricts the
    // jump to a target point; without one the state is played on the spot.
    if (moveToPoint && TargetPoint != nullptr) {
        ForceMoveTo();
    }
    _animator->SetFloat(SpeedParameter, moveSpeed);
    _animator->CrossFade(state.empty() ? BaseState : state, FadeSeconds);
}

std::string_view CharacterViewBase::PointAnimation() const {
    return TargetPoint != nullptr ? TargetPoint->Key() : std::string_view();
}

void CharacterViewBase::AnimateHandsDown() {
    _animator->SetInteger(ArmsParameter, ArmsDown);
}

void CharacterViewBase::AnimateHandsForward() {
    _animator->SetInteger(ArmsParameter, ArmsForward);
}

void CharacterViewBase::AnimateFly() {
    _animator->SetInteger(ArmsParameter, ArmsFlying);
}

void CharacterViewBase::CarryCoffinLeft() {
    _animator->CrossFade("carry_coffin_left", FadeSeconds);
}

void CharacterViewBase::CarryCoffinRight() {
    _animator->CrossFade("carry_coffin_right", FadeSeconds);
}

// Read from the animator instead of a flag of its own, so anything that switches the animator off
// also counts as hiding. ShowEmotion relies on this to show no bubble over an unseen character.
bool CharacterViewBase::IsHidden() const {
    return !_animator->IsActiveAndEnabled();
}

// Only the animator's node is switched off. The character's own node stays active, which lets its
// walk and its work go on.
void CharacterViewBase::HideVisual() {
    _animator->GetNode().SetActive(false);
}

void CharacterViewBase::ShowVisual() {
    _animator->GetNode().SetActive(true);
    GetNode().SetActive(true);
}

void CharacterViewBase::ShowMoneyFx(Vec3 position, float scale) {
    Node* effect = _save->GetCurrentLocation().Type == LevelType::LongTimeEvent ? _moneyFxEvent : _moneyFx;
    if (effect == nullptr) {
        return;
    }
    // Switched off here and on again at the end, so that an effect still showing from the last
    // call starts afresh at the new place.
    effect->SetActive(false);
    // It stays behind when the character walks on.
    effect->SetParent(nullptr);
    effect->SetPosition(position);
    // Set once the effect has no parent, so the scale of the character does not enter into it.
    effect->SetLocalScale(Vec3(scale));
    effect->SetActive(true);
}

// Undoes the detaching in ShowMoneyFx, so that the effects belong to the character's node again. A
// template may lack either of them.
void CharacterViewBase::TakeBackMoneyFx() {
    for (Node* effect : {_moneyFx, _moneyFxEvent}) {
        if (effect != nullptr) {
            effect->SetActive(false);
            effect->SetParent(&GetNode());
        }
    }
}

} // namespace qa
