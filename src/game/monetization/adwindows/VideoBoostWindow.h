#pragma once

#include <vector>

#include "game/core/values/Owners.h"
#include "game/monetization/ads/PriceOrAd.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class AdSystem;
class AdWatchButton;
class Boost;
class BoostSystem;
class GameBalanceConfigs;
class GameParam;
class GameParamFactory;
class GameSystem;
class Image;
class Text;
class StoreOpenAdsWindowsButton;
class UIFactory;

/// Doubles the income for a while for each ad, up to a limit, and pays a box once enough of these ads have been watched
/// in a row of marks.
class VideoBoostWindow : public BaseWindow, public IGameParam {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void UpdateLocalization() override;
    void Open(const Arguments& arguments) override;
    void Close() override;
    BaseButton* GetTutorialButton(int index) override;

private:
    Boost* VideoBoost() const;
    const GameParam& Counter() const;
    float MaxBoostTime() const;

    void Redraw();
    void RedrawPanels();
    void RedrawMarks();
    void RedrawProgress();

    void OnPressedWatch();
    void OnAdCompleted(bool success);
    void OnPressedGetRewards();

    Inject<AdSystem> _ads;
    Inject<BoostSystem> _boosts;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<UIFactory> _uiFactory;
    PriceOrAd _offer;

    Link<Text> _progressText;
    Link<Text> _maxText;
    Link<Text> _text1;
    Link<Text> _text2;
    Link<Text> _hardRewardText;
    Link<Text> _activeText;
    Link<Text> _inactiveText;
    Link<Image> _progressImage;
    std::vector<Link<Node>> _marks;
    Link<AdWatchButton> _watchButton;
    Link<BaseButton> _getRewardsButton;
    /// Leads to the store, where the ads can be removed; optional.
    Link<StoreOpenAdsWindowsButton> _storeButton;
    Link<Node> _rewardContainer;
    Link<Node> _activePanel;
    Link<Node> _inactivePanel;
};

} // namespace qa
