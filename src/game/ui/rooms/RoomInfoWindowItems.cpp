/*
 * Fills the items tab of the room window and keeps one of its items selected. UpdateItems builds
 * the rows, with empty ones as padding, and RedrawItemsTab picks the row to select from the
 * followed task, the requested item or the first row. A selection goes through SetCurrentItem,
 * which stores _currentItem, redraws the details and the rows, and moves the camera. The gain
 * texts that UpdateGains stores are read by GetParamsText and later by the purchase effects. Clear
 * drops the selection and the rows, and has to run before the tab is filled again.
 */
#include <algorithm>

#include "engine/animation/UiTweens.h"
#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/SceneData.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/GameResources.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/TaskHints.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowTabView.h"
#include "game/ui/rooms/RoomInfoItem.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/ui/rooms/RoomStarsView.h"
#include "game/ui/rooms/RoomTexts.h"
#include "game/world/LevelView.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

constexpr float ItemZoom = 2;
constexpr float ItemFocusSeconds = 0.4F;
constexpr float ScrollDelay = 0.2F;
constexpr float ScrollSeconds = 0.5F;

std::string AsGain(std::string_view text) {
    return fmt::format("<color=#51C445>{}</color>", text);
}

std::string SecondsText(float seconds) {
    return PrettyPrint::ToFormattedString(seconds) + PrettyPrint::ToLocalized("SS");
}

// Zero before the purchase, so the gain shown for a first purchase is the item's whole income and
// not a difference.
float CurrentIncome(const RoomItemView& item) {
    return item.IsBought() ? item.GetParamLevelValue(GameParamType::Income, false) : 0;
}

/// The seconds that its next level takes off the room's cycle.
float CycleGain(const RoomItemView& item) {
    const float current = item.GetParamValue(GameParamType::CycleDelay);
    if (!item.IsBought()) {
        return current;
    }
    return item.IsCapLevel() ? 0 : item.GetParamLevelValue(GameParamType::CycleDelay, true) - current;
}

} // namespace

// Counts the balance rows of this room type that belong to the current level's region. A level
// with no rows of its own takes the count of region 0 instead, so the two are never added
// together.
int RoomInfoWindow::CountSlots() const {
    const auto countIn = [this](int region) {
        return static_cast<int>(std::ranges::count_if(_balance->DefaultBalance().Items, [&](const RoomItemConfig& row) {
            return row.RoomType == _room->Type() && row.Region == region;
        }));
    };
    const int own = countIn(_levels->CurrentLevel()->Id());
    return own > 0 ? own : countIn(0);
}

// Only appends to _items, so a second call without Clear in between would list the room twice.
void RoomInfoWindow::UpdateItems() {
    std::vector<RoomItemView*> items = _rooms->GetRoomItems(_room->Type());
    // The sort is stable, so items that share a SortId keep the order in which the factory
    // returned them.
    std::ranges::stable_sort(items, {}, [](const RoomItemView* item) { return item->Config().SortId; });
    // Pads with null up to the slot count: 4 items and 6 slots give two empty rows. Taking the
    // larger number keeps resize from cutting items off when there are more of them than slots.
    // Padding after the sort keeps the nulls at the end, and the sort never has to read a Config
    // from null.
    items.resize(std::max<std::size_t>(items.size(), CountSlots()), nullptr);
    for (RoomItemView* item : items) {
        AddRow(item);
    }
    // Puts the list back to its start, as the container may still be scrolled from an earlier
    // fill.
    _itemsContainer->SetAnchoredPosition(Vec2(0));
}

// The item may be null, which makes an empty row. Such a row gets the same press handler, and
// SetCurrentItem ignores it.
void RoomInfoWindow::AddRow(RoomItemView* item) {
    RoomInfoItem& row = _uiFactory->RoomItemSpawn(_itemsContainer->GetNode(), item);
    row.OnPressed += {this, &RoomInfoWindow::SetCurrentItem};
    row.Redraw(false);
    _items.emplace_back(&row);
}

void RoomInfoWindow::Clear() {
    // SelectedItem reads _currentItem, so the item has to be told before the pointer is reset
    // below.
    if (RoomItemView* item = SelectedItem()) {
        item->ShowsItem(false);
    }
    _currentItem = nullptr;
    _ledToRoomUpgrade = false;
    for (RoomInfoItem* row : _items) {
        _uiFactory->RemoveItem(*row);
    }
    _items.clear();
}

// Empty rows have no item and are passed over. Returns null when no row holds the id, so callers
// have to check.
RoomInfoItem* RoomInfoWindow::GetButton(int id) const {
    const auto found = std::ranges::find_if(
        _items, [=](const RoomInfoItem* row) { return row->RoomItem() != nullptr && row->RoomItem()->Id() == id; });
    return found != _items.end() ? found->Get() : nullptr;
}

