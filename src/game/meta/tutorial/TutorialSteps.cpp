// The table of the tutorial's steps: each row of the balance becomes one function that acts and says what to wait
// for. The functions stand, by theme, in the files beside this one, and those that work on the rooms' windows with the
// windows, which register them; the moves that they share are here.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/object/Enum.h"
#include "engine/object/Numbers.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CharactersFactory.h"
#include "game/data/types/GamePlayElement.h"
#include "game/meta/tutorial/TutorialStepHelpers.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

constexpr float BringIntoViewSeconds = 0.5F;

TutorialArrow& Arrow() {
    return Resolve<TutorialArrow>();
}

} // namespace

namespace tutorial_steps {

GameCamera& Cam() {
    return Resolve<GameCamera>();
}
WindowsSystem& Windows() {
    return Resolve<WindowsSystem>();
}
RoomsFactory& Rooms() {
    return Resolve<RoomsFactory>();
}
MapPointsFactory& Points() {
    return Resolve<MapPointsFactory>();
}
CharactersFactory& Characters() {
    return Resolve<CharactersFactory>();
}

void SpeedUp() {
    Windows().SetGamePlayElementActive(GamePlayElement::SpeedUpButton, true);
}

// The test is asked on later ticks, when the button may no longer exist, so it keeps a Handle and
// counts a lost button as out of reach. A living button that is in no window, or in a HUD one,
// stays within reach.
std::function<bool()> OutOfReach(BaseButton& button) {
    return [pointed = Handle<BaseButton>(&button)] {
        if (!pointed) {
            return true;
        }
        const auto* window = pointed->GetNode().FindInParents<BaseWindow>(Inactive::Include);
        return window != nullptr && !window->IsHud() && IsGone(*window);
    };
}

// A closed window that is still on the stack does not count as gone, so a button in it goes on
// being awaited. The stack is searched by address, for this very window.
bool IsGone(const BaseWindow& window) {
    return window.IsClosed() && std::ranges::count(Windows().WindowsStack(), &window, &Link<BaseWindow>::Get) == 0;
}

// With a null button nothing is shown and the tutorial passes on at once. Otherwise the wait can
// also end through OutOfReach, and TutorialSystem::Tick then takes down the arrow and the allowed
// button set here.
Await PointAt(BaseButton* button) {
    if (button == nullptr) {
        return Await::Next();
    }
    Arrow().Show(button->GetRectTransform());
    BaseButton::SetAllowedButton(button);
    // With no button named, TutorialSystem::OnButtonPressed accepts the first press reported while
    // no allowed button is set.
    Await awaited = Await::Press(nullptr);
    awaited.CalledOff = OutOfReach(*button);
    return awaited;
}

// Names the button, so that no other press ends the step: with A pointed at and B reported,
// PointAt's wait would be over while this one goes on.
Await PointAtAndPress(BaseButton* button) {
    Await awaited = PointAt(button);
    if (button != nullptr) {
        awaited.Button = button;
    }
    return awaited;
}

void FocusOn(Vec3 point, float seconds, bool action) {
    Cam().SetMinScale();
    Cam().Focus(point, seconds, Ease::InOutSine, action, false);
}

// Replaces any Meanwhile that the wait already had. Tick runs it for as long as the step waits,
// and the room may disappear in that time, hence the Handle.
Await KeepInView(Await awaited, RoomView& room) {
    awaited.Meanwhile = [room = Handle<RoomView>(&room)] {
        // Without the IsFocus test a room still out of view would restart the move on each tick:
        // at 60 ticks a second, up to some 30 times in the half second that one move takes.
        if (!room || Windows().IsWindowOpened() || Cam().IsFocus()) {
            return;
        }
        const Vec3 point = room->GetNode().Position();
        if (!Cam().Shows(point)) {
            FocusOn(point, BringIntoViewSeconds, false);
        }
    };
    return awaited;
}

// The test keeps the step from hanging when the announced focus is already over or was never
// begun, since the event may then not come. Start the focus before returning this wait, or the
// next tick calls it off.
Await WaitForFocus() {
    return Await::Wait(GameEvents::CameraFocused, [] { return !Cam().IsAnnouncedFocus(); });
}

void Follow(Node& target, bool min) {
    Cam().FollowObject(target, false);
    if (min) {
        Cam().SetMinScale();
    }
}

// The text has to be looked at first: "CanUpgrade" is no number, so SetTutorialAction passes a
// value of 0 with it, and the cast would pick the room type numbered 0. The next room to upgrade
// is read at the moment of the call. Other values are cast unchecked.
RoomView* RoomOf(const std::string& text, int value) {
    if (text == "CanUpgrade") {
        return Rooms().GetRoom(Rooms().RoomTypeNextUpgrade);
    }
    return Rooms().GetRoom(static_cast<RoomType>(value));
}

CharacterView* Worker(RoomType room) {
    return Characters().GetCharacter(room, CharacterType::Default);
}

BaseWindow* CurrentWindow() {
    return Windows().CurrentWindow();
}

} // namespace tutorial_steps

