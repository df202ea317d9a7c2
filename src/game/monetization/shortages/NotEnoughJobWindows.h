#pragma once

#include <string>

#include "game/core/state/CurrencyPlaces.h"
#include "game/data/ContentIds.h"
#include "game/data/types/AdPlacement.h"
#include "game/data/types/GameParamType.h"
#include "game/monetization/ads/PriceOrAd.h"
#include "game/monetization/ads/TimerSpeedUp.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class AdSystem;
class GameBalanceConfigs;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class HardSystem;
class Image;
class BaseOffer;
class ProgressReduceButton;
class Text;

/// Shows the job of a kind that ends soonest, when none of the people for a new one is free, and offers to shorten
/// it with an ad or to finish it with gems. It closes once the job is done or one more person is hired.
class NotEnoughJobWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Open(const Arguments& arguments) override;
    void Close() override;
    BaseButton* GetTutorialButton(int index) override;

protected:
    /// The store's offer of one more of these people.
    virtual int OfferId() const = 0;
    /// Whether a running job of this timer's owner is one this prompt can show.
    virtual bool IsOwnJob(const GameProgress& timer) const = 0;
    virtual std::string NameOf(const GameProgress& timer) const = 0;
    /// What the gems buy: the job done.
    virtual void FinishForHard(GameProgress& timer) = 0;
    /// What the gems count as spent on.
    virtual SpendCurrencyItem SpendItem(const GameProgress& /*timer*/) const { return SpendCurrencyItem::SkipTime; }
    /// Without.
    virtual void LeaveForStore();
    virtual GameParamType StaffType() const = 0;
    virtual AdPlacement Placement() const = 0;
    virtual SpendCurrencyPlace Place() const = 0;
    virtual std::string_view Token() const = 0;
    virtual std::string_view TimeToken() const = 0;
    /// What the timer line says once the time is up.
    virtual std::string EndedText(const std::string& /*name*/) const { return ""; }

    Inject<HardSystem> Hard;

private:
    GameProgress* FindSoonestJob() const;
    void Clear();
    void Redraw();
    void RedrawProgress();
    void RedrawAdButton();

    void OnPressedAd();
    void OnAdEarned();
    void OnPressedHard();
    void OnJobCompleted();

    Inject<AdSystem> _ads;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _progresses;
    Inject<GameSystem> _game;
    PriceOrAd _offer;
    TimerSpeedUp _timer;

    Link<Text> _label;
    Link<Text> _description;
    Link<Text> _timerText;
    Link<Text> _nameText;
    Link<Image> _progressImage;
    Link<ProgressReduceButton> _speedUp;
    Link<BaseOffer> _offerCard;

    Handle<GameProgress> _currentProgress;
    std::string _nameItem;
};

/// For the builders: the building of a room or of one of its items.
class NotEnoughWorkersWindows : public NotEnoughJobWindow {
protected:
    bool IsOwnJob(const GameProgress& timer) const override;
    std::string NameOf(const GameProgress& timer) const override;
    void FinishForHard(GameProgress& timer) override;
    SpendCurrencyItem SpendItem(const GameProgress& timer) const override;
    int OfferId() const override { return OfferIds::Builder; }
    GameParamType StaffType() const override { return GameParamType::MaxWorkers; }
    AdPlacement Placement() const override { return AdPlacement::NotEnoughWorkersWindows; }
    SpendCurrencyPlace Place() const override { return SpendCurrencyPlace::NotEnoughWorkersWindows; }
    std::string_view Token() const override { return "NOTENOUGHWORKERS"; }
    std::string_view TimeToken() const override { return "NOTENOUGHWORKERS_TIME"; }
};

/// For the researchers: a research under way.
class NotEnoughImprovementWindows : public NotEnoughJobWindow {
protected:
    bool IsOwnJob(const GameProgress& timer) const override;
    std::string NameOf(const GameProgress& timer) const override;
    void FinishForHard(GameProgress& timer) override;
    void LeaveForStore() override;
    int OfferId() const override { return OfferIds::Researcher; }
    GameParamType StaffType() const override { return GameParamType::MaxResearchers; }
    AdPlacement Placement() const override { return AdPlacement::NotEnoughImprovementWindows; }
    SpendCurrencyPlace Place() const override { return SpendCurrencyPlace::NotEnoughImprovementWindows; }
    std::string_view Token() const override { return "NOTENOUGHIMPROVEMENT"; }
    std::string_view TimeToken() const override { return "NOT_ENOUGH_IMPROVEMENTS_TIME"; }
    std::string EndedText(const std::string& name) const override { return name; }
};

} // namespace qa