// Runs the callback of the row's button, as a press would, and does nothing when the item has no
// row.
void RoomInfoWindow::PressButton(int id) {
    if (const RoomInfoItem* row = GetButton(id)) {
        row->Button().Callback();
    }
}

void RoomInfoWindow::FocusOnItem(RoomInfoItem& row) {
    InvokeSystem::StartInvoke({&row, [this, &row] { ScrollTo(row); }}, ScrollDelay);
}

// Moves the list so that the tile's upper edge meets the top of the visible area, without going
// past the end of the list.
void RoomInfoWindow::ScrollTo(const RoomInfoItem& row) {
    const RectTransform& tile = row.GetRectTransform();
    // Positions run downwards as negative y. A tile at y -300 with a height of 100 has its upper
    // edge at 300 - 50 = 250.
    const float top = -tile.AnchoredPosition().y - tile.Size().y / 2;
    // The furthest useful scroll: a list 900 high in a view 600 high stops at 300, so a tile whose
    // edge is at 650 scrolls to 300 only. A list shorter than its view gives 0 and does not
    // scroll.
    const float end = std::max(0.0F, _itemsContainer->Size().y - _itemsContainer->Parent()->Size().y);
    TweenAnchoredPosition(*_itemsContainer, Axis::Y, std::min(top, end), ScrollSeconds);
}

void RoomInfoWindow::RedrawItemsTab() {
    // Marks the stars already reached as paid before anything is redrawn, so that a RoomStarsView
    // redraw at the same ratio does not pay them.
    RoomStarsView::Settle(*_room, ExpRatio());
    RedrawRoomInfo();
    RedrawCharInfo();

    const GameTask* task = _tasks->FollowingTask();
    // A task for any upgrade leads to an item of its own choosing.
    const RoomItemView* goal = task != nullptr ? Resolve<TaskHints>().GoalItem(*task) : nullptr;
    const bool isFollowed =
        task != nullptr && (task->GetRoomId() == _room->Type() || (goal != nullptr && goal->Room() == _room));
    // The followed task comes first. The item stored in _item counts only when no task leads to
    // this room, and a lookup that finds no row leaves null for the fallback below.
    RoomInfoItem* wanted = isFollowed && goal != nullptr ? GetButton(goal->Id()) : nullptr;
    if (!isFollowed && _item) {
        wanted = GetButton(_item->Id());
    }
    // Real items come before the padding, so the first row holds an item whenever the room has
    // one.
    SetCurrentItem(wanted != nullptr ? *wanted : *_items.front());
    if (isFollowed) {
        PointAtGoal(*task);
    } else {
        _arrow->Hide();
    }
    // Comes last because the task is read up to here. Once it is cleared, a later redraw does not
    // follow the same task again.
    _tasks->ClearFollowingTask();
}

// Called after a purchase that the arrow had led to, to point at whatever the current task needs
// next.
void RoomInfoWindow::PointOnToGoal(const RoomItemView& upgraded) {
    const GameTask* task = _tasks->GetCurrentTask();
    const TaskHints& hints = Resolve<TaskHints>();
    // What the upgrade set off may point anew, a tutorial say; and the player may have moved on.
    const bool concerns =
        task != nullptr && (task->Type() == GameEvents::UpgradeCountRoomItem || hints.GoalItem(*task) == &upgraded ||
                            (task->Type() == GameEvents::UpgradeRoom && task->GetRoomId() == _room->Type()));
    // The arrow stays as it is when something else already holds it, a tutorial runs, another item
    // is selected, or the window is closed or closing. A null task makes concerns false, so the
    // code below can use the task freely.
    if (!concerns || _arrow->Pointer() != nullptr || Resolve<GameFlags>().Has(GameFlag::TutorialRunning) ||
        SelectedItem() != &upgraded || !IsOpened() || IsClosing()) {
        return;
    }
    if (!task->IsCompleted() && !task->IsFinished()) {
        // A task asks for a level one upgrade at a time, and the next may be another item of the room.
        if (const RoomItemView* next = hints.GoalItem(*task);
            next != nullptr && next != &upgraded && next->Room() == _room) {
            // An item without a row leaves the selection unchanged, and the arrow then points at
            // the upgrade button for the item already selected.
            if (RoomInfoItem* row = GetButton(next->Id())) {
                SetCurrentItem(*row);
                FocusOnItem(*row);
            }
        }
        PointAtGoal(*task);
    } else if (CloseButton() != nullptr) {
        // Done here: the reward waits on the task button, under this window.
        _arrow->Show(CloseButton()->GetRectTransform());
    }
}

