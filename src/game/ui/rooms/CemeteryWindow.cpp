/*
 * Runs a window with two pages, one for the staff and one for the grave plots, and keeps their
 * prices current while it is open. Loading a level ties the plots to the rows found at
 * initialization. Opening picks the page from the argument or the followed task, points the
 * tutorial arrow at the matching button and scrolls to a plot. Which page is shown is not stored:
 * it is read from the active state of the plots container, so that container has to be switched
 * before anything that depends on the page.
 */
#include "game/ui/rooms/CemeteryWindow.h"

#include <fmt/core.h>

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/text/Text.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/rooms/CemeteryStaffView.h"
#include "game/ui/rooms/CemeteryWindowItem.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

QA_COMPONENT(CemeteryWindow);

namespace {

constexpr float ShownPageButtonScale = 1.35F;

} // namespace

void CemeteryWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("roomInfo", _roomInfo);
    fields.Required("workersButton", _workersButton);
    fields.Required("itemsButton", _itemsButton);
    fields("activeButtonColor", _activeButtonColor);
    fields("inactiveButtonColor", _inactiveButtonColor);
    fields.Required("workersContainer", _workersContainer);
    fields.Required("itemsContainer", _itemsContainer);
    fields.Required("morticians", _morticians);
    fields.Required("gardeners", _gardeners);
}

void CemeteryWindow::Init() {
    // Inactive nodes are included because the rows may sit on a page that is hidden at this
    // moment.
    const auto rows = GetNode().FindAllInChildren<CemeteryWindowItem>(Inactive::Include);
    _cemeteryWindowItems.assign(rows.begin(), rows.end());
    _workersButton->SetCallback({this, [this] { OnPressedPageButton(false); }});
    _itemsButton->SetCallback({this, [this] { OnPressedPageButton(true); }});
    _morticians->Init();
    _gardeners->Init();
    _levels->OnLoadedLevel += {this, &CemeteryWindow::OnLevelLoaded};
    BaseWindow::Init();
}

// Gives the plots to the rows in order of id. With 5 rows and 3 plots the last two rows get null;
// with more plots than rows the highest ids are left out. The sort must come before the resize,
// since it reads the id of every entry and the padding is null.
void CemeteryWindow::OnLevelLoaded() {
    std::vector<RoomItemView*> plots = _rooms->GetRoomItems(RoomType::Cemetery);
    std::erase_if(plots, [](const RoomItemView* item) { return !item->IsGravePlot(); });
    std::ranges::sort(plots, {}, &RoomItemView::Id);
    plots.resize(_cemeteryWindowItems.size(), nullptr);
    for (int index = 0; index < std::ssize(plots); ++index) {
        _cemeteryWindowItems[index]->Init(index, plots[index]);
    }
}

void CemeteryWindow::Open(const Arguments& arguments) {
    SoftChanged().AddOnce({this, &CemeteryWindow::RedrawButtons});
    // Fetched before the followed task is cleared, because it still decides the page and the arrow
    // below.
    const GameTask* task = _tasks->FollowingTask();
    _tasks->ClearFollowingTask();

    const auto* plot = arguments.GetObject<RoomItemView>(0);
    ShowPage(plot != nullptr || (task != nullptr && task->Type() == GameEvents::BuyGravePlaces));
    // Asked for after `ShowPage`, because the buy button of a plot is found only while the plots
    // page is shown.
    if (const BaseButton* button = task != nullptr ? ButtonFor(task->Type()) : nullptr) {
        _tutorialArrow->Show(button->GetRectTransform());
    }
    BaseWindow::Open(arguments);
    ScrollTo(plot);
}

void CemeteryWindow::Close() {
    // Undoes the subscription made in `Open`, so that a closed window is not redrawn on changes of
    // cash.
    SoftChanged() -= {this, &CemeteryWindow::RedrawButtons};
    for (CemeteryWindowItem* row : _cemeteryWindowItems) {
        row->Clear();
    }
    BaseWindow::Close();
}

void CemeteryWindow::UpdateLocalization() {
    for (CemeteryWindowItem* row : _cemeteryWindowItems) {
        row->UpdateLocalization();
    }
}

BaseButton* CemeteryWindow::GetTutorialButton(int index) {
    switch (index) {
        case PlotForSale:
            return PlotForSaleButton();
        case WorkersPage:
            return ShowsPlots() ? _workersButton.Get() : nullptr;
        case PlotsPageForSeat: {
            const RoomItemView* plot = _rooms->GetLockedRoomItem(RoomType::Cemetery);
            // A plot already under construction does not count, nor does one whose configuration
            // adds no seats.
            const bool bringsSeat = plot != nullptr && plot->BuildingTimer() == nullptr && plot->Config().Seats > 0;
            return !_morticians->HasFreeSeat() && bringsSeat && !ShowsPlots() ? _itemsButton.Get() : nullptr;
        }
        default:
            return _itemsButton.Get();
    }
}

