#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Ease.h"
#include "game/data/types/GameParamType.h"
#include "game/monetization/ads/PriceOrAd.h"
#include "game/monetization/ads/TimerSpeedUp.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class AnalyticsSystem;
class CardsFactory;
class CardUI;
class GameCamera;
class GameParamFactory;
class GameSystem;
class GameTask;
class Image;
class LevelSystem;
class MapPointsFactory;
class ProgressButton;
class RepeatableButton;
class RoomInfoItem;
class RoomItemView;
class RoomManagerView;
class RoomNavigationComponent;
class RoomsFactory;
class RoomStarsView;
class RoomUpgradeBlind;
class RoomView;
class StatisticWindowItem;
class TaskSystem;
class Text;
class TutorialArrow;
class UIFactory;
class WindowsSystem;
struct RoomItemCapConfig;

/// Where the player develops one room. The items tab, the purchase of an item and the upgrade tab have a source file
/// each.
class RoomInfoWindow : public BaseWindow {
public:
    /// For `GetTutorialButton`; any other index is the manager's portrait.
    static constexpr int UpgradeTabButton = -1;

    void Describe(Fields& fields) override;

    void Init() override;
    /// {room, the item to select (or none), whether closing brings the camera back (true)}.
    void Open(const Arguments& arguments) override;
    void SelectTab(WindowTabView& tab) override;
    void Close() override;
    void UpdateLocalization() override;
    BaseButton* GetTutorialButton(int index) override;

    /// The room that it shows, or showed last.
    RoomView* CurrentRoom() const { return _room; }
    /// Buys the selected item.
    RepeatableButton& UpgradeButton() const { return *_upgradeButton; }
    /// The tile of that item; null when the room has none.
    RoomInfoItem* GetButton(int id) const;
    /// Selects that item without a click.
    void PressButton(int id);
    /// Scrolls to the tile, a moment later.
    void FocusOnItem(RoomInfoItem& row);

    void RedrawCharInfo();
    void OnCardUpdated(CardUI& card);

private:
    bool IsShowingRoom() const { return IsOpened() && !IsClosing() && _room; }
    Event<>& ChangesOf(GameParamType type) const;
    void Unsubscribe();
    void OnPressedAvatar();
    float ExpRatio() const;
    float RoomValue(GameParamType type) const;
    void RedrawRoomInfo();
    void RedrawTotals();

    // The items tab.
    int CountSlots() const;
    void UpdateItems();
    void AddRow(RoomItemView* item);
    void Clear();
    void ScrollTo(const RoomInfoItem& row);
    void RedrawItemsTab();
    void PointAtGoal(const GameTask& task);
    /// See `_ledToRoomUpgrade`.
    void PointOnInUpgradeTab();
    /// After an upgrade that the arrow led to, the arrow stays on the button while the task wants more of that item.
    void PointOnToGoal(const RoomItemView& upgraded);
    void SetCurrentItem(RoomInfoItem& row);
    RoomItemView* SelectedItem() const;
    void RedrawRows();
    void RedrawItemInfo();
    void UpdateGains(const RoomItemView& item);
    std::string GetParamsText(const RoomItemView& item) const;

    // Buying an item.
    void RedrawBuyButton();
    void RedrawSoftOffer(const RoomItemView& item);
    /// The row by which the manager holds the item below its own cap; null when there is none.
    const RoomItemCapConfig* FindCardCap(const RoomItemView& item) const;
    bool IsNeedShowAds(const RoomItemView& item) const;
    bool IsUpgradeFromTask(const RoomItemView& item) const;
    void SetButtonText(const RoomItemView& item);
    void SetBuyButton(std::string_view caption, std::string_view detail, bool interactable);
    void SetNotInteractableButton(std::string_view firstToken, std::string_view secondToken);
    void SetRequirement(std::string_view token, int level);
    void OnPressedUpgrade();
    void RequestAdUpgrade(RoomItemView& item);
    void OnAddCompletedUpdateItem(bool success, RoomItemView* item, int levels);
    void BuyItemReaction();
    void PlayFxUpgrade();

    // The upgrade tab.
    void RedrawUpgradeTab();
    void FocusOnRoom(Vec3 offset, Ease ease);
    void RedrawSpeedUp(GameProgress& timer);
    void RedrawNextLevel();
    void ShowRoomButton(std::string_view caption, std::string_view detail, std::string_view tag, bool interactable);
    void StopWatchingTimer();
    void OnUpdateTimer();
    void RedrawOnComplete();
    void OnPressedUpgradeRoom();
    void OnPressedAdWatchButton();
    void OnAdCompleted(bool success);

    PriceOrAd _offer;
    Inject<AnalyticsSystem> _analytics;
    Inject<CardsFactory> _cards;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameCamera> _camera;
    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<HardSystem> _hard;
    Inject<LevelSystem> _levels;
    Inject<MapPointsFactory> _points;
    Inject<RoomsFactory> _rooms;
    Inject<SceneData> _scene;
    Inject<TaskSystem> _tasks;
    Inject<TutorialArrow> _arrow;
    Inject<UIFactory> _uiFactory;
    Inject<WindowsSystem> _windows;

    Link<Text> _roomTitleText;
    Link<Text> _roomLevelText;
    Link<Image> _roomExp;
    Link<Text> _incomeValue;
    Link<Text> _cycleValue;
    Link<Text> _seatsValue;
    Link<RoomStarsView> _stars;
    Link<RoomManagerView> _manager;
    Link<BaseButton> _avatarButton;
    Link<RoomNavigationComponent> _roomNavigation;
    Link<WindowTabView> _upgradeTab;
    Link<Node> _roomUpgradeBadge;

    Link<RectTransform> _itemsContainer;
    Link<Image> _itemIcon;
    Link<Text> _itemName;
    Link<Text> _itemDesc;
    Link<Text> _itemLevel;
    Link<Image> _itemProgress;
    Link<Text> _itemParamsText;
    Link<RepeatableButton> _upgradeButton;

    Link<StatisticWindowItem> _roomStatistic;
    Link<ProgressButton> _roomUpgradeButton;
    Link<ProgressReduceButton> _progressReduceButton;

    std::vector<Link<RoomUpgradeBlind>> _roomUpgradeBlinds;
    TimerSpeedUp _speedUp;

    Handle<RoomView> _room;
    /// The item to select when the items tab is drawn.
    Handle<RoomItemView> _item;
    Handle<CardUI> _card;
    bool _isNeedMoveCameraBack = true;
    /// The arrow led the player to the upgrade page: it goes on to the room's button, or while the room is being built
    /// to the close button, as the building goes on without the window.
    bool _ledToRoomUpgrade = false;
    std::vector<Handle<RoomInfoItem>> _items;
    Handle<RoomInfoItem> _currentItem;
    /// What the selected item's next level adds, as texts.
    std::string _incomeBoost;
    std::string _cycleBoost;
    /// Where those texts float up from, in the rectangle of the figure that they add to, and the clip of their rise.
    Vec2 _gainPosition{0};
    std::string _gainMotion;
    /// The levels that an ad would add to the selected item.
    int _capLevelAds = 0;
    /// Such an ad has been asked for and has not answered.
    bool _isBlockTap = false;
};

} // namespace qa
