#include <array>

#include "engine/scene/Node.h"
#include "game/core/BaseView.h"
#include "game/core/flags/GameFlags.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/meta/tutorial/TutorialWindow.h"
#include "game/progression/cards/CaseOpeningWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/world/camera/InputSystem.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

/// Where to tap a room, from its middle, one after the other: someone may be standing in the way.
constexpr std::array TapSpots{Vec3{0}, Vec3{0.5F, 0, -0.5F}, Vec3{-0.5F, 0, 0.5F}};

/// Whether the window that covers the world is of no use to the step that waits: one that the player or the game
/// opened meanwhile, over the room to touch, the tip, or the HUD's button that the arrow is on.
bool IsInTheWay(const BaseWindow& window) {
    if (window.IsClosing()) {
        return false;
    }
    const BaseButton* pointed = BaseButton::AllowedButton();
    const TutorialAwait& awaited = Resolve<TutorialSystem>().Awaited();
    if (pointed == nullptr && awaited.Condition == TutorialNextStepCondition::PressedButton) {
        pointed = awaited.Button.Get();
    }
    if (pointed != nullptr) {
        return !pointed->GetNode().IsActive();
    }
    // What a box held, and the town's skills, are what the step waits to be seen.
    return awaited.Condition != TutorialNextStepCondition::Action ||
           (awaited.Event != GameEvents::BoxOpened && awaited.Event != GameEvents::EndSkillTutorial);
}

bool CloseWindowInTheWay(Player& player) {
    const BaseWindow* window = Resolve<WindowsSystem>().CurrentWindow();
    return window != nullptr && IsInTheWay(*window) && player.Close(*window);
}

} // namespace

bool FollowTutorial(Player& player) {
    if (!Resolve<GameFlags>().Has(GameFlag::TutorialRunning)) {
        return false;
    }
    const TutorialWindow* tip = Resolve<WindowsSystem>().GetWindow<TutorialWindow>();
    // A caption of what to watch asks for nothing.
    if (tip != nullptr && tip->GetNode().IsActive() && tip->AsksForTap()) {
        // Reads it first, or lets it wait.
        player.DawdleOverTip();
        player.Glance();
        if (!player.Press("Tutorial/Next") && !OpenBox(player)) {
            CloseWindowInTheWay(player);
        }
        return true;
    }
    // What a box held is seen to the end first, whatever the step: its window stands over all others.
    if (OpenBox(player) || CloseWindowInTheWay(player)) {
        return true;
    }
    // A button that cannot be pressed yet, such as one still flying in, is watched until it can.
    if (BaseButton* pointed = BaseButton::AllowedButton()) {
        if (!player.ScrollToAndPress(*pointed)) {
            player.Glance();
        }
        return true;
    }
    const TutorialAwait& awaited = Resolve<TutorialSystem>().Awaited();
    if (awaited.Condition == TutorialNextStepCondition::PressedButton && awaited.Button) {
        if (!player.ScrollToAndPress(*awaited.Button)) {
            player.Glance();
        }
        return true;
    }
    // The room that the arrow asks to be touched. A touch on one of its items puts the arrow away, not the request.
    if (const BaseView* allowed = Resolve<InputSystem>().AllowedToTouch()) {
        static std::size_t attempt = 0;
        const Node* arrow = Resolve<TutorialArrow>().Pointer();
        // Close up on a tall screen the room's middle can lie off it, while the arrow still shows a part in view.
        if (!player.TapInPlace(allowed->GetNode().Position() + TapSpots.at(attempt++ % TapSpots.size())) &&
            (arrow == nullptr || !player.TapWhere(*arrow))) {
            player.Glance();
        }
        return true;
    }
    // The town's skills: one is learnt if there are the stars for it, and the window is closed.
    if (awaited.Condition == TutorialNextStepCondition::Action && awaited.Event == GameEvents::EndSkillTutorial) {
        if (!LearnEventSkill(player)) {
            player.CloseWindows();
        }
        return true;
    }
    player.Glance();
    return true;
}

} // namespace qa