BaseButton* CemeteryWindow::PlotForSaleButton() const {
    const RoomItemView* plot = _rooms->GetLockedRoomItem(RoomType::Cemetery);
    if (plot == nullptr || plot->BuildingTimer() != nullptr || !ShowsPlots()) {
        return nullptr;
    }
    // Goes by the row's item rather than by position; a plot that was left without a row gives
    // null.
    for (CemeteryWindowItem* row : _cemeteryWindowItems) {
        if (row->Item() == plot) {
            return &row->BuyButton();
        }
    }
    return nullptr;
}

BaseButton& CemeteryWindow::MorticianHireButton() const {
    return _morticians->HireButton();
}

bool CemeteryWindow::ShowsPlots() const {
    return _itemsContainer->GetNode().IsActiveSelf();
}

Event<>& CemeteryWindow::SoftChanged() const {
    return _params->GetParam<GameSystem>(GameParamType::Soft)->UpdatedEvent;
}

// The staff buttons are returned whichever page is shown, while the plot button depends on the
// plots page.
BaseButton* CemeteryWindow::ButtonFor(GameEvents task) const {
    switch (task) {
        case GameEvents::BuyMortician:
            return &_morticians->HireButton();
        case GameEvents::TrainMortician:
            return &_morticians->TrainButton();
        case GameEvents::BuyGardener:
            return &_gardeners->HireButton();
        case GameEvents::TrainGardener:
            return &_gardeners->TrainButton();
        case GameEvents::BuyGravePlaces:
            return PlotForSaleButton();
        default:
            return nullptr;
    }
}

// Refreshes the summary and only the page in view. The hidden page may keep old prices, since
// `ShowPage` calls this again after switching. The number beside the seats icon is the count of
// morticians, without the gardeners.
void CemeteryWindow::RedrawButtons() {
    const float income = _rooms->GetViewParamCurrentValue(RoomType::Cemetery, GameParamType::Income);
    _roomInfo->SetText(fmt::format("{}{} <sprite name=Seats>{}", _game->GetIconText(GameParamType::Soft),
                                   PrintNumber(income), _morticians->Count()));
    if (!ShowsPlots()) {
        UpdateCharacterPrices();
        return;
    }
    for (CemeteryWindowItem* row : _cemeteryWindowItems) {
        row->Redraw();
    }
}

void CemeteryWindow::UpdateCharacterPrices() {
    _morticians->Redraw();
    _gardeners->Redraw();
}

void CemeteryWindow::OnPressedPageButton(bool plots) {
    // Pressing the button of the page already shown changes nothing, so the arrow and the scroll
    // position stay.
    if (plots != ShowsPlots()) {
        _tutorialArrow->Hide();
        ShowPage(plots);
        ScrollTo(nullptr);
    }
}

// The container is switched first because `RedrawButtons` asks it which page to draw. The workers
// page has no scroll view, hence the null.
void CemeteryWindow::ShowPage(bool plots) {
    _itemsContainer->GetNode().SetActive(plots);
    _workersContainer->SetActive(!plots);
    SetScrollView(plots ? _itemsContainer.Get() : nullptr);
    MarkPageButton(*_itemsButton, plots);
    MarkPageButton(*_workersButton, !plots);
    RedrawButtons();
}

void CemeteryWindow::MarkPageButton(BaseButton& button, bool shown) const {
    button.GetNode().SetLocalScale(Vec3(shown ? ShownPageButtonScale : 1));
    button.SetColorBack(shown ? _activeButtonColor : _inactiveButtonColor);
}

void CemeteryWindow::ScrollTo(const RoomItemView* plot) {
    const RoomItemView* wanted = plot != nullptr ? plot : _rooms->GetLockedRoomItem(RoomType::Cemetery);
    const auto row = std::ranges::find(_cemeteryWindowItems, wanted, &CemeteryWindowItem::Item);
    // The null test matters because rows without a plot hold null too, so a search for null could
    // find one of them and scroll to an empty row.
    if (!ShowsPlots() || wanted == nullptr || row == _cemeteryWindowItems.end()) {
        return;
    }
    // The row positions read below must be up to date, and the page may have been activated only
    // just before.
    GetRectTransform().LayOutNow();
    // The row before it stays in view.
    const auto rowsAbove = std::max<std::ptrdiff_t>(row - _cemeteryWindowItems.begin() - 1, 0);
    // Rows further down have a smaller y, so the difference is a positive distance. With rows at
    // 0, -100, -200 and -300 and the last one wanted, the row before it gives 0 - (-200) = 200.
    // The first row gives 0, as the index is held at 0.
    const float distance = _cemeteryWindowItems.front()->GetNode().LocalPosition().y -
                           _cemeteryWindowItems[rowsAbove]->GetNode().LocalPosition().y;
    // Limited to the end of the scroll range, so the last rows do not pull the content too far: a
    // distance of 200 with a maximum of 150 becomes 150.
    _itemsContainer->Content().SetAnchoredPosition({0, std::min(distance, _itemsContainer->Range().max.y)});
}

} // namespace qa
