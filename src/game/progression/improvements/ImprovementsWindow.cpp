/*
 * Keeps the research items and the tab badges in step with the watched params while the window is
 * open. Open starts the items, subscribes RedrawBadges to both params and draws once; an update of
 * either then recounts the badges of all tabs and redraws the items of the current tab. SelectTab
 * changes which tab that is, and Close undoes the subscriptions.
 */
#include "game/progression/improvements/ImprovementsWindow.h"

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/ui/framework/badges/BadgeNotification.h"
#include "game/ui/framework/windows/WindowTabView.h"

namespace qa {

QA_COMPONENT(ImprovementsWindow);

namespace {

/// What starting a research takes.
constexpr std::array WatchedValues{GameParamType::Soft, GameParamType::Researchers};

} // namespace

void ImprovementsWindow::Open(const Arguments& arguments) {
    std::ranges::for_each(_improvements->Items(), &ImprovementItem::Open);
    for (const GameParamType type : WatchedValues) {
        _params->GetParam<GameSystem>(type)->UpdatedEvent.AddOnce({this, &ImprovementsWindow::RedrawBadges});
    }
    RedrawBadges();
    BaseWindow::Open(arguments);
}

void ImprovementsWindow::SelectTab(WindowTabView& tab) {
    // Set before RedrawItems, which filters by it; otherwise the items of the tab being left would
    // be redrawn.
    _currentType = tab.Type();
    RedrawItems();
    BaseWindow::SelectTab(tab);
}

void ImprovementsWindow::UpdateLocalization() {
    std::ranges::for_each(_improvements->Items(), &ImprovementItem::UpdateLocalization);
}

void ImprovementsWindow::Close() {
    // Goes over the same list with the same handler as Open, so that no param still calls this
    // window after it has closed.
    for (const GameParamType type : WatchedValues) {
        _params->GetParam<GameSystem>(type)->UpdatedEvent -= {this, &ImprovementsWindow::RedrawBadges};
    }
    std::ranges::for_each(_improvements->Items(), &ImprovementItem::Close);
    BaseWindow::Close();
}

void ImprovementsWindow::RedrawBadges() {
    for (const WindowTabView* tab : Tabs) {
        RedrawBadge(*tab);
    }
    RedrawItems();
}

void ImprovementsWindow::RedrawBadge(const WindowTabView& tab) {
    // Inactive nodes are searched too, so that a badge that is switched off can be found and shown
    // again.
    auto* badge = tab.GetNode().FindInChildren<BadgeNotification>(Inactive::Include);
    if (badge == nullptr) {
        return;
    }
    // With three items on this tab, two of which can be bought, the badge reads "2"; at none it is
    // hidden instead of reading "0".
    const auto count = std::ranges::count_if(_improvements->Items(), [&](const ImprovementItem* item) {
        return item->TabType() == tab.Type() && item->CanBuy();
    });
    if (count == 0) {
        badge->Hide();
    } else {
        badge->Show();
        badge->SetText(std::to_string(count));
    }
}

void ImprovementsWindow::RedrawItems() {
    for (ImprovementItem* item : _improvements->Items()) {
        if (item->TabType() == _currentType) {
            item->Redraw();
        }
    }
}

} // namespace qa
