#pragma once

#include <string>

#include "engine/object/Inject.h"
#include "game/core/state/CurrencyPlaces.h"
#include "game/data/types/GameParamType.h"
#include "game/monetization/ads/PriceOrAd.h"
#include "game/monetization/store/BaseOffer.h"

namespace qa {

class AdSystem;
class AdWatchButton;
class CalculationComponent;
class CardsFactory;
class ITutorials;
class GameFlags;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class Image;
class InAppSystem;
class LevelSystem;
class OffersFactory;
class Text;
class UIFactory;
class WindowsSystem;

/// The common card of the store. It draws itself by its row's `Type`, and sells it (StoreOfferPurchase.cpp) for money,
/// for gems, for an ad or for a free use.
class StoreOffer : public BaseOffer {
public:
    void Describe(Fields& fields) override;

    void Init(const OfferConfig& config) override;
    void Redraw() override;
    void Tick(float deltaTime) override;
    void LoadFromData(int itemCount, double itemTimer) override;

    /// Uses left, as the store holds them for this card's id.
    int Count() const;
    /// Sets the uses left at the store, and redraws.
    void SetCount(int count);
    /// One use fewer at the store, when one is left; the card redraws after the store's actions.
    void TakeUse();
    /// Call only on a bound card.
    const OfferConfig& GetConfig() const { return *_config; }
    /// Whether it can be had now without paying.
    bool IsAvailable() const;

    bool IsBoxTimerActive() const;
    /// The cooldowns of the free offers, in this kind of location.
    GameProgress& GetBoxTimer() const;
    GameProgress& GetCrystalTimer() const;
    AdWatchButton& GetAdWatchButton() const { return *_adWatchButton; }

protected:
    /// Null until it is bound.
    const OfferConfig* Config() const { return _config; }
    /// Draws what a pack that is on sale holds.
    virtual void RewardPack();
    /// Shows a pack while it is on sale, with its name and price.
    void RedrawPack();

private:
    void OnResetLocalTimers();
    GameProgress& Cooldown() const;
    bool IsBoxTutorial() const;
    void UpdateStoreBadge() const;

    void RedrawBox();
    void RedrawHard();
    void RedrawSkipTime();
    void RedrawTickets();
    void RedrawFreeButton();
    void UpdateBadges();
    /// Shows the value, and no text beside it.
    void ShowValue(const std::string& value);
    void ShowForHard(GameParamType type, float amount);
    void ShowHardPrice();
    void ShowMoneyPrice();
    float FirstAmount() const;

    void OnPressedTips();
    void OnPressedBuy();
    void Purchase();
    void PayHard(SpendCurrencyPlace place, SpendCurrencyItem item);
    void OnPurchased(bool success);
    void OpenBox();
    void TakeFreeHard();
    void Fly(GameParamType type, float count) const;

    Inject<AdSystem> _ads;
    Inject<CalculationComponent> _calculation;
    Inject<CardsFactory> _cards;
    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _progresses;
    Inject<GameSystem> _game;
    Inject<InAppSystem> _inApps;
    Inject<LevelSystem> _levels;
    Inject<OffersFactory> _offers;
    Inject<ITutorials> _tutorial;
    Inject<UIFactory> _uiFactory;
    Inject<WindowsSystem> _windows;
    PriceOrAd _offer;

    Link<AdWatchButton> _adWatchButton;
    // A card has those of these parts that its type needs.
    Link<Text> _value;
    Link<Text> _text;
    Link<Image> _badge;
    Link<Text> _badgeAmount;
    Link<Node> _x2Badge;
    Link<BaseButton> _tipsButton;
    Link<Node> _rewardsContainer;
    std::string _rewardTemplate;
    bool _keepsCount = false;

    const OfferConfig* _config = nullptr;
    float _tickTimer = 0;
};

} // namespace qa
