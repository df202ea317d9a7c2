// The steps that open a window, point at one of its buttons or at an element of the HUD.
#include "engine/ui/RectTransform.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/ContentIds.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialStepHelpers.h"
#include "game/monetization/adwindows/VideoBoostWindow.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/monetization/store/StarterPackWindow.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/progression/cards/CardInfoWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/hud/MainWindowButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/system/RateGameWindow.h"
#include "game/world/camera/InputSystem.h"

namespace qa {

using namespace tutorial_steps;

// Touches are blocked before the window is looked up, so that happens even where the location has
// no such window and the step is passed over.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<VideoBoostPressButton>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        auto* window = _windows->GetLocationWindow<VideoBoostWindow>();
        return window != nullptr ? PointAtAndPress(window->GetTutorialButton(0)) : Await::Next();
    };
}

// Differs from VideoBoostPressButton in its target, the close button, and in using PointAt instead
// of PointAtAndPress.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<VideoBoostCloseButton>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        auto* window = _windows->GetLocationWindow<VideoBoostWindow>();
        return window != nullptr ? PointAt(window->CloseButton()) : Await::Next();
    };
}

// A value of 0 only shows the arrow and goes on at once; any other value also holds the tutorial
// until the button is pressed. The value is copied into the step because the args are only a
// reference and the step runs later.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<TaskInfoPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
        _input->BlockTouch();
        auto* window = _windows->GetLocationWindow<TaskListWindow>();
        if (window == nullptr) {
            return Await::Next();
        }
        // A list that is already open is left as it is and only repainted below.
        if (window->IsClosed()) {
            TaskSystem& tasks = Resolve<TaskSystem>();
            _windows->OpenWindow<TaskListWindow>({tasks.GetCurrentTask(), &tasks});
        }
        // The repaint comes before the button is fetched, so the arrow gets a button of the list
        // as it now stands. The list may still have none, hence the check that follows.
        window->Repaint();
        BaseButton* button = window->GetTutorialButton(0);
        if (button == nullptr) {
            return Await::Next();
        }
        _arrow->Show(button->GetRectTransform());
        if (value == 0) {
            return Await::Next();
        }
        // The arrow alone does not hold the player to this button; naming it as the allowed one
        // does. The wait also carries a CalledOff condition made from the same button, so it does
        // not rest on the press alone.
        BaseButton::SetAllowedButton(button);
        Await awaited = Await::Press(button);
        awaited.CalledOff = OutOfReach(*button);
        return awaited;
    };
}

// The flag is set before the window is looked up, so CharactersOpened holds after this step even
// if there is no store to point at.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<StorePressBox>(const StepArgs& /*args*/) {
    return [this] {
        _flags->Set(GameFlag::CharactersOpened);
        auto* window = _windows->GetLocationWindow<StoreWindow>();
        if (window == nullptr) {
            return Await::Next();
        }
        // The focus is put off to the next frame and so runs after the repaint and the pointing
        // below, although it is written first. The window is handed over along with the lambda
        // that uses it.
        InvokeSystem::NextFrame({window, [window] { window->FocusOnElement(StoreGroupId::BoxGroup); }});
        window->Repaint();
        return PointAt(window->GetTutorialButton(0));
    };
}

// The value is the index of the button to point at.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<CardInfoPressButton>(const StepArgs& args) {
    return [this, value = args.Value] {
        auto* window = _windows->GetLocationWindow<CardInfoWindow>();
        if (window == nullptr) {
            return Await::Next();
        }
        // In the card upgrade tutorial a card that cannot be upgraded has no press to wait for, so
        // the step moves the index itself. The number is tied to the order of that tutorial's
        // steps: adding, removing or moving steps there means checking it here. The arrow is
        // hidden because this path never reaches PointAt, which would aim it anew.
        if (CurrentTutorialId() == TutorialIds::CardUpgrade && !window->IsCanUpgrade()) {
            _currentStepIndex = 10;
            _arrow->Hide();
            return Await::Next();
        }
        return PointAt(window->GetTutorialButton(value));
    };
}

