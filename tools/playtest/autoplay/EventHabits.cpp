#include "engine/scene/Node.h"
#include "game/events/location/EventLocationSystem.h"
#include "game/events/location/EventLocationTaskSystem.h"
#include "game/events/location/EventSkillItem.h"
#include "game/events/location/EventSkillWindow.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {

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
    for (EventSkillItem* skill : window->Items()) {
        if (skill->IsCanUpgrade()) {
            return player.Press(&skill->GetButton());
        }
    }
    return false;
}

} // namespace qa
