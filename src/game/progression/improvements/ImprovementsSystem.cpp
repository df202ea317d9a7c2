/*
 * Carries out each step in the life of a research and keeps timer, researcher, payment, boost and
 * save in agreement. `Init` collects the tiles once, and the other methods work on that list or on
 * a tile handed to them. A started research ends through its timer's event, which leads over the
 * tile's `UnlockItem` to `CompleteResearch`. Loading goes in the order `Clear`, `LoadFromData`,
 * `CalculateOffline`: until the last one a restored timer has no listener for its completion.
 */
#include "game/progression/improvements/ImprovementsSystem.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/GameResources.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/improvements/ImprovementsWindow.h"
#include "game/save/GameData.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

constexpr int BadgeDelayFrames = 2;

} // namespace

void ImprovementsSystem::Init() {
    const auto* window = Resolve<WindowsSystem>().GetWindow<ImprovementsWindow>();
    // Without the window the list stays empty, so lookups give null and counts give 0.
    if (window == nullptr) {
        return;
    }
    // Hidden tiles must be included, or research on a tab or window not on show would be missing
    // from saves and lookups.
    const auto items = window->GetNode().FindAllInChildren<ImprovementItem>(Inactive::Include);
    _items.assign(items.begin(), items.end());

    const auto& rows = Resolve<GameBalanceConfigs>().DefaultBalance().Improvements;
    for (ImprovementItem* item : items) {
        // A tile without a row stays in the list but is not initialized, so it can never be
        // bought.
        if (const auto row = std::ranges::find(rows, item->Id(), &ImprovementsConfig::Id); row != rows.end()) {
            item->Init(*row, Resolve<GameResources>());
        }
    }
    Resolve<GameParamFactory>().GetParam<GameSystem>(GameParamType::Soft)->UpdatedEvent +=
        {this, &ImprovementsSystem::OnIncomeChanged};
}

ImprovementItem* ImprovementsSystem::GetById(int id) const {
    // If two tiles share an id, the first in scene order is found.
    const auto found = std::ranges::find(_items, id, &ImprovementItem::Id);
    return found != _items.end() ? found->Get() : nullptr;
}

int ImprovementsSystem::CountAvailable() const {
    return static_cast<int>(std::ranges::count_if(_items, &ImprovementItem::CanBuy));
}

void ImprovementsSystem::Clear() const {
    for (ImprovementItem* item : _items) {
        ResetResearch(*item);
    }
}

std::vector<ImprovementData> ImprovementsSystem::GetData() const {
    std::vector<ImprovementData> records;
    for (const ImprovementItem* item : _items) {
        records.push_back({item->Id(), item->Time(), item->IsBought()});
    }
    return records;
}

void ImprovementsSystem::LoadFromData(const std::vector<ImprovementData>& records) const {
    // A record without a tile is dropped, and a tile without a record keeps its state, which is
    // why `Clear` has to come before.
    for (const ImprovementData& record : records) {
        if (ImprovementItem* item = GetById(record.Id)) {
            item->LoadFromData(record.Time, record.IsBought);
        }
    }
}

void ImprovementsSystem::CalculateOffline() const {
    for (ImprovementItem* item : _items) {
        FinishResearchOffline(*item);
    }
}

void ImprovementsSystem::OnIncomeChanged() {
    // `StartResearch` pays before it takes the researcher. Counting frames later sees both changes
    // and not the state in between.
    InvokeSystem::NextFrame({this, &ImprovementsSystem::UpdateBadge}, BadgeDelayFrames);
}

void ImprovementsSystem::UpdateBadge() {
    Resolve<UIFactory>().UpdateBadges(BadgeNotificationType::Improvements);
}

