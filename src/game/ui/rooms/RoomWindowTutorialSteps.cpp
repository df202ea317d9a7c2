// The tutorial's steps that lead through the windows of the rooms: a room's own, the cemetery's, a new building's and
// the orders'.
#include "game/ui/rooms/RoomWindowTutorialSteps.h"

#include "engine/object/Inject.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/tutorial/TutorialStepHelpers.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/progression/cards/CardInfoWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/CemeteryWindow.h"
#include "game/ui/rooms/CorpseOrdersWindow.h"
#include "game/ui/rooms/NewBuildingWindow.h"
#include "game/ui/rooms/RoomInfoItem.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/world/camera/InputSystem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

using namespace tutorial_steps;
using Step = TutorialSystem::Step;
using StepArgs = TutorialSystem::StepArgs;

InputSystem& Input() {
    return Resolve<InputSystem>();
}

TutorialArrow& Arrow() {
    return Resolve<TutorialArrow>();
}

/// Lets only the room take a touch, with the arrow in the middle of the screen, until its window opens.
template <class W>
Await TouchRoomFor(RoomView& room) {
    Input().SetAllowedToTouch(&room);
    Arrow().ShowCenterOfScreen();
    // W has to be the window that a touch on this room opens, since the wait is for that type; the
    // same room may open different windows, as in RoomInfoOpenStep and BuyRoomOpenStep.
    return KeepInView(OpensWindow<W>(), room);
}

// The room is looked up when the step runs, not when it is built, so the lookup sees the rooms as
// they are by then. The closure keeps its own text and value, because args is only a reference and
// may be gone. Without a room there is nothing to wait for and the tutorial moves on.
Step RoomInfoOpenStep(const StepArgs& args) {
    return [text = args.Text, value = args.Value] {
        RoomView* room = RoomOf(text, value);
        return room != nullptr ? TouchRoomFor<RoomInfoWindow>(*room) : Await::Next();
    };
}

// A value of 1 or more names an item of the room, and a lower one goes to GetTutorialButton. With
// 2, the code presses item 2 itself and points the player at the upgrade button; with 0, the arrow
// goes to tutorial button 0.
Step RoomInfoPressButtonStep(const StepArgs& args) {
    return [value = args.Value] {
        auto* window = Windows().GetLocationWindow<RoomInfoWindow>();
        if (window == nullptr) {
            return Await::Next();
        }
        if (value >= 1) {
            // The window may show another room than the one the tutorial opened, as when the game opened one of its
            // own meanwhile; an item there at its cap has a button that never reacts.
            const RoomView* room = window->CurrentRoom();
            // The lookup uses the type of the room on show, so the cap tested belongs to the row
            // that would be pressed. With no current room the item stays null, and only a missing
            // button can then skip the step.
            const RoomItemView* item = room != nullptr ? Rooms().GetRoomItem(room->Type(), value) : nullptr;
            if (window->GetButton(value) == nullptr || (item != nullptr && item->IsCapLevel())) {
                return Await::Next();
            }
            // The press comes first, so that the player is left with only the upgrade button to
            // press.
            window->PressButton(value);
            return PointAt(&window->UpgradeButton());
        }
        return PointAt(window->GetTutorialButton(value));
    };
}

// Here the player presses the row, where RoomInfoPressButtonStep presses it in code. A closed
// window and a missing row both end as a null row, so one check skips the step for either.
Step RoomInfoSelectItemStep(const StepArgs& args) {
    return [value = args.Value] {
        auto* window = Windows().GetLocationWindow<RoomInfoWindow>();
        RoomInfoItem* row = window != nullptr ? window->GetButton(value) : nullptr;
        if (row == nullptr) {
            return Await::Next();
        }
        // The arrow aims at the whole row while only the button in it may be pressed, so the two
        // are set separately.
        Arrow().Show(row->GetRectTransform());
        window->FocusOnItem(*row);
        BaseButton::SetAllowedButton(&row->Button());
        Await awaited = Await::Press(&row->Button());
        // Gives the wait a second way to end. With the press alone, a button that went out of
        // reach would leave the tutorial stuck here.
        awaited.CalledOff = OutOfReach(row->Button());
        return awaited;
    };
}

