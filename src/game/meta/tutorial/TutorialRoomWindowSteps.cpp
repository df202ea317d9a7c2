// The steps that lead through the windows of the rooms: a room's own, the cemetery's, a new building's and the
// orders'.
#include "engine/ui/RectTransform.h"
#include "game/meta/tutorial/TutorialStepHelpers.h"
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

using namespace tutorial_steps;

// Builds the steps that get a room's window open, point at a button in it and close it again. An
// opening step lets the player touch the room and waits for its window; the pressing steps after
// it look that window up afresh and rely on it being there. When a room, window or row is missing,
// the step returns Await::Next, so the tutorial moves on rather than waiting for a click that
// cannot happen.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomInfoOpen>(const StepArgs& args) {
    return [this, text = args.Text, value = args.Value] {
        RoomView* room = RoomOf(text, value);
        // The room is dereferenced below, so a step whose text and number lead to no room has to
        // leave here.
        if (room == nullptr) {
            return Await::Next();
        }
        // The room is what the player has to touch, while the wait is for the window that the
        // touch opens.
        _input->SetAllowedToTouch(room);
        _arrow->ShowCenterOfScreen();
        // If the window is already open, the wait is called off at once. Until it opens, the
        // camera is brought back to the room whenever the room gets out of reach.
        return KeepInView(OpensWindow<RoomInfoWindow>(), *room);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomInfoPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
        auto* window = _windows->GetLocationWindow<RoomInfoWindow>();
        if (window == nullptr) {
            return Await::Next();
        }
        // Numbers from 1 up mean items, lower ones the window's tutorial buttons: 2 selects item 2
        // and points at the upgrade button, 0 points at tutorial button 0.
        if (value >= 1) {
            // The window may show another room than the one the tutorial opened, as when the game opened one of its
            // own meanwhile; an item there at its cap has a button that never reacts.
            const RoomView* room = window->CurrentRoom();
            // With no current room there is no item to ask about its cap, and then only the
            // presence of the row decides.
            const RoomItemView* item = room != nullptr ? Rooms().GetRoomItem(room->Type(), value) : nullptr;
            if (window->GetButton(value) == nullptr || (item != nullptr && item->IsCapLevel())) {
                return Await::Next();
            }
            // The item is pressed by the code, not the player, and before the arrow is shown, so
            // the upgrade button is the one click left to make.
            window->PressButton(value);
            return PointAt(&window->UpgradeButton());
        }
        return PointAt(window->GetTutorialButton(value));
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomInfoSelectItem>(const StepArgs& args) {
    return [this, value = args.Value] {
        auto* window = _windows->GetLocationWindow<RoomInfoWindow>();
        // A missing window and a missing row end up as the same null, so one check covers both.
        RoomInfoItem* row = window != nullptr ? window->GetButton(value) : nullptr;
        if (row == nullptr) {
            return Await::Next();
        }
        // The arrow goes on the whole row, while the click that counts is on the button inside it;
        // that is why PointAt is not used here.
        _arrow->Show(row->GetRectTransform());
        window->FocusOnItem(*row);
        // The allowed button and the awaited one must be the same. If they differed, the player
        // could not make the click that the step waits for.
        BaseButton::SetAllowedButton(&row->Button());
        Await awaited = Await::Press(&row->Button());
        // Without this, a row that disappears or a window that closes before the click would leave
        // the step waiting.
        awaited.CalledOff = OutOfReach(row->Button());
        return awaited;
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomInfoPressCharacter>(const StepArgs& /*args*/) {
    return [this] {
        auto* window = _windows->GetLocationWindow<RoomInfoWindow>();
        // Does the same as RoomInfoPressButton with the value 0.
        return window != nullptr ? PointAt(window->GetTutorialButton(0)) : Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<RoomInfoClose>(const StepArgs& /*args*/) {
    return [this] {
        _windows->CloseWindow<RoomInfoWindow>();
        // The card window is closed along with the room's, so that the next step starts with
        // neither in the way.
        _windows->CloseWindow<CardInfoWindow>();
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CemeteryOpen>(const StepArgs& /*args*/) {
    return [this] {
        // The room is fixed, so this step takes no arguments; otherwise it works as RoomInfoOpen
        // does, with another window to wait for.
        RoomView* room = Rooms().GetRoom(RoomType::Cemetery);
        if (room == nullptr) {
            return Await::Next();
        }
        _input->SetAllowedToTouch(room);
        _arrow->ShowCenterOfScreen();
        return KeepInView(OpensWindow<CemeteryWindow>(), *room);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CemeteryPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
        auto* window = _windows->GetLocationWindow<CemeteryWindow>();
        if (window == nullptr) {
            return Await::Next();
        }
        // Any value from 1 up means the hire button, so 1 and 3 do the same; 0 and below are
        // passed to the window as a tutorial button number.
        return PointAt(value >= 1 ? &window->MorticianHireButton() : window->GetTutorialButton(value));
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<CemeteryClose>(const StepArgs& /*args*/) {
    return [this] {
        _windows->CloseWindow<CemeteryWindow>();
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<BuyRoomOpen>(const StepArgs& args) {
    return [this, value = args.Value] {
        // Only the number chooses the room here, read directly as a RoomType; the step's text is
        // not used. A number with no room behind it skips the step.
        RoomView* room = Rooms().GetRoom(static_cast<RoomType>(value));
        if (room == nullptr) {
            return Await::Next();
        }
        _input->SetAllowedToTouch(room);
        _arrow->ShowCenterOfScreen();
        // The wait is for the new building's window, not the room's own, so this step suits a room
        // whose touch opens that one.
        return KeepInView(OpensWindow<NewBuildingWindow>(), *room);
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<BuyRoomPressButton>(const StepArgs& /*args*/) {
    return [this] {
        auto* window = _windows->GetLocationWindow<NewBuildingWindow>();
        // Needs the window that BuyRoomOpen waits for; if it has gone by now, the step is skipped.
        return window != nullptr ? PointAt(window->GetTutorialButton(0)) : Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<OrderWindowPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
        auto* window = _windows->GetLocationWindow<CorpseOrdersWindow>();
        // This file has no step that opens the orders window, so it must already exist when this
        // one runs, or the step passes on.
        return window != nullptr ? PointAt(window->GetTutorialButton(value)) : Await::Next();
    };
}

} // namespace qa
