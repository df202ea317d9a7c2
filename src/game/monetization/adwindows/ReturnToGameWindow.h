#pragma once

#include "game/monetization/ads/PriceOrAd.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class AdSystem;
struct BalanceConfig;
class AdWatchButton;
class AppEventProvider;
class CalculationComponent;
class GameBalanceConfigs;
class GameSystem;
class Image;
class LoadingSystem;
class ProjectSettings;
class StoreOpenAdsWindowsButton;
class Text;
class UIFactory;

/// Reports to analytics that the offer of that id was shown, if it is a row of the balance.
void ReportShownOffer(AppEventProvider& events, const BalanceConfig& balance, int offerId);

/// Welcomes the player back with what the business earned while they were away: taken as it is, doubled for an ad or
/// tripled for gems. Whatever way it goes, the earnings are paid once; they are also paid when the game stops or moves
/// before the player has chosen. Until then the location's save keeps them, so a game that is killed offers them again.
class ReturnToGameWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    /// Only after a long enough absence that earned something.
    bool IsCanOpen() const override { return IsWorthShowing(); }
    void Init() override;
    void UpdateLocalization() override;
    /// Pays at once when it is not worth showing.
    void Open(const Arguments& arguments) override;
    /// Pays the earnings and the corpses gathered away, then closes.
    void Close() override;
    BaseButton* GetTutorialButton(int index) override;
    /// Pays what it would have shown.
    void OnDropped() override;
    /// For an absence too short for the window.
    void PayWithoutShowing() { Pay(); }

private:
    bool IsWorthShowing() const;
    /// The earnings and the corpses of the time away, once.
    void Pay();
    void Redraw();
    void RedrawAdButton();
    /// A button pressed again while the window goes is not heard.
    bool IsBusy() const;

    void OnPressedContinue();
    void OnPressedAd();
    void OnAdCompleted(bool success);
    void OnPressedHard();
    /// The game is about to stop or to move: nothing that was earned may stay unpaid.
    void OnLeaving();

    Inject<AdSystem> _ads;
    Inject<AppEventProvider> _eventProvider;
    Inject<CalculationComponent> _calculation;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameSystem> _game;
    Inject<LoadingSystem> _loading;
    Inject<ProjectSettings> _project;
    Inject<UIFactory> _uiFactory;
    PriceOrAd _offer;

    Link<Text> _maxIdleText;
    Link<Text> _incomeText;
    Link<Image> _incomeIcon; ///< The currency that the location pays in.
    Link<Text> _sliderTimeText;
    Link<Text> _corpsesText;
    Link<Image> _slider;
    Link<AdWatchButton> _adButton;
    Link<BaseButton> _hardButton;
    Link<BaseButton> _continueButton;
    /// Leads to the store, where the ads can be removed; optional.
    Link<StoreOpenAdsWindowsButton> _storeButton;

    int _hardPrice = 0;
    int _corpsesValue = 0;
    bool _adRequested = false;
};

} // namespace qa
