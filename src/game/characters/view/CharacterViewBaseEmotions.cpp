// A character's mood, and the bubble over its head.

#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterViewBase.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/GameResources.h"
#include "game/ui/framework/feedback/Bubble.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

namespace {

// Must stay below the period: WaitingFor cancels a draw that is still pending when it starts over,
// so with 13 here and 12 below no bubble would ever come up.
constexpr float FirstComplaintSeconds = 7;
constexpr float ComplaintPeriodSeconds = 12;

} // namespace

Event<>& CharacterViewBase::EmotionChanged() {
    return Resolve<CharactersFactory>().EmotionChanged;
}

void CharacterViewBase::UpdateEmotion(EmotionType emotion) {
    _currentEmotion = emotion;
    EmotionChanged()();
}

// WaitingUpdate calls this again with the current emotion, so the wait renews itself and bubbles
// come up after 7, 19, 31 seconds and so on. An UpdateEmotion in between changes what the next one
// shows without upsetting the rhythm.
void CharacterViewBase::WaitingFor(EmotionType emotion) {
    InvokeSystem::CancelInvoke({this, &CharacterViewBase::DrawCurrentEmotion});
    // One wait at a time: two would keep putting off each other's bubbles.
    InvokeSystem::CancelInvoke({this, &CharacterViewBase::WaitingUpdate});
    InvokeSystem::StartInvoke({this, &CharacterViewBase::DrawCurrentEmotion}, FirstComplaintSeconds);
    InvokeSystem::StartInvoke({this, &CharacterViewBase::WaitingUpdate}, ComplaintPeriodSeconds);
    UpdateEmotion(emotion);
}

void CharacterViewBase::EndWaiting() {
    InvokeSystem::CancelInvoke({this, &CharacterViewBase::WaitingUpdate});
    UpdateEmotion(EmotionType::Neutral);
}

void CharacterViewBase::DrawEmotion(EmotionType emotion) {
    ShowEmotion(emotion);
    // After a touch the old mood is set again, so the event is raised although nothing has
    // changed.
    UpdateEmotion(emotion == EmotionType::TouchReaction ? _currentEmotion : emotion);
}

void CharacterViewBase::DrawCurrentEmotion() {
    ShowEmotion(_currentEmotion);
}

void CharacterViewBase::DrawBubble(std::string_view key, bool isText, float seconds) {
    RemoveBubble();
    Bubble& bubble = _uiFactory->SpawnBubble();
    if (isText) {
        bubble.ShowText(key);
    } else {
        bubble.Show(key, true);
    }
    HoldBubble(bubble, seconds);
}

void CharacterViewBase::RemoveBubble() {
    InvokeSystem::CancelInvoke({this, &CharacterViewBase::DrawCurrentEmotion}, true);
    // The pending return belongs to the old bubble. Left running, it would close the next one
    // early: a 5 second bubble replaced after 3 seconds would take its successor away 2 seconds
    // later.
    InvokeSystem::CancelInvoke({this, &CharacterViewBase::ReturnBubble});
    ReturnBubble();
}

void CharacterViewBase::ShowEmotion(EmotionType emotion) {
    RemoveBubble();
    if (!IsHidden()) {
        const RoomType room = _targetRoom != nullptr ? _targetRoom->Type() : RoomType::None;
        HoldBubble(_uiFactory->SpawnEmotion(emotion, room), _resources->CharacterEmotionLength);
    }
}

// Only one bubble is tracked, so callers run RemoveBubble first; otherwise the handle to the old
// one would be overwritten and nothing here could return it.
void CharacterViewBase::HoldBubble(Bubble& bubble, float seconds) {
    _bubble = &bubble;
    PlaceBubble();
    if (seconds > 0) {
        InvokeSystem::StartInvoke({this, &CharacterViewBase::ReturnBubble}, seconds);
    }
}

// ForceMoveTo calls this for each step, which is how the bubble keeps up with a walking character.
void CharacterViewBase::PlaceBubble() {
    if (_bubble != nullptr) {
        _bubble->GetNode().SetPosition(GetNode().Position());
    }
}

void CharacterViewBase::ReturnBubble() {
    _uiFactory->RemoveBubble(_bubble);
}

// Sets the field directly, so unlike EndWaiting it does not raise EmotionChanged.
void CharacterViewBase::ForgetEmotion() {
    RemoveBubble();
    InvokeSystem::CancelInvoke({this, &CharacterViewBase::WaitingUpdate});
    _currentEmotion = EmotionType::Neutral;
}

} // namespace qa
