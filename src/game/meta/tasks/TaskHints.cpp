/*
 * Turns a task into a lead on the screen: GoalOf maps the task's type to a place, a button, a word
 * or nothing, and Show carries that out with the camera, the arrow and the task button's badge.
 * For upgrade tasks the place can come from a search over the room items, which RaiseFirst narrows
 * to one room. Places travel as node pointers, and a null one passes through to LookAt and
 * PointAt, which ignore it.
 */
#include "game/meta/tasks/TaskHints.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/ContentIds.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/TaskHudButton.h"
#include "game/meta/tasks/TaskHudWindow.h"
#include "game/meta/tasks/TaskListWindow.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/monetization/store/StoreOffer.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

constexpr float FocusSeconds = 1;

// Lets a failed lookup become a null place, so that GoalOf can wrap its lookups without testing
// them first.
const Node* NodeOf(const Component* component) {
    return component != nullptr ? &component->GetNode() : nullptr;
}

template <class Window>
void CloseIfOpen(WindowsSystem& windows) {
    if (Window* window = windows.GetWindow<Window>(); window != nullptr && window->IsOpened()) {
        windows.CloseWindow(window);
    }
}

} // namespace

void TaskHints::Show(const GameTask& task, int position) {
    for (const std::function<void()>& close : _closers) {
        close();
    }
    CloseIfOpen<TaskListWindow>(*_windows);
    const TaskGoal goal = GoalOf(task, position);
    if (!goal.word.empty()) {
        Say(goal.word);
    }
    // A button wins over a place: when a goal has both, only the button is pointed at. A place
    // that is not pointed gets the camera without the arrow.
    if (goal.element != GamePlayElement::None) {
        PointAt(goal.element);
    } else if (goal.pointed) {
        PointAt(goal.place);
    } else {
        LookAt(goal.place);
    }
    InvokeSystem::StartInvoke({_arrow.Get(), &TutorialArrow::Hide}, ArrowSeconds);
}

// Works out the goal without showing anything, so it can be asked at any time. Types that share a
// case share a lead, and a type with no case gets an empty goal. The answer depends on the rooms
// and the store as they are now, so the same task can lead elsewhere later.
TaskGoal TaskHints::GoalOf(const GameTask& task, int position) const {
    const Node* firstPlot = NodeOf(_rooms->GetRoomItem(RoomType::Cemetery, CemeteryItems::FirstGravePlot));
    switch (task.Type()) {
        case GameEvents::UpgradeCard:
            // Away from the chain position that teaches the cards, the word is still said but
            // nothing is pointed at.
            return {.element = position == TaskIds::UpgradeCard ? GamePlayElement::CardsButton : GamePlayElement::None,
                    .word = "UPGRADE_MANAGER"};
        case GameEvents::EmbalmCorpses:
            return {.place = _points->GetFocusPoint(RoomType::Embalming)};
        case GameEvents::BoxOpened:
            // The tests run from left to right: the window, then its offer, then the offer's
            // timer, each needing the one before. If one fails, the hint leads to the store.
            if (const auto* store = _windows->GetWindow<StoreWindow>(); store != nullptr &&
                                                                        store->GetFirstBoxOffer() != nullptr &&
                                                                        store->GetFirstBoxOffer()->IsBoxTimerActive()) {
                // The free box is on its cooldown: a box can also be won at the crematorium.
                return {.place = NodeOf(_rooms->GetRoom(RoomType::Cremation)), .pointed = true, .word = "OPEN_CHESTS"};
            }
            return {.element = GamePlayElement::StoreButton, .word = "OPEN_CHESTS"};
        case GameEvents::BuyRoomItem:
        case GameEvents::UpgradeRoomItem:
        case GameEvents::ReachItemLevel:
            return {.place = NodeOf(GoalItem(task)), .pointed = true};
        case GameEvents::UpgradeCountRoomItem:
            return {.place = NodeOf(CheapestUpgrade()), .pointed = true};
        case GameEvents::UpgradeRoom:
            // A room goes up only once its items are raised: first to the cheapest of them.
            if (RoomItemView* item = RaiseFirst(task)) {
                return {.place = NodeOf(item), .pointed = true};
            }
            return {.place = _points->GetFocusPoint(task.GetRoomId()), .pointed = true};
        case GameEvents::BuyRoom:
            return {.place = _points->GetFocusPoint(task.GetRoomId()), .pointed = true};
        case GameEvents::BuyGravePlaces:
            // Once no locked item is left the place is null, and the hint shows nothing.
            return {.place = NodeOf(_rooms->GetLockedRoomItem(RoomType::Cemetery)), .pointed = true};
        case GameEvents::BuryCorpses:
        case GameEvents::ReachBuriedCorpses:
            return {.place = firstPlot};
        case GameEvents::BuyMortician:
        case GameEvents::TrainMortician:
        case GameEvents::BuyGardener:
        case GameEvents::TrainGardener:
            return {.place = firstPlot, .pointed = true};
        case GameEvents::GotTokens: {
            TaskGoal goal = position == TaskIds::GetTokens ? TokensSource() : TaskGoal{};
            // Set after the choice of source, so the word is said at any position while the source
            // is shown only at the one that teaches tokens.
            goal.word = "GET_TOKENS";
            return goal;
        }
        default:
            return {};
    }
}

