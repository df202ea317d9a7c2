#pragma once
// What the files of the tutorial's steps share, here and in the folders above that register steps of their own: the
// services that they reach, the moves that they have in common, and each action's step maker of the tutorial itself,
// declared for the table that finds them.
#include <functional>
#include <string>

#include "engine/object/Math.h"
#include "game/data/types/RoomType.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

class CharacterView;
class CharactersFactory;
class MapPointsFactory;
class Node;
class RoomView;
class RoomsFactory;

namespace tutorial_steps {

using enum TutorialStepAction;
using Await = TutorialAwait;

constexpr float ItemFocusSeconds = 1;

GameCamera& Cam();
WindowsSystem& Windows();
RoomsFactory& Rooms();
MapPointsFactory& Points();
CharactersFactory& Characters();

void SpeedUp();
/// The arrow on the button, which alone reacts until it is clicked.
Await PointAt(BaseButton* button);
/// Waits for that very button, unless there is none.
Await PointAtAndPress(BaseButton* button);
/// A button out of reach for good: gone, or in a window that has closed. The HUD's own buttons only step aside while a
/// window covers the world, and come back.
std::function<bool()> OutOfReach(BaseButton& button);
/// Closed, and not waiting for its turn either: it will not show unless something opens it anew.
bool IsGone(const BaseWindow& window);
/// Waits for the window to open, unless it is open already or opens from the stack, which announces nothing.
template <class W>
Await OpensWindow() {
    Await awaited = Await::Opens<W>();
    awaited.CalledOff = [] {
        const BaseWindow* window = Windows().GetLocationWindow<W>();
        return window != nullptr && window->IsOpened() && !window->IsClosing();
    };
    return awaited;
}
void FocusOn(Vec3 point, float seconds, bool action);
/// While no window covers the world, turns the camera back to the room that the player is to touch whenever it is out
/// of reach: something may take the camera away, and the map cannot be dragged meanwhile.
Await KeepInView(Await awaited, RoomView& room);
/// Waits for the camera to arrive where `FocusOn` with an action sent it, or for anything that takes it over first: a
/// window that shows an item, or the player's own move.
Await WaitForFocus();
void Follow(Node& target, bool min);
RoomView* RoomOf(const std::string& text, int value);
/// The room's worker: its first character of type `Default`.
CharacterView* Worker(RoomType room);
BaseWindow* CurrentWindow();

} // namespace tutorial_steps

// Tips, camera and arrow: TutorialCameraSteps.cpp.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::ShowTips>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FocusOnRoom>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FocusOnItem>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::TutorialFocusOnRoom>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::SetCameraScale>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::ShowArrowOnPopup>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::HideArrow>(const StepArgs& args);

// Other windows and the HUD: TutorialWindowSteps.cpp.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::VideoBoostPressButton>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::VideoBoostCloseButton>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::TaskInfoPressButton>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::StorePressBox>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::CardInfoPressButton>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::WindowClose>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::CurrentWindowPressButton>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::RateGameOpen>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::ShowCurrentTaskWindow>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::OpenStarterPackWindow>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FocusGamePlayElement>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::HideGamePlayElement>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::ShowGamePlayElement>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::ShowMainWindowOffer>(const StepArgs& args);

// Flags, rewards, events and jumps: TutorialFlowSteps.cpp.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::SetFlags>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::AddCurrency>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::BoxReceive>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::CollectionItemDelivered>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::PlayCharacterEffect>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::SkillTutorial>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::EventPressButton>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::StartEventTutorial>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::RestorePurchases>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::RoomAvailableEvent>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::TutorialFinish>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::StartTimelineEvents>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::RunAdOfferTutorial>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::CheckIsBought>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::CheckHasManager>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::CheckTutorial100Complete>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::CheckTutorial116Complete>(const StepArgs& args);

// The business at work: TutorialWorkSteps.cpp.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::WaitEmbalmCorpses>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::ShowPhoneCall>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FirstEventCall>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FirstCorpseDelivery>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FirstCorpseReadyToEmbalm>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FirstCorpseEmbalm>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::PortCorpseToGrave>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FirstCorpseBury>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::GardenGrave>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::ShowClearGrave>(const StepArgs& args);

// Map events, visitors and characters: TutorialCharacterSteps.cpp.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::ElectricianEvent>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FollowPianoCrash>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FollowCrashEvent>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::AcceptCrashEvent>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FollowCorpseSpawn>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FollowCorpseOrder>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FollowFarewellCycle>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FollowVisitorCar>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FollowVisitorBus>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FollowVisitorPay>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::FocusOnCharacter>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::BlockCharacter>(const StepArgs& args);
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TutorialStepAction::UnblockCharacter>(const StepArgs& args);
} // namespace qa