// Points at tutorial button 0, the same one that RoomInfoPressButtonStep reaches with a value of
// 0.
Step RoomInfoPressCharacterStep(const StepArgs& /*args*/) {
    return [] {
        auto* window = Windows().GetLocationWindow<RoomInfoWindow>();
        return window != nullptr ? PointAt(window->GetTutorialButton(0)) : Await::Next();
    };
}

// Waits for nothing: it asks for both windows to be closed, without checking that either is open,
// and goes straight on.
Step RoomInfoCloseStep(const StepArgs& /*args*/) {
    return [] {
        Windows().CloseWindow<RoomInfoWindow>();
        Windows().CloseWindow<CardInfoWindow>();
        return Await::Next();
    };
}

Step CemeteryOpenStep(const StepArgs& /*args*/) {
    return [] {
        RoomView* room = Rooms().GetRoom(RoomType::Cemetery);
        return room != nullptr ? TouchRoomFor<CemeteryWindow>(*room) : Await::Next();
    };
}

Step CemeteryPressButtonStep(const StepArgs& args) {
    return [value = args.Value] {
        auto* window = Windows().GetLocationWindow<CemeteryWindow>();
        if (window == nullptr) {
            return Await::Next();
        }
        // The exact number above 0 makes no difference here: 1 and 3 both lead to the hire button,
        // and lower values are passed to GetTutorialButton.
        return PointAt(value >= 1 ? &window->MorticianHireButton() : window->GetTutorialButton(value));
    };
}

Step CemeteryCloseStep(const StepArgs& /*args*/) {
    return [] {
        Windows().CloseWindow<CemeteryWindow>();
        return Await::Next();
    };
}

// The value has to be the number of a RoomType, so renumbering that enum would send the tutorial
// to another room.
Step BuyRoomOpenStep(const StepArgs& args) {
    return [value = args.Value] {
        RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
        return room != nullptr ? TouchRoomFor<NewBuildingWindow>(*room) : Await::Next();
    };
}

Step BuyRoomPressButtonStep(const StepArgs& /*args*/) {
    return [] {
        auto* window = Windows().GetLocationWindow<NewBuildingWindow>();
        return window != nullptr ? PointAt(window->GetTutorialButton(0)) : Await::Next();
    };
}

// The value is passed on unchanged, so unlike in the room's and cemetery's steps, 1 and above have
// no special meaning here.
Step OrderWindowPressButtonStep(const StepArgs& args) {
    return [value = args.Value] {
        auto* window = Windows().GetLocationWindow<CorpseOrdersWindow>();
        return window != nullptr ? PointAt(window->GetTutorialButton(value)) : Await::Next();
    };
}

} // namespace

// Ties the identifiers to the functions that build the steps. The functions are handed over
// uncalled, because the arguments are known only when the tutorial builds a step. A new step needs
// its line here as well as its function.
void RegisterRoomWindowTutorialSteps(TutorialSystem& tutorial) {
    tutorial.RegisterStep(RoomInfoOpen, RoomInfoOpenStep);
    tutorial.RegisterStep(RoomInfoPressButton, RoomInfoPressButtonStep);
    tutorial.RegisterStep(RoomInfoSelectItem, RoomInfoSelectItemStep);
    tutorial.RegisterStep(RoomInfoPressCharacter, RoomInfoPressCharacterStep);
    tutorial.RegisterStep(RoomInfoClose, RoomInfoCloseStep);
    tutorial.RegisterStep(CemeteryOpen, CemeteryOpenStep);
    tutorial.RegisterStep(CemeteryPressButton, CemeteryPressButtonStep);
    tutorial.RegisterStep(CemeteryClose, CemeteryCloseStep);
    tutorial.RegisterStep(BuyRoomOpen, BuyRoomOpenStep);
    tutorial.RegisterStep(BuyRoomPressButton, BuyRoomPressButtonStep);
    tutorial.RegisterStep(OrderWindowPressButton, OrderWindowPressButtonStep);
}

} // namespace qa