// One pass over the room items that keeps the lowest price among those that qualify. The
// comparison is strict, so the first of equals stays: with prices 30, 20 and 20, the second item
// is returned.
RoomItemView* TaskHints::CheapestUpgrade(const RoomView* only) const {
    RoomItemView* cheapest = nullptr;
    for (const Handle<RoomItemView>& handle : _rooms->GetRoomItems()) {
        RoomItemView* item = handle.Get();
        // An item that is gone gives a null room, and one of the two tests below then skips it
        // before the item is read.
        const RoomView* room = item != nullptr ? item->Room() : nullptr;
        if (only != nullptr && room != only) {
            continue;
        }
        // The cemetery's are bought in its own window, and hard-currency items are no task's first choice.
        if (room == nullptr || room->Level() <= 0 || item->RoomType() == RoomType::Cemetery ||
            item->Config().BoughtForHard || item->IsCapLevel() || !item->IsEnoughLevel() ||
            !item->GetNode().IsActive()) {
            continue;
        }
        if (cheapest == nullptr || item->Price() < cheapest->Price()) {
            cheapest = item;
        }
    }
    return cheapest;
}

// Null also when the room is not built, can go up already, is being upgraded or is at its top
// level: no item needs raising first then, and GoalOf falls back to the room's own focus point.
RoomItemView* TaskHints::RaiseFirst(const GameTask& task) const {
    const RoomView* room = _rooms->GetRoom(task.GetRoomId());
    if (room == nullptr || room->Level() <= 0 || room->CanUpgrade() || room->IsUpgrading() ||
        room->Level() >= RoomConfig::MaxLevel) {
        return nullptr;
    }
    return CheapestUpgrade(room);
}

// Has to choose items the same way as GoalOf does, so that both name the same one; the shared
// searches keep them in step. Types without a search of their own get the task's own item, which
// may be null.
RoomItemView* TaskHints::GoalItem(const GameTask& task) const {
    switch (task.Type()) {
        case GameEvents::UpgradeCountRoomItem:
            return CheapestUpgrade();
        case GameEvents::UpgradeRoom:
            return RaiseFirst(task);
        default:
            return task.FindItem();
    }
}

TaskGoal TaskHints::TokensSource() const {
    // The orders button serves only a bought crematorium; before that the hint leads to the room
    // itself.
    if (_rooms->IsBoughtRoom(RoomType::Cremation)) {
        return {.element = GamePlayElement::CorpseOrdersButton};
    }
    return {.place = NodeOf(_rooms->GetRoom(RoomType::Cremation)), .pointed = true};
}

void TaskHints::PresentRoom(RoomType roomType) {
    _windows->CloseOpenedWindow();
    const Node* focus = _points->GetFocusPoint(roomType);
    // The focus point is preferred, and the room's own node stands in when there is none. With
    // neither, the open window is still closed but the camera stays where it is.
    if (const Node* target = focus != nullptr ? focus : NodeOf(_rooms->GetRoom(roomType))) {
        _camera->SetMinScale();
        _camera->Focus(target->Position(), FocusSeconds, Ease::InOutSine, true, false);
    }
}

void TaskHints::LookAt(const Node* target) {
    if (target != nullptr) {
        _camera->Focus(target->Position(), FocusSeconds, Ease::InOutSine, false, true);
    }
}

void TaskHints::PointAt(const Node* target) {
    if (target != nullptr) {
        _arrow->Show(target->Position());
        LookAt(target);
    }
}

// Moves no camera, as the element belongs to the windows and not to the map. If no window offers
// it, nothing is shown.
void TaskHints::PointAt(GamePlayElement kind) {
    if (const BaseGamePlayElement* element = _windows->GetGamePlayElement(kind)) {
        _arrow->Show(element->GetRectTransform());
    }
}

void TaskHints::Say(std::string_view token) {
    // Without the HUD window the word is dropped; the rest of the hint goes on.
    if (const auto* hud = _windows->GetWindow<TaskHudWindow>()) {
        hud->TaskButton().ShowText(PrettyPrint::ToLocalized(token));
    }
}

} // namespace qa
