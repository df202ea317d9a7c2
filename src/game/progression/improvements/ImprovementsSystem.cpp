#include "game/progression/improvements/ImprovementsSystem.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/core/state/GameSystem.h"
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
    if (window == nullptr) {
        return;
    }
    const auto items = window->GetNode().FindAllInChildren<ImprovementItem>(Inactive::Include);
    _items.assign(items.begin(), items.end());

    const auto& rows = Resolve<GameBalanceConfigs>().DefaultBalance().Improvements;
    for (ImprovementItem* item : items) {
        if (const auto row = std::ranges::find(rows, item->Id(), &ImprovementsConfig::Id); row != rows.end()) {
            item->Init(*row, Resolve<GameResources>());
        }
    }
    Resolve<GameParamFactory>().GetParam<GameSystem>(GameParamType::Soft)->UpdatedEvent +=
        {this, &ImprovementsSystem::OnIncomeChanged};
}

ImprovementItem* ImprovementsSystem::GetById(int id) const {
    const auto found = std::ranges::find(_items, id, &ImprovementItem::Id);
    return found != _items.end() ? found->Get() : nullptr;
}

int ImprovementsSystem::CountAvailable() const {
    return static_cast<int>(std::ranges::count_if(_items, &ImprovementItem::CanBuy));
}

void ImprovementsSystem::Clear() const {
    std::ranges::for_each(_items, &ImprovementItem::Reset);
}

std::vector<ImprovementData> ImprovementsSystem::GetData() const {
    std::vector<ImprovementData> records;
    for (const ImprovementItem* item : _items) {
        records.push_back({item->Id(), item->Time(), item->IsBought()});
    }
    return records;
}

void ImprovementsSystem::LoadFromData(const std::vector<ImprovementData>& records) const {
    for (const ImprovementData& record : records) {
        if (ImprovementItem* item = GetById(record.Id)) {
            item->LoadFromData(record.Time, record.IsBought);
        }
    }
}

void ImprovementsSystem::CalculateOffline() const {
    std::ranges::for_each(_items, &ImprovementItem::CalculateOffline);
}

void ImprovementsSystem::OnIncomeChanged() {
    InvokeSystem::NextFrame({this, &ImprovementsSystem::UpdateBadge}, BadgeDelayFrames);
}

void ImprovementsSystem::UpdateBadge() {
    Resolve<UIFactory>().UpdateBadges(BadgeNotificationType::Improvements);
}

bool ImprovementsSystem::StartResearch(ImprovementItem& item) const {
    auto& game = Resolve<GameSystem>();
    GameParam& researchers = *Resolve<GameParamFactory>().GetParam(game, GameParamType::Researchers);
    if (item.Config() == nullptr || researchers.Value() <= 0 ||
        !game.IsEnoughCurrency(GameParamType::Soft, item.Config()->Price)) {
        return false;
    }
    const SaveBatch batch(Resolve<SaveSystem>());
    // First, so that the save made on paying has the researcher at work.
    researchers.Change(-1);
    item.StartUpgrade();
    return true;
}

} // namespace qa
