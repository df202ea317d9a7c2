#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/core/BaseView.h"
#include "game/core/values/Owners.h"
#include "game/data/balance/RoomRows.h"
#include "game/data/types/GameFlag.h"

namespace qa {

class AppEventProvider;
class IRoomStaff;
class CorpseFactory;
class GameFlags;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class LevelSystem;
class ParticleSystem;
class PointView;
class RoomsFactory;
class RoomTabletView;
class ITutorials;
class UIFactory;
class VisualView;
class WindowsSystem;
struct RoomData;

/// Staff visit `Service` rooms between rounds of work.
QA_ENUM(RoomCategory, None, Work, Service);

/// One part of the business. It is rubble at level 0, and each of its three levels is paid for, built on a timer and
/// then applied. Its looks have a source file of their own.
class RoomView : public BaseView, public IGameParam, public IGameProgress {
public:
    /// Whether such a room goes beyond level 1.
    static bool IsUpgradable(RoomType type);
    /// The first rooms of the business: their window opens before the tutorial has unlocked them.
    static bool IsAlwaysOpen(RoomType type);

    void Describe(Fields& fields) override;

    using BaseView::Init;
    /// Binds it to its row.
    void Init(const RoomConfig& config);
    /// Loading is over.
    void OnInitEnd();
    void ConfigChange(const RoomConfig& config) { _config = &config; }
    void SetRoomParams(const RoomData& data);

    RoomType Type() const { return _type; }
    RoomCategory Category() const { return _category; }
    const RoomConfig& Config() const { return *_config; }
    int Level() const { return _level; }
    /// It may be bought.
    bool Unlocked() const { return _unlocked; }
    void Unlock();
    /// The camera's size when it shows the room.
    float CamFocusScale() const { return _camFocusScale; }
    const std::vector<Link<PointView>>& AllPoints() const { return _allPoints; }
    /// How many stars of this level have been paid. Not saved.
    int RewardIsReceived() const { return _rewardIsReceived; }
    void SetRewardReceived(int count) { _rewardIsReceived = count; }
    /// What a star of the room's level pays, by the star's row.
    int StarReward(const RoomRewardConfig& row) const;
    /// Pays star `tier` (from 1) by its row, unless it or a later star has been paid. What was paid: 0 for nothing.
    float CollectStarReward(int tier, const RoomRewardConfig& row);

    // Building.

    /// These two are for the next level; 0 at the last.
    float UpgradePrice() const;
    float TimeToUpgrade() const;
    /// Every soft item of its level is at its cap, and there is a level to come.
    bool CanUpgrade() const;
    /// Pays for the next level and sets a builder to it. False when that is refused.
    bool StartUpgrade();
    /// The next level is being built, or waits to be applied.
    bool IsUpgrading() const;
    /// Null until building has been started; paused between two levels.
    GameProgress* BuildingTimer() const { return _buildingTimer; }
    /// The seconds of building to save; 0 when there is none.
    int GetBuildingProgressValue() const;
    /// Goes up a level, unless it has a timer that is not completed.
    void Upgrade();
    /// Buys the next level for its soft price when it takes no time to build, and goes up to it. The level and the
    /// price are saved together. False, with nothing spent, when the room cannot go up now or the soft is short.
    bool BuyAtOnce();

    // Looks.

    void ShowsVisuals();
    void RedrawVisualContainers();
    void RedrawTablet();

    /// Its level has changed, or been restored.
    Event<> UpgradedEvent;

private:
    bool IsResearchGranted() const;
    void RunBuildingTimer();
    void OnCompleteBuyTimer();
    void SetOpenedFlags();
    /// The first time, with its tutorial.
    void OpenOrders(GameFlag opened, int tutorialId);
    /// A save made while the first tutorial of an orders room ran could hold the room bought but not opened, and no
    /// later purchase would open it.
    void MendOpenedFlag();
    void ReportUpgrade() const;

    void FindPieces();
    void ShowPoofFx();
    void ShowTextUpgrade();

    Inject<AppEventProvider> _eventProvider;
    Inject<IRoomStaff> _charactersFactory;
    Inject<CorpseFactory> _corpseFactory;
    Inject<GameFlags> _flags;
    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _progresses;
    Inject<GameSystem> _game;
    Inject<LevelSystem> _levelSystem;
    Inject<RoomsFactory> _rooms;
    Inject<ITutorials> _tutorial;
    Inject<UIFactory> _uiFactory;
    Inject<WindowsSystem> _windows;

    RoomCategory _category = RoomCategory::None;
    RoomType _type = RoomType::None;
    float _camFocusScale = 2;
    /// Shown when it is built, when it is not, while it is locked and while builders work.
    Link<Node> _assetsContainer;
    Link<Node> _trashContainer;
    Link<Node> _lockedContainer;
    Link<Node> _buildContainer;
    Link<Node> _buildSpawnPointContainer;
    Vec3 _buildingSize{1};

    const RoomConfig* _config = nullptr;
    bool _unlocked = false;
    int _level = 0;
    int _rewardIsReceived = 0;
    Handle<GameProgress> _buildingTimer;
    std::vector<Link<VisualView>> _visuals;
    std::vector<Link<PointView>> _allPoints;
    Link<ParticleSystem> _upgradeFx;
    Link<RoomTabletView> _tabletView;
};

} // namespace qa
