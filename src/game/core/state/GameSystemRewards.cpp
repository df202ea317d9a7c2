#include "engine/object/Numbers.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/core/values/GameParam.h"
#include "game/data/Reward.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/cards/CaseOpeningWindow.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

namespace {

float WholePart(double amount) {
    return static_cast<float>(ToInt(amount));
}

/// Shows a box's contents in the case-opening window, and grants each of them at `place`.
void ShowAndClaim(GameSystem& game, const std::vector<CardsWindow::RewardConfig>& contents, GetCurrencyPlace place) {
    Arguments shown;
    for (const CardsWindow::RewardConfig& entry : contents) {
        shown.Add(Argument::Record(entry));
    }
    Resolve<WindowsSystem>().OpenWindow<CaseOpeningWindow>(shown);
    for (const CardsWindow::RewardConfig& entry : contents) {
        game.ClaimReward(entry.Type, entry.Amount, place, entry.RewardId, true);
    }
}

} // namespace

void GameSystem::ClaimReward(GameParamType type, double amount, GetCurrencyPlace place, int id, bool isNeedSave) {
    Grant(type, amount, place, id);
    if (isNeedSave) {
        _save->SaveAll();
    }
}

bool GameSystem::IsCollectedReward(const IReward& reward, int region) const {
    return reward.TypeReward() == GameParamType::CollectionCard &&
           _collectionFactory->IsHaveItem(reward.IdReward(), region);
}

void GameSystem::ClaimReward(const std::vector<Reward>& rewards, GetCurrencyPlace place) {
    // The first entry is the box itself.
    std::vector<CardsWindow::RewardConfig> contents;
    for (std::size_t i = 1; i < rewards.size(); ++i) {
        contents.emplace_back(rewards[i].Type, rewards[i].Amount, rewards[i].Id);
    }
    ShowAndClaim(*this, contents, place);
}

void GameSystem::Grant(GameParamType type, double amount, GetCurrencyPlace place, int id) {
    switch (type) {
        case GameParamType::Soft:
        case GameParamType::Hard:
        case GameParamType::Tokens:
            AddCurrency(type, static_cast<float>(amount), place);
            break;
        case GameParamType::SoftTime:
            AddCurrency(GameParamType::Soft, std::max(_calculation->GetIncomeByTime(amount), static_cast<float>(id)),
                        place);
            break;
        case GameParamType::HardX2First:
            GrantHardDoubledOnce(WholePart(amount));
            break;
        case GameParamType::AdTickets:
            Param(type).Change(WholePart(amount));
            break;
        case GameParamType::MaxOfflineTime:
        case GameParamType::Corpses:
            Param(type).Change(static_cast<float>(amount));
            break;
        case GameParamType::EventSkillTokens:
            Param(type).SetValue(WholePart(Param(type).Value() + amount));
            break;
        case GameParamType::MaxWorkers:
            GrantWorkers(WholePart(amount));
            break;
        case GameParamType::Scientist:
            GrantResearchers(WholePart(amount));
            break;
        case GameParamType::Boost:
            _boosts->RunIdBoost(id);
            break;
        case GameParamType::Card:
            Resolve<CardsFactory>().AddCard(id, ToInt(amount));
            break;
        case GameParamType::Box:
            OpenBox(id, place);
            break;
        case GameParamType::CollectionCard:
            _collectionFactory->AddItem(id, CollectionFactory::CurrentRegion, "Task");
            break;
        case GameParamType::NoAds:
            _flags->Set(GameFlag::AllAdsRemoved);
            break;
        case GameParamType::MarketerIsBought:
            _flags->Set(GameFlag::MarketerIsBought);
            break;
        case GameParamType::StarterPackIsBought:
            _flags->Set(GameFlag::StarterPackIsBought);
            break;
        case GameParamType::GrowthFundOpen:
            _flags->Set(GameFlag::GrowthFundOpen);
            break;
        case GameParamType::ManagerIsBought:
            Resolve<OffersFactory>().SpawnDirectorCharacter();
            _flags->Set(GameFlag::ManagerIsBought);
            break;
        default:
            break;
    }
}

void GameSystem::OpenBox(int id, GetCurrencyPlace place) {
    const auto& balance = _balance->DefaultBalance();
    const bool fromOrder = place == GetCurrencyPlace::CompleteCorpseOrder;
    const auto contents = Resolve<CardsFactory>().GetBoxItems(BoxTier(id), fromOrder ? balance.BoxMinAmountForOrder : 1,
                                                              fromOrder ? balance.BoxMaxAmountForOrder : 1);
    if (!contents.empty()) {
        ShowAndClaim(*this, contents, GetCurrencyPlace::Store);
    }
}

void GameSystem::GrantWorkers(float count) {
    GameParam& places = Param(GameParamType::MaxWorkers);
    places.Change(count);
    if (places.Value() >= static_cast<float>(_balance->DefaultBalance().MaxWorkers)) {
        _flags->Set(GameFlag::WorkerIsBought);
    }
}

void GameSystem::GrantResearchers(float count) {
    GameParam& places = Param(GameParamType::MaxResearchers);
    places.Change(count);
    Param(GameParamType::Researchers).Change(count);
    if (places.Value() >= static_cast<float>(_balance->DefaultBalance().MaxResearhes)) {
        _flags->Set(GameFlag::ResearcherIsBought);
    }
}

void GameSystem::GrantHardDoubledOnce(float amount) {
    if (!_flags->Has(GameFlag::FirstHardIsBought)) {
        _flags->Set(GameFlag::FirstHardIsBought);
        for (StoreWindow* store : Resolve<WindowsSystem>().GetWindows<StoreWindow>()) {
            store->UpdateHardOffers();
        }
        amount *= 2;
    }
    AddCurrency(GameParamType::Hard, amount, GetCurrencyPlace::Store);
}

} // namespace qa
