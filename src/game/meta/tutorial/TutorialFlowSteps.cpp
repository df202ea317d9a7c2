// The steps that set flags, give rewards, start events and decide where the tutorial goes on.
#include <algorithm>
#include <string>

#include "engine/object/Strings.h"
#include "game/characters/CharactersFactory.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/data/ContentIds.h"
#include "game/events/location/EventLocationRewardWindow.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/events/location/EventSkillWindow.h"
#include "game/events/map/LevelEventsFactory.h"
#include "game/meta/tutorial/TutorialStepHelpers.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/progression/cards/CardUI.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/cards/CaseOpeningWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/LevelView.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/camera/InputSystem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

using namespace tutorial_steps;

// Builds steps that change game state, wait for an event or choose where the tutorial continues. A
// factory that uses its arguments copies them into the returned lambda, because the work is done
// when the step runs and not when it is made. A step answers with Await::Next to go on at once, or
// with a wait that ends at an event or, where a predicate is given, once that predicate finds the
// event can no longer be expected. The checks steer by writing _currentStepIndex or calling
// FinishTutorial before they return.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<SetFlags>(const StepArgs& args) {
    return [this, text = args.Text] {
        // Split yields views into the text, so the lambda has to keep its own copy for as long as
        // the loop runs.
        for (const std::string_view part : Split(text, ';')) {
            // Spaces around a name and its letter case do not matter, so "A; b" names the same two
            // flags as "a;B". A name that matches no flag becomes GameFlag::None and does not stop
            // the ones after it.
            _flags->Set(ParseEnum<GameFlag>(Trim(part), LetterCase::Ignore).value_or(GameFlag::None));
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<AddCurrency>(const StepArgs& args) {
    return [value = args.Value, value2 = args.Value2] {
        // Value picks the currency and Value2 the amount: 1 and 50 give 50 of Hard, while 0 and
        // 50, or 2 and 50, give 50 of Soft.
        const GameParamType currency = value == 1 ? GameParamType::Hard : GameParamType::Soft;
        Resolve<GameSystem>().AddCurrency(currency, static_cast<float>(value2), GetCurrencyPlace::Tutorial);
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<BoxReceive>(const StepArgs& /*args*/) {
    // Only the window that shows what a box held says that it has been seen; without it nothing will.
    return [] {
        // The predicate ends the wait when there is no such window or it is gone. A window still
        // queued for its turn is not gone, so the step goes on waiting for it.
        return Await::Wait(GameEvents::BoxOpened, [] {
            const BaseWindow* window = Windows().GetLocationWindow<CaseOpeningWindow>();
            return window == nullptr || IsGone(*window);
        });
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CollectionItemDelivered>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        // No predicate is given here, so the delivery event alone ends this wait.
        return Await::Wait(GameEvents::CollectionDelivered);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<PlayCharacterEffect>(const StepArgs& /*args*/) {
    return [] {
        CardsFactory& cards = Resolve<CardsFactory>();
        // This comes before the card is checked, so the current window is closed even when the
        // step then passes on without an effect.
        if (BaseWindow* window = CurrentWindow()) {
            Windows().CloseWindow(window);
        }
        // Without a manager to fly to, the effect never plays, and nothing would end the step.
        const CardUI* card = cards.LastUpdatedCard();
        // The null test must come first, since the character is looked up through the card's own
        // config.
        if (card == nullptr || Characters().GetCharacter(card->Config()) == nullptr) {
            return Await::Next();
        }
        // The effect is started before the wait is built, and the predicate then reads the state
        // of the same factory. Both conditions must hold to call it off: if the camera has lost
        // its focus but the upgrade effect is already finishing, the step still waits for the
        // event.
        cards.StartUpgradeCardCharacterEffect();
        // The show waits for the camera to reach the manager: whatever takes the camera first calls it off.
        return Await::Wait(GameEvents::UpgradeEffectFinished,
                           [&cards] { return !Cam().IsAnnouncedFocus() && !cards.IsFinishingUpgradeEffect(); });
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<SkillTutorial>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        auto* window = _windows->GetLocationWindow<EventSkillWindow>();
        if (window == nullptr) {
            return Await::Next();
        }
        // A window that is already open is used as it stands; only a closed one is opened, and if
        // that fails the step passes on instead of waiting for an end that cannot come.
        if (window->IsClosed() && _windows->OpenWindow<EventSkillWindow>() == nullptr) {
            return Await::Next();
        }
        // Closing the window ends the step, bought or not.
        window->StartTutorial();
        // A window dropped from the stack before its turn never closes, so it says nothing either.
        return Await::Wait(GameEvents::EndSkillTutorial,
                           [skills = Handle<BaseWindow>(window)] { return !skills || IsGone(*skills); });
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<EventPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
        _input->BlockTouch();
        // Button 0 is the HUD's event button, which opens the window; the others are in the window.
        auto* window = _windows->GetLocationWindow<EventLocationRewardWindow>();
        // The number goes to the window unchanged, so the window decides which button it means.
        // Without the window there is nothing to point at and the step is skipped.
        return window != nullptr ? PointAtAndPress(window->GetTutorialButton(value)) : Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<StartEventTutorial>(const StepArgs& /*args*/) {
    return [] {
        // The step only starts the event and does not wait for it; whatever has to follow its
        // progress belongs in later steps.
        Resolve<EventLocationSystem>().StartTutorialEvent();
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RestorePurchases>(const StepArgs& /*args*/) {
    return [] {
        // The restore is only requested here: the tutorial moves on without waiting for its
        // result.
        Resolve<InAppSystem>().RestorePurchases();
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomAvailableEvent>(const StepArgs& args) {
    return [this, value = args.Value] {
        RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
        // An unlocked room is left alone, so running the step again neither unlocks it twice nor
        // reports the opening a second time.
        if (room != nullptr && !room->Unlocked()) {
            room->Unlock();
            const LevelView& level = *_levels->CurrentLevel();
            // The parameters are positional: level id, level name, the room's number from the
            // step, then "room " with the name of its type. Changing their order changes what the
            // report says.
            _events->TriggerEvent(AppEventType::Analytics, GameEvents::OpenRoom,
                                  {level.Id(), level.LevelName(), value, "room " + EnumName(room->Type())});
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialFinish>(const StepArgs& /*args*/) {
    return [this] {
        // This step sets up the incident and reports the finish, but it does not call
        // FinishTutorial itself, unlike the two completion checks further down.
        Resolve<LevelEventsFactory>().InitIncident(true);
        _events->TriggerEvent(AppEventType::Analytics, GameEvents::TutorialFinish);
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<StartTimelineEvents>(const StepArgs& /*args*/) {
    return [] { return Await::Next(); };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RunAdOfferTutorial>(const StepArgs& /*args*/) {
    return [] {
        // Like the other starting steps, this one does not wait for what it has started.
        Resolve<TimelineSystem>().StartAdEvent();
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CheckIsBought>(const StepArgs& args) {
    return [this, value = args.Value, value2 = args.Value2] {
        // The room is fixed, so Value only chooses the item within it. With Value 3 and Value2 12,
        // a bought item 3 sets the step index to 12; an item that is missing or not bought leaves
        // the order of steps as it was.
        const RoomItemView* item = Rooms().GetRoomItem(RoomType::Embalming, value);
        if (item != nullptr && item->IsBought()) {
            _currentStepIndex = value2;
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CheckHasManager>(const StepArgs& args) {
    return [this, value2 = args.Value2] {
        const CardUI* card = Resolve<CardsFactory>().GetCardByRoomType(RoomType::Embalming);
        // Without a card there is nothing to judge by, so the tutorial carries on with no jump.
        if (card == nullptr) {
            return Await::Next();
        }
        // The test turns round with the tutorial. In CardUpgrade an assigned card at level 1
        // stays, since there is still an upgrade to show, while an unassigned card or one at level
        // 2 jumps. In any other tutorial an assigned card jumps, whatever its level, and an
        // unassigned one stays.
        const bool jump =
            CurrentTutorialId() == TutorialIds::CardUpgrade ? !card->Assigned() || card->Level() > 1 : card->Assigned();
        if (jump) {
            _currentStepIndex = value2;
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CheckTutorial100Complete>(const StepArgs& /*args*/) {
    return [this] {
        // The flag alone decides: once it is set the tutorial is finished here, otherwise the
        // steps go on.
        if (_flags->Has(GameFlag::CharactersOpened)) {
            FinishTutorial();
        }
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CheckTutorial116Complete>(const StepArgs& /*args*/) {
    return [this] {
        const auto& cards = Resolve<CardsFactory>().All();
        // One card above level 1 is enough. Empty entries are passed over, and with no cards at
        // all the result is false, so the tutorial goes on.
        if (std::ranges::any_of(cards, [](const CardUI* card) { return card != nullptr && card->Level() > 1; })) {
            FinishTutorial();
        }
        return Await::Next();
    };
}

} // namespace qa