using namespace tutorial_steps;

// None shares the maker of ShowTips, so a row without an action makes the same step as a tip's
// row. An action may stand here only once, since the constructor passes each entry to
// RegisterStep, which throws on a second one.
const TutorialSystem::OwnStepMaker TutorialSystem::OwnStepMakers[] = {
    {None, &TutorialSystem::MakeStep<ShowTips>},
    {ShowTips, &TutorialSystem::MakeStep<ShowTips>},
    {FocusOnRoom, &TutorialSystem::MakeStep<FocusOnRoom>},
    {FocusOnItem, &TutorialSystem::MakeStep<FocusOnItem>},
    {TutorialFocusOnRoom, &TutorialSystem::MakeStep<TutorialFocusOnRoom>},
    {SetCameraScale, &TutorialSystem::MakeStep<SetCameraScale>},
    {ShowArrowOnPopup, &TutorialSystem::MakeStep<ShowArrowOnPopup>},
    {HideArrow, &TutorialSystem::MakeStep<HideArrow>},
    {VideoBoostPressButton, &TutorialSystem::MakeStep<VideoBoostPressButton>},
    {VideoBoostCloseButton, &TutorialSystem::MakeStep<VideoBoostCloseButton>},
    {TaskInfoPressButton, &TutorialSystem::MakeStep<TaskInfoPressButton>},
    {StorePressBox, &TutorialSystem::MakeStep<StorePressBox>},
    {CardInfoPressButton, &TutorialSystem::MakeStep<CardInfoPressButton>},
    {WindowClose, &TutorialSystem::MakeStep<WindowClose>},
    {CurrentWindowPressButton, &TutorialSystem::MakeStep<CurrentWindowPressButton>},
    {RateGameOpen, &TutorialSystem::MakeStep<RateGameOpen>},
    {ShowCurrentTaskWindow, &TutorialSystem::MakeStep<ShowCurrentTaskWindow>},
    {OpenStarterPackWindow, &TutorialSystem::MakeStep<OpenStarterPackWindow>},
    {FocusGamePlayElement, &TutorialSystem::MakeStep<FocusGamePlayElement>},
    {HideGamePlayElement, &TutorialSystem::MakeStep<HideGamePlayElement>},
    {ShowGamePlayElement, &TutorialSystem::MakeStep<ShowGamePlayElement>},
    {ShowMainWindowOffer, &TutorialSystem::MakeStep<ShowMainWindowOffer>},
    {SetFlags, &TutorialSystem::MakeStep<SetFlags>},
    {AddCurrency, &TutorialSystem::MakeStep<AddCurrency>},
    {BoxReceive, &TutorialSystem::MakeStep<BoxReceive>},
    {CollectionItemDelivered, &TutorialSystem::MakeStep<CollectionItemDelivered>},
    {PlayCharacterEffect, &TutorialSystem::MakeStep<PlayCharacterEffect>},
    {SkillTutorial, &TutorialSystem::MakeStep<SkillTutorial>},
    {EventPressButton, &TutorialSystem::MakeStep<EventPressButton>},
    {StartEventTutorial, &TutorialSystem::MakeStep<StartEventTutorial>},
    {RestorePurchases, &TutorialSystem::MakeStep<RestorePurchases>},
    {RoomAvailableEvent, &TutorialSystem::MakeStep<RoomAvailableEvent>},
    {TutorialFinish, &TutorialSystem::MakeStep<TutorialFinish>},
    {StartTimelineEvents, &TutorialSystem::MakeStep<StartTimelineEvents>},
    {RunAdOfferTutorial, &TutorialSystem::MakeStep<RunAdOfferTutorial>},
    {CheckIsBought, &TutorialSystem::MakeStep<CheckIsBought>},
    {CheckHasManager, &TutorialSystem::MakeStep<CheckHasManager>},
    {CheckTutorial100Complete, &TutorialSystem::MakeStep<CheckTutorial100Complete>},
    {CheckTutorial116Complete, &TutorialSystem::MakeStep<CheckTutorial116Complete>},
    {WaitEmbalmCorpses, &TutorialSystem::MakeStep<WaitEmbalmCorpses>},
    {ShowPhoneCall, &TutorialSystem::MakeStep<ShowPhoneCall>},
    {FirstEventCall, &TutorialSystem::MakeStep<FirstEventCall>},
    {FirstCorpseDelivery, &TutorialSystem::MakeStep<FirstCorpseDelivery>},
    {FirstCorpseReadyToEmbalm, &TutorialSystem::MakeStep<FirstCorpseReadyToEmbalm>},
    {FirstCorpseEmbalm, &TutorialSystem::MakeStep<FirstCorpseEmbalm>},
    {PortCorpseToGrave, &TutorialSystem::MakeStep<PortCorpseToGrave>},
    {FirstCorpseBury, &TutorialSystem::MakeStep<FirstCorpseBury>},
    {GardenGrave, &TutorialSystem::MakeStep<GardenGrave>},
    {ShowClearGrave, &TutorialSystem::MakeStep<ShowClearGrave>},
    {ElectricianEvent, &TutorialSystem::MakeStep<ElectricianEvent>},
    {FollowPianoCrash, &TutorialSystem::MakeStep<FollowPianoCrash>},
    {FollowCrashEvent, &TutorialSystem::MakeStep<FollowCrashEvent>},
    {AcceptCrashEvent, &TutorialSystem::MakeStep<AcceptCrashEvent>},
    {FollowCorpseSpawn, &TutorialSystem::MakeStep<FollowCorpseSpawn>},
    {FollowCorpseOrder, &TutorialSystem::MakeStep<FollowCorpseOrder>},
    {FollowFarewellCycle, &TutorialSystem::MakeStep<FollowFarewellCycle>},
    {FollowVisitorCar, &TutorialSystem::MakeStep<FollowVisitorCar>},
    {FollowVisitorBus, &TutorialSystem::MakeStep<FollowVisitorBus>},
    {FollowVisitorPay, &TutorialSystem::MakeStep<FollowVisitorPay>},
    {FocusOnCharacter, &TutorialSystem::MakeStep<FocusOnCharacter>},
    {BlockCharacter, &TutorialSystem::MakeStep<BlockCharacter>},
    {UnblockCharacter, &TutorialSystem::MakeStep<UnblockCharacter>},
};

