/*
 * Sends a character to a random spot of its room, where it may settle and pauses before the round
 * closes through End. Taps are answered apart from that walk, through the handler that Init hooks
 * up.
 */
#include "game/characters/staff/CardCharacterBehaviour.h"

#include "game/characters/behaviours/Loitering.h"
#include "game/characters/view/CharacterView.h"
#include "game/data/Random.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {

namespace {

/// One tap in so many gets a remark.
constexpr int TapsPerRemark = 3;

} // namespace

void CardCharacterBehaviour::Init() {
    Character->OnTouched += {this, &CardCharacterBehaviour::DrawTouchReaction};
    Character->ShowRoomSkin(_roomType);
}

void CardCharacterBehaviour::RunNextStep() {
    if (PointView* spot = Points->GetRandomPoint(MapPoints::Type::CardCharacter, _roomType)) {
        Loitering::StrollTo(*Character, *spot, {this, &CardCharacterBehaviour::WaitInPoint});
    }
}

void CardCharacterBehaviour::WaitInPoint() {
    Loitering::MaybeSettle(*Character);
    Loitering::AfterPause({this, &CardCharacterBehaviour::End});
}

void CardCharacterBehaviour::DrawTouchReaction() {
    if (!Character->IsHidden()) {
        // The draw is 0, 1 or 2, and 0 brings the remark. The other two show the current emotion
        // once more.
        const bool remarks = Random::Range(0, TapsPerRemark) == 0;
        Character->DrawEmotion(remarks ? CharacterView::EmotionType::TouchReaction : Character->CurrentEmotion());
    }
}

} // namespace qa
