/*
 * Works out the one thing that the screen now asks of the player, trying three sources in a fixed
 * order: an active tutorial tip, then the tutorial arrow, then the task button. Each source
 * answers with nothing when it is not shown or cannot be used, which passes the question on to the
 * next. Nothing is kept between calls, so an answer holds only until the scene changes, and so
 * does the button pointer in it.
 */
#include "playtest/NextStep.h"

#include "engine/scene/Node.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/text/Text.h"
#include "game/meta/tasks/GameTask.h"
#include "game/meta/tasks/TaskHints.h"
#include "game/meta/tasks/TaskHudButton.h"
#include "game/meta/tasks/TaskHudWindow.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "playtest/OnScreen.h"

namespace qa {

namespace {

// Joins the labels below the node in tree order, with nothing between them; a label on the node
// itself is not read. An inactive child is skipped with all that is under it, while a disabled
// label still has its children read.
std::string TextUnder(const Node& node) {
    std::string text;
    for (const std::unique_ptr<Node>& child : node.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        if (const auto* label = child->Get<Text>(); label != nullptr && label->IsEnabled()) {
            text += label->PlainText();
        }
        text += TextUnder(*child);
    }
    return text;
}

/// Without its colour tags.
std::string PlainOf(std::string_view rich) {
    std::string plain;
    bool inTag = false;
    for (const char letter : rich) {
        // A closing bracket counts as part of a tag only after an opening one, so "<b>2 > 1</b>"
        // gives "2 > 1". An opening bracket that is never closed drops the rest of the text.
        if (letter == '<' || (inTag && letter == '>')) {
            inTag = letter == '<';
        } else if (!inTag) {
            plain += letter;
        }
    }
    return plain;
}

std::optional<NextStep> Tip() {
    const auto* tip = Resolve<WindowsSystem>().GetWindow<TutorialWindow>();
    if (tip == nullptr || !tip->GetNode().IsActive()) {
        return std::nullopt;
    }
    return NextStep{"tip", TextUnder(tip->GetNode())};
}

std::optional<NextStep> Arrow() {
    const Node* pointer = Resolve<TutorialArrow>().Pointer();
    if (pointer == nullptr || !pointer->IsActive() || !PixelOf(*pointer)) {
        return std::nullopt;
    }
    const Node* pointed = pointer->Parent();
    // The arrow hangs under what it points at. If that parent has no screen point as a widget, the
    // arrow stands in the level and the target is just "map".
    const bool onWidget = pointed != nullptr && ScreenPointOf(*pointed).has_value();
    return NextStep{"arrow", onWidget ? pointed->Path() : "map"};
}

/// The task button of the HUD, or the one of the task list when it is open.
const Node* TaskButton() {
    if (const auto* list = Resolve<WindowsSystem>().GetWindow<TaskListWindow>();
        list != nullptr && list->IsOpened() && !list->IsClosing()) {
        const BaseButton* button = const_cast<TaskListWindow*>(list)->GetTutorialButton(0);
        return button != nullptr ? &button->GetNode() : nullptr;
    }
    // Reached also while the list is closing, since its button is then about to go.
    const auto* hud = Resolve<WindowsSystem>().GetWindow<TaskHudWindow>();
    return hud != nullptr ? &hud->TaskButton().GetNode() : nullptr;
}

std::optional<NextStep> Task() {
    const TaskSystem& tasks = Resolve<TaskSystem>();
    const GameTask* task = tasks.GetCurrentTask();
    const Node* button = TaskButton();
    // This comes before the look at the task's state, so even a finished task gives no step while
    // its button is covered or off the screen.
    if (task == nullptr || button == nullptr || !button->IsActive() || !CanBePressed(*button)) {
        return std::nullopt;
    }
    if (task->IsCompleted()) {
        return NextStep{"claim", PlainOf(task->GetTaskText()), button};
    }
    const TaskGoal goal = Resolve<TaskHints>().GoalOf(*task, tasks.LastTaskId());
    if (goal.IsEmpty()) {
        return std::nullopt;
    }
    // A goal that names an element of the screen is settled here: if that element is not found
    // there is no step, and the goal's place and word are not tried.
    if (goal.element != GamePlayElement::None) {
        const BaseGamePlayElement* element = Resolve<WindowsSystem>().GetGamePlayElement(goal.element);
        return element != nullptr ? std::optional(NextStep{"follow", element->GetNode().Path(), button}) : std::nullopt;
    }
    return NextStep{"follow", goal.place != nullptr ? goal.place->Path() : std::string(goal.word), button};
}

} // namespace

// The order matters: a task is reported only when neither a tip nor an arrow is shown, and only a
// task's step carries a button.
std::optional<NextStep> ShownNextStep() {
    if (std::optional<NextStep> tip = Tip()) {
        return tip;
    }
    if (std::optional<NextStep> arrow = Arrow()) {
        return arrow;
    }
    return Task();
}

} // namespace qa
