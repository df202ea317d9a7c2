/*
 * Moves the player between home and the event's town, and claims tasks and buys skills there.
 * `VisitEventTown` acts on the event's state and on the play that `Player` counts: it collects a
 * reward that is due, sets out while the town has had no more than its share, or returns. The
 * other two open their window if it is not in sight, look again, and press a button in it. All
 * three return false when there is nothing to do or the last press fails.
 */
#include <algorithm>
#include <string_view>

#include "engine/scene/Node.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/events/location/EventSkillItem.h"
#include "game/events/location/EventSkillWindow.h"
#include "game/meta/tasks/EventLocationTaskSystem.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {

namespace {

/// Ten minutes in town in each seventy of play, and no more at a time.
constexpr double StaySeconds = 600;
// That is 600 / 4200, or one seventh.
constexpr double TownShare = StaySeconds / (StaySeconds + 3600);

bool PressInTurn(Player& player, std::initializer_list<std::string_view> paths) {
    player.CloseWindows();
    // Stops at the first path that cannot be pressed, as the later ones depend on what it would
    // have opened. The glance gives each window time to appear before the next look-up.
    return std::ranges::all_of(paths, [&player](std::string_view path) {
        const bool pressed = player.Press(path);
        player.Glance();
        return pressed;
    });
}

} // namespace

bool VisitEventTown(Player& player) {
    const auto& game = Resolve<GameSystem>();
    if (game.GamePaused() || Resolve<GameFlags>().Has(GameFlag::TutorialRunning)) {
        return false;
    }
    const bool isInTown = Resolve<SaveSystem>().GetCurrentLocation().Type == LevelType::LongTimeEvent;
    const EventLocationState state = Resolve<EventLocationSystem>().State();
    if (!isInTown && state == EventLocationState::MustCollectReward) {
        return PressInTurn(player, {"EventButton/Collect/Button", "Collect/Collect"});
    }
    // By the share of play rather than the time since the last visit: a start brings the player home from town.
    const TownVisits& visits = player.CountPlay();
    // After 4200 seconds of counted play the player goes with up to 600 of them spent in town, and
    // stays home with 700. At the very start 0 <= 0 holds, so the first visit need not wait.
    const bool goes =
        !isInTown && state == EventLocationState::CanMoveToEvent && visits.inTown <= TownShare * visits.played;
    // Any state but `CanMoveToBack` ends the stay at once; in that state the player stays until
    // ten minutes after the last move.
    const bool returns =
        isInTown && (state != EventLocationState::CanMoveToBack || player.SinceTownMove() >= StaySeconds);
    if (!goes && !returns) {
        return false;
    }
    const bool pressed =
        goes ? PressInTurn(player, {"EventButton/Event/Button", "Event/Relocate"}) : PressInTurn(player, {"EventHome"});
    // Glancing is what lets the game's frames run, so the pause can end only by playing on.
    while (game.GamePaused()) {
        player.Glance();
    }
    // Noted after the pause, so that the stay is measured from its end and not from the tap.
    player.NoteTownMove();
    return pressed;
}

bool ClaimEventTask(Player& player) {
    const GameTask* task = Resolve<EventLocationTaskSystem>().GetCurrentTask();
    if (task == nullptr || !task->IsCompleted()) {
        return false;
    }
    if (Player::Sees<TaskListWindow>() == nullptr) {
        player.CloseWindows();
        player.Press("EventTask0");
        player.Glance();
    }
    // Looked up afresh, since the press above may have opened nothing.
    auto* list = Player::Sees<TaskListWindow>();
    return list != nullptr && player.Press(list->GetTutorialButton(0));
}

bool LearnEventSkill(Player& player) {
    if (Resolve<EventLocationSystem>().State() != EventLocationState::CanMoveToBack) {
        return false;
    }
    if (Player::Sees<EventSkillWindow>() == nullptr) {
        // Only worth a look when the dot says there is something to buy.
        const BaseGamePlayElement* button = Resolve<WindowsSystem>().GetGamePlayElement(GamePlayElement::SkillButton);
        const Node* dot = button != nullptr ? button->GetNode().Find("Badge") : nullptr;
        if (dot == nullptr || !dot->IsActive()) {
            return false;
        }
        player.CloseWindows();
        player.Press("EventSkills");
        player.Glance();
    }
    auto* window = Player::Sees<EventSkillWindow>();
    if (window == nullptr) {
        return false;
    }
    // One skill a call, the first in the window's order that can be upgraded.
    for (EventSkillItem* skill : window->Items()) {
        if (skill->IsCanUpgrade()) {
            return player.Press(&skill->GetButton());
        }
    }
    return false;
}

} // namespace qa