TutorialSystem::TutorialSystem() {
    for (const OwnStepMaker& own : OwnStepMakers) {
        RegisterStep(own.first, [this, make = own.second](const StepArgs& args) { return (this->*make)(args); });
    }
}

// On a clash emplace keeps the first maker; without the throw the second would be dropped in
// silence.
void TutorialSystem::RegisterStep(TutorialStepAction action, StepMaker maker) {
    if (!_stepMakers.emplace(action, std::move(maker)).second) {
        throw std::logic_error("The tutorial's action " + EnumName(action) + " has a step maker already");
    }
}

// Only makes the step; StartStep runs it when its turn comes. A row adds an entry to both _steps
// and _stepIds or to neither, so a position means the same in both: if row 3 of rows 1 to 4 has no
// maker, row 4 stands at position 2.
void TutorialSystem::SetTutorialAction(const TutorialConfig& row) {
    // Rows whose action makes no step of its own are left out of the tutorial.
    const auto maker = _stepMakers.find(row.StepAction);
    if (maker == _stepMakers.end()) {
        return;
    }
    // The first parameter is read as a whole number, a fraction and text, and the maker takes the
    // form it needs. Text that is no number gives 0 in Value and Number, the same as a written 0;
    // only Text tells them apart.
    const StepArgs args{ParseInt(row.StepActionParam1).value_or(0), ParseInt(row.StepActionParam2).value_or(0),
                        ParseFloat(row.StepActionParam1).value_or(0), row.StepActionParam1, row.TutorialType};
    Step step = maker->second(args);
    // A step that waits for the world to do something may say what to watch: a text token in the second parameter,
    // which no such step reads as a number.
    if (!row.StepActionParam2.empty() && !ParseInt(row.StepActionParam2)) {
        step = [this, inner = std::move(step), caption = row.StepActionParam2, type = row.TutorialType] {
            // The inner step has to run first, because what it waits for is known only from its
            // answer. One that answers with another condition, such as going straight on, gets no
            // caption.
            TutorialAwait awaited = inner();
            if (awaited.Condition == TutorialNextStepCondition::Action) {
                ShowCaption(caption, type);
            }
            return awaited;
        };
    }
    _steps.push_back(std::move(step));
    _stepIds.push_back(row.StepId);
}
} // namespace qa
