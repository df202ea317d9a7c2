#pragma once

#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/data/ContentIds.h"

namespace qa {

class AnalyticsSystem;
class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameSystem;
class SaveSystem;
class UIFactory;
struct GrowthFundConfig;
struct OfferConfig;

/// Offer 998, bought once: it then pays gems at each milestone of buried corpses, including those passed before. It is
/// over once the last milestone is collected. It belongs to the main locations, whose game file keeps its count, so
/// that no milestone pays twice.
class GrowthFundSystem : public Object {
public:
    static constexpr int OfferId = OfferIds::GrowthFund;
    /// What the log and the window say when the fund has no offer row.
    static constexpr std::string_view MissingOfferText =
        "Не найден конфиг для GrowthFundSystem, должен быть офер с id 998";

    void Init();
    bool IsReady() const { return _offerConfig != nullptr; }
    /// Whether it can be bought or collected here.
    bool IsAvailableHere() const;

    /// Buys the fund.
    void ClickOpen();
    /// The fund was paid for.
    void Open(bool success);
    /// Pays the milestone `id` and every lower one not yet collected.
    void ClickCollect(int id);

    bool IsOpen() const;
    /// The highest milestone collected.
    int GetCountCollected() const;
    /// The highest milestone reached and not collected, or 0.
    int GetCountCanCollected() const;
    float GetCorpses() const;
    /// The gems of all milestones.
    int CountAll() const { return _countAll; }
    const OfferConfig* Offer() const { return _offerConfig; }

    Event<> OnNeedRepaintWindow;

private:
    const GrowthFundConfig* Milestone(int id) const;
    void OnUnrequestedPurchase(const OfferConfig& offer);
    void SendEvent();

    Inject<AnalyticsSystem> _analytics;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<SaveSystem> _save;
    Inject<UIFactory> _uiFactory;

    const OfferConfig* _offerConfig = nullptr;
    Handle<GameParam> _growthFundCompleteParam;
    Handle<GameParam> _growthFundParam;
    Handle<GameParam> _corpsesParam;
    int _countAll = 0;
    int _lastId = 0;
};

} // namespace qa