bool ImprovementsSystem::StartResearch(ImprovementItem& item) const {
    if (!item.CanBuy()) {
        return false;
    }
    const SaveBatch batch(Resolve<SaveSystem>());
    // Created before the payment, so that `CanBuy` is already false for this tile when listeners
    // to the payment count what is available.
    GameProgress& timer = CreateTimer(item);
    timer.UpdatedEvent.AddOnce({&item, &ImprovementItem::UpdateProgressTime});
    timer.CompletedEvent.AddOnce({&item, &ImprovementItem::UnlockItem});
    item.Redraw();
    Resolve<GameSystem>().SpendCurrency(GameParamType::Soft, item._config->Price, SpendCurrencyPlace::Improvements,
                                        SpendCurrencyItem::BuyImprovement);
    item.Report("start");
    // Last: what listens to the payment counts the researcher still free, and counts again when it is taken.
    item._researchersParam->Change(-1);
    return true;
}

void ImprovementsSystem::CompleteResearch(ImprovementItem& item) const {
    const SaveBatch batch(Resolve<SaveSystem>());
    // Set before the redraw and the event, since both ask for it: the tile picks its colors by it,
    // and the next research is unlocked by it. `OnUnlocked` comes last, when the researcher is
    // back and the boost runs.
    item._isBought = true;
    ReleaseResearcher(item);
    item.Redraw();
    item.StartBonus();
    item.Report("complete");
    item.OnUnlocked();
}

bool ImprovementsSystem::SpeedUpResearch(ImprovementItem& item, float seconds) const {
    GameProgress* timer = item.Progress();
    if (timer == nullptr) {
        return false;
    }
    const SaveBatch batch(Resolve<SaveSystem>());
    if (Resolve<GameFlags>().Has(GameFlag::AllAdsRemoved)) {
        // Marked before the time is changed, because `Change` may complete the research and remove
        // the timer, which must not be touched after that.
        timer->ShowAdsWithNoAds = true;
    }
    timer->Change(seconds);
    return true;
}

void ImprovementsSystem::RestoreResearch(ImprovementItem& item, float time, bool isBought) const {
    // A saved time of 40 that is not bought gives a timer at 40; a time of 0, or a bought
    // research, gives none. The number of free researchers is not changed here.
    if (item._config != nullptr && time > 0 && !isBought) {
        CreateTimer(item).SetCurrent(time);
    }
    item._isBought = isBought;
}

void ImprovementsSystem::ReleaseResearcher(ImprovementItem& item) const {
    Resolve<GameProgressFactory>().RemoveProgress(item.Progress());
    const float most = Resolve<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::MaxResearchers);
    // Keeps the free researchers within their maximum: with 1 of 2 free it becomes 2, with 2 of 2
    // it stays.
    if (item._researchersParam->Value() < most) {
        item._researchersParam->Change(1);
    }
}

void ImprovementsSystem::ResetResearch(ImprovementItem& item) const {
    item._isBought = false;
    // Only a running research holds a researcher; a finished one gave its own back on completion.
    if (item.Progress() != nullptr) {
        ReleaseResearcher(item);
    }
}

void ImprovementsSystem::FinishResearchOffline(ImprovementItem& item) const {
    GameProgress* timer = item.Progress();
    if (timer == nullptr) {
        return;
    }
    // Nothing is reported and `OnUnlocked` is not raised, unlike in `CompleteResearch`. The timer
    // is removed with the researcher's return, so a second call stops at the null check and does
    // not run the boost again.
    if (timer->IsCompleted()) {
        item._isBought = true;
        ReleaseResearcher(item);
        item.StartBonus();
    } else {
        timer->CompletedEvent.AddOnce({&item, &ImprovementItem::UnlockItem});
    }
}

GameProgress& ImprovementsSystem::CreateTimer(ImprovementItem& item) {
    // Needs the tile's balance row for the duration; both callers make sure of it, one through
    // `CanBuy` and one by its own check.
    item._progress =
        &Resolve<GameProgressFactory>().CreateProgress(item, GameParamType::BuildingTimer, item._config->Time);
    return item._progress->Reset();
}

} // namespace qa
