#pragma once

#include "engine/object/Inject.h"
#include "game/monetization/ads/PriceOrAd.h"
#include "game/monetization/ads/TimerSpeedUp.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class AdSystem;
class BaseButton;
class CollectionUI;
class GameBalanceConfigs;
class HardSystem;
class Image;
class MapEventPointView;
class ProgressReduceButton;
class Text;
class UIFactory;
struct CollectionItemConfig;

/// One place in town in the locations window: for sale, being built, or yielding corpses.
class LocationPointItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void Init();
    /// Shows a point that has a balance row, and follows it until `Clear`.
    void RedrawPoint(MapEventPointView& point);
    void Clear();
    /// The button that buys the point, or buys it again.
    BaseButton* GetTutorialButton() const;

private:
    /// The collection item that comes with the point; null when none does.
    const CollectionItemConfig* FindReward() const;
    bool IsRewardMissing() const;

    void Redraw();
    void RedrawOffer();
    void OnUpdateCycle();
    void OnUpdateCapacity();
    void OnUpdateBuildingProgress();

    void OnPressedUnlockButton();
    void OnPressedHardSkipButton();
    void OnPressedAdSkipButton();
    void OnAdCompleted(bool success);
    void OnPressedFixedVersionButton();

    Inject<AdSystem> _ads;
    Inject<GameBalanceConfigs> _balance;
    Inject<HardSystem> _hard;
    Inject<UIFactory> _uiFactory;
    PriceOrAd _offer;
    TimerSpeedUp _speedUp;

    Link<Text> _title;
    Link<Image> _pointImage;

    // For sale.
    Link<Node> _newPointContainer;
    Link<BaseButton> _unlockButton;
    Link<Node> _collectionRewardContainer;
    Link<Image> _collectionRewardImage;

    // Being built.
    Link<Node> _progressContainer;
    Link<Image> _buildingFill;
    Link<Text> _buildingText;
    Link<ProgressReduceButton> _skipButtons;

    // Bought.
    Link<Node> _pointInfoContainer;
    Link<Text> _countText;
    Link<Text> _timeText;
    Link<Image> _slider;
    Link<BaseButton> _fixedVersionButton; ///< Buys it again, for a collection item that went missing.

    Handle<MapEventPointView> _pointView;
    /// The item that comes with it, bought or not; null when the layout has no such tile.
    Handle<CollectionUI> _collectionUI;
};

} // namespace qa