// A negative value closes the window at once, without the player. Zero or more points at the close
// button and leaves the closing to a press. Both act on whichever window is current when the step
// runs, not when it is made.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<WindowClose>(const StepArgs& args) {
    return [value = args.Value] {
        BaseWindow* window = CurrentWindow();
        if (window == nullptr) {
            return Await::Next();
        }
        if (value < 0) {
            Windows().CloseWindow(window);
            return Await::Next();
        }
        return PointAtAndPress(window->CloseButton());
    };
}

// Not tied to one window type: the value is a button index in whatever window is current at the
// time, so the step before has to leave the right one on top.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<CurrentWindowPressButton>(const StepArgs& args) {
    return [value = args.Value] {
        BaseWindow* window = CurrentWindow();
        return window != nullptr ? PointAtAndPress(window->GetTutorialButton(value)) : Await::Next();
    };
}

// Goes on at once in both cases. It does not wait for the window it opens, and once
// RateGameCompleted is set it opens nothing.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<RateGameOpen>(const StepArgs& /*args*/) {
    return [this] {
        if (!_flags->Has(GameFlag::RateGameCompleted)) {
            _windows->OpenWindow<RateGameWindow>();
        }
        return Await::Next();
    };
}

// The lookup only tells whether the location has a task list. Unlike TaskInfoPressButton, this
// step does not ask whether the list is closed, so it hands over the current task anew each time.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowCurrentTaskWindow>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        if (_windows->GetLocationWindow<TaskListWindow>() != nullptr) {
            TaskSystem& tasks = Resolve<TaskSystem>();
            _windows->OpenWindow<TaskListWindow>({tasks.GetCurrentTask(), &tasks});
        }
        return Await::Next();
    };
}

// Does not wait for the player to deal with the window: the next step starts with it just opened.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<OpenStarterPackWindow>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        if (_windows->GetLocationWindow<StarterPackWindow>() != nullptr) {
            _windows->OpenWindow<StarterPackWindow>({true});
        }
        return Await::Next();
    };
}

// The value is a GamePlayElement as a number, as it is in the two steps below.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<FocusGamePlayElement>(const StepArgs& args) {
    return [this, value = args.Value] {
        _input->BlockTouch();
        auto* main = _windows->GetWindow<MainWindow>();
        // The main window is opened only if it exists and is closed; without one the element is
        // still looked up.
        if (main != nullptr && main->IsClosed()) {
            _windows->OpenWindow<MainWindow>();
        }
        BaseGamePlayElement* element = _windows->GetGamePlayElement(static_cast<GamePlayElement>(value));
        if (element == nullptr) {
            return Await::Next();
        }
        // An earlier HideGamePlayElement may have switched the element off, and the player could
        // not press it then.
        element->SetActive(true);
        // Only some HUD elements are MainWindowButtons; the others have no active colour to set
        // and are pointed at as they are.
        if (auto* button = dynamic_cast<MainWindowButton*>(element)) {
            button->SetActiveColor(true);
        }
        return PointAtAndPress(element->GetButton());
    };
}

// The element stays hidden until something switches it on again, such as ShowGamePlayElement or
// FocusGamePlayElement with the same value.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<HideGamePlayElement>(const StepArgs& args) {
    return [this, value = args.Value] {
        _windows->SetGamePlayElementActive(static_cast<GamePlayElement>(value), false);
        return Await::Next();
    };
}

// Opens the main window without asking whether it is closed, and does so before the element is
// switched on.
template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowGamePlayElement>(const StepArgs& args) {
    return [this, value = args.Value] {
        _windows->OpenWindow<MainWindow>();
        _windows->SetGamePlayElementActive(static_cast<GamePlayElement>(value), true);
        return Await::Next();
    };
}

template <>
TutorialSystem::Step TutorialSystem::MakeStep<ShowMainWindowOffer>(const StepArgs& /*args*/) {
    return [this] {
        _input->BlockTouch();
        // Running the step starts the offer, and the arrow goes to what that call returns; there
        // is no separate lookup.
        return PointAtAndPress(Resolve<OffersFactory>().StartTutorialOffer());
    };
}

} // namespace qa
