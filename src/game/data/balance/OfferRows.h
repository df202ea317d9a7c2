#pragma once

#include <string>
#include <vector>

#include "game/data/Reward.h"
#include "game/data/balance/BalanceRow.h"

namespace qa {

/// A store offer, an in-app product or the reward of an ad.
struct OfferConfig : BalanceRow {
    int Id = 0;
    std::string Type;
    bool IsRefactoring = false; ///< It grants `Rewards`.
    std::string ShopId;
    std::string SKU;
    std::string SkuGroup;
    bool NonConsumable = false;
    std::string RewardText;
    int Value = 0;
    int Value1 = 0;
    int Price = 0;
    int Count = 0;      ///< Purchases or ads allowed.
    int CycleDelay = 0; ///< The cooldown.
    std::string ShopIdFull;
    std::vector<Reward> Rewards;

    void Describe(Fields& columns);
    void OnParsed();
};

/// An offer that lasts a while. Its two times are in units of 0.6 s.
struct TimeOfferConfig : BalanceRow {
    int TimeOfferId = 0;
    bool IsEvent = false;
    std::string LabelKey;
    std::string RewardText;
    int ReShowTime = 0;
    int TimeOffer = 0;
    std::string NamePrefabMiniOffer;
    std::string NamePrefabBigOffer;
    std::string NamePrefabShopOffer;
    std::string ShopId;
    bool IsShowOverWindow = false;
    std::vector<Reward> Rewards;

    void Describe(Fields& columns);
    void OnParsed();
};

struct PiggyBankConfig : BalanceRow {
    int MaxHardInBank = 0;
    int CountHardFromAds = 0;
    float TimeBank = 0;

    void Describe(Fields& columns);
};

/// A step of the growth fund.
struct GrowthFundConfig : BalanceRow {
    int Id = 0;
    int Corpses = 0;
    int CountHard = 0;

    void Describe(Fields& columns);
};

} // namespace qa