// Item tasks point at the upgrade button of the selected item, so the right row has to be selected
// first. Other room tasks point at the upgrade tab, and a task of any other kind leaves the arrow
// untouched.
void RoomInfoWindow::PointAtGoal(const GameTask& task) {
    // A room task whose room is not ready leads to one of its items.
    if (task.IsRoomItemTask() || task.Type() == GameEvents::UpgradeCountRoomItem ||
        (task.IsRoomTask() && Resolve<TaskHints>().GoalItem(task) != nullptr)) {
        _arrow->Show(_upgradeButton->GetRectTransform());
    } else if (task.IsRoomTask()) {
        _arrow->Show(_upgradeTab->GetRectTransform());
    }
}

// Handles both a press on a row and a selection made by code. An empty row returns early and keeps
// the earlier selection.
void RoomInfoWindow::SetCurrentItem(RoomInfoItem& row) {
    RoomItemView* item = row.RoomItem();
    if (item == nullptr) {
        return;
    }
    // Set before the redraws below, since both of them find the selection through _currentItem.
    _currentItem = &row;
    item->SetNewFlag(false);

    const RoomItemConfig& config = item->Config();
    const std::string name = PrettyPrint::ToLocalized(config.Name + "_ITEM");
    _itemIcon->SetSprite(Resolve<GameResources>().GetRoomIconSprite(ToUpper(config.Name)));
    // A positive ViewId tells apart items that share a name: with ViewId 2, "Table" reads
    // "Table#2".
    _itemName->SetText(config.ViewId > 0 ? fmt::format("{}#{}", name, config.ViewId) : name);
    _itemDesc->SetText(PrettyPrint::ToLocalized(config.Name + "_DESC"));
    RedrawItemInfo();
    RedrawRows();
    _camera->Focus(item->GetNode().Position() + _scene->ItemFocusOffset(), ItemZoom, ItemFocusSeconds, Ease::InOutSine,
                   false, false);
}

RoomItemView* RoomInfoWindow::SelectedItem() const {
    return _currentItem ? _currentItem->RoomItem() : nullptr;
}

void RoomInfoWindow::RedrawRows() {
    for (RoomInfoItem* row : _items) {
        row->Redraw(row == _currentItem);
    }
}

void RoomInfoWindow::RedrawItemInfo() {
    const RoomItemView* item = SelectedItem();
    if (item == nullptr) {
        return;
    }
    _itemLevel->SetText(fmt::format("{}: {}", PrettyPrint::ToLocalized("ITEM_LEVEL"), item->Level()));
    // Both numbers are cast, as an integer division would give 0 for every level below the cap:
    // level 5 of 20 fills 0.25.
    _itemProgress->SetFillAmount(static_cast<float>(item->Level()) / static_cast<float>(item->GetItemCap()));
    // Has to precede GetParamsText, which appends the gain texts stored here.
    UpdateGains(*item);
    _itemParamsText->SetText(GetParamsText(*item));
    RedrawBuyButton();
}

// Stores what the next level would add, leaving a text empty when there is nothing to show. An
// income of 10 that rises to 12 gives the per-minute value of 2, while an item not yet bought
// counts the full 12. At the cap both gains are zero.
void RoomInfoWindow::UpdateGains(const RoomItemView& item) {
    const float next = item.GetParamLevelValue(GameParamType::Income, true);
    const float income = item.IsCapLevel() ? 0 : PerMinute(next - CurrentIncome(item));
    const float cycle = CycleGain(item);
    _incomeBoost = income > 0 ? "+" + PrettyPrint::ToFormattedString(income) : "";
    _cycleBoost = cycle != 0 ? "-" + SecondsText(cycle) : "";
}

std::string RoomInfoWindow::GetParamsText(const RoomItemView& item) const {
    std::string text = SoftText(PerMinute(CurrentIncome(item))) + AsGain(_incomeBoost);
    // The cycle part is left out only when the room has no cycle value and the item would not
    // change it either.
    if (const float cycle = RoomValue(GameParamType::CycleDelay); cycle != 0 || !_cycleBoost.empty()) {
        text += "   <sprite name=CycleDelay>" + SecondsText(cycle) + AsGain(_cycleBoost);
    }
    // Seats come with the purchase alone, so an item already bought shows no seat gain.
    const int newSeats = item.IsBought() ? 0 : item.Config().Seats;
    return text + "   <sprite name=Seats>" + PrintNumber(RoomValue(GameParamType::Seats)) +
           AsGain(newSeats != 0 ? fmt::format("+{}", newSeats) : "");
}

} // namespace qa
