#pragma once

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/data/ContentIds.h"
#include "game/data/IAds.h"
#include "game/data/types/AdPlacement.h"

namespace qa {

class AnalyticsSystem;
class GameBalanceConfigs;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class WindowsSystem;
struct OfferConfig;
struct PiggyBankConfig;

/// A bank that fills with gems for the ads of events and offers. It can only be bought, as offer 999, once it is full,
/// and empties by itself when its time runs out. Its content and timer are saved with the game's values.
class PiggyBankSystem : public Object, public IPiggyBank {
public:
    static constexpr int OfferId = OfferIds::PiggyBank;
    /// Ads reported closer together than this count once.
    static constexpr float DuplicateSeconds = 1;

    void Init();
    /// Whether the bank works: its balance row and its offer exist.
    bool IsReady() const { return _offerConfig != nullptr; }

    /// A qualifying ad was watched.
    void AdsComplete() override;
    /// Whether ads of that placement fill the bank.
    static bool IsGood(AdPlacement placement);
    /// Buys the bank, but only a full one.
    void ClickBuy();
    /// The bank was paid for: it pays out and starts again.
    void CollectReward(bool success);
    void ResetBank();

    int CountHard() const;
    int MaxHard() const;
    int CountHardFromAds() const;
    /// Seconds until the bank empties.
    float LeftTime() const;
    const OfferConfig* Offer() const { return _offerConfig; }

    Event<> OnChangeProgress;
    Event<> OnChangeCountHard;

private:
    void StartBuy();
    void OnUnrequestedPurchase(const OfferConfig& offer);
    void ClearDuplicate() { _isDuplicateAds = false; }
    void RaiseChangeCountHard() { OnChangeCountHard(); }
    void RaiseChangeProgress() { OnChangeProgress(); }
    void Send(const std::string& step) const;

    Inject<AnalyticsSystem> _analytics;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _progresses;
    Inject<GameSystem> _game;
    Inject<WindowsSystem> _windows;

    const PiggyBankConfig* _config = nullptr;
    const OfferConfig* _offerConfig = nullptr;
    Handle<GameParam> _gameParam;
    Handle<GameProgress> _progress;
    bool _isDuplicateAds = false;
};

} // namespace qa
