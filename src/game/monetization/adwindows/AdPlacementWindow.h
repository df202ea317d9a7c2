#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Sprite.h"
#include "game/data/types/AdPlacement.h"
#include "game/data/types/GameParamType.h"
#include "game/monetization/ads/PriceOrAd.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class AdSystem;
class AdWatchButton;
class AppEventProvider;
class CalculationComponent;
class GameBalanceConfigs;
class GameParamFactory;
class GameSystem;
class Image;
class ParticleSystem;
class PiggyBankInfoView;
class Text;
class StoreOpenAdsWindowsButton;
class UIFactory;

/// How the window, and the card on the main screen that leads to it, show the offer of one ad placement.
struct AdPlacementConfig {
    AdPlacement Placement = AdPlacement::None;
    Sprite Icon;
    std::string Title;
    /// The text of the reward; "%1" in it takes the amount where the layout has no figure of its own.
    std::string Token;
    float TextSize = 0;
    Color TextColor{1};
    Vec3 Scale{1};
    /// Played as the card slides in: in a main location, and in an event location.
    Link<ParticleSystem> Fx;
    Link<ParticleSystem> EventFx;
    bool IsFullArt = false;

    void Describe(Fields& fields);
};

/// What a fast cash ad pays for `income`, the earnings of its seconds: a little more with each corpse buried.
float FastCashValue(float income, float buried);

/// "Watch an ad for this": the offer of one placement, opened by a card on the main screen or a visitor in town. It
/// shows the reward in one of three layouts.
class AdPlacementWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    /// {placement}. Without one, or without its config, it stays closed.
    void Open(const Arguments& arguments) override;
    void Close() override;
    BaseButton* GetTutorialButton(int index) override;

    const AdPlacementConfig* GetConfig(AdPlacement placement) const;
    AdPlacement Placement() const { return _placement; }

    /// The ad of the placement was watched.
    Event<AdPlacement> AdViewed;
    const std::vector<AdPlacementConfig>& Configs() const { return _configs; }

private:
    void HideLayouts();
    void UpdatePlacementText();
    void ShowCash();
    void ShowVisitorReward(GameParamType type, float amount);
    void ShowFullArt(bool withReward, const std::string& rewardText);

    void OnPressedWatch();
    void OnAdCompleted(bool success);

    Inject<AdSystem> _ads;
    Inject<AppEventProvider> _eventProvider;
    Inject<CalculationComponent> _calculation;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<UIFactory> _uiFactory;
    PriceOrAd _offer;

    Link<Text> _title;
    // The three layouts.
    Link<Node> _legacyGroup;
    Link<Image> _legacyIcon;
    Link<Text> _legacyCount;
    Link<Text> _legacyText;
    Link<Node> _fullArtGroup;
    Link<Image> _fullArtImage;
    Link<Text> _fullArtText;
    Link<Node> _fullArtReward;
    Link<Text> _fullArtRewardText;
    Link<Node> _visitorGroup;
    Link<Text> _visitorCount;
    Link<Text> _visitorText;
    Link<Image> _visitorIcon;
    Link<AdWatchButton> _adButton;
    /// Leads to the store, where the ads can be removed; optional.
    Link<StoreOpenAdsWindowsButton> _storeButton;
    std::vector<Link<PiggyBankInfoView>> _piggyBankInfo;
    std::vector<AdPlacementConfig> _configs;

    AdPlacement _placement = AdPlacement::None;
    const AdPlacementConfig* _config = nullptr;
};

} // namespace qa
