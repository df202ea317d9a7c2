#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/core/BaseView.h"
#include "game/core/state/CurrencyPlaces.h"
#include "game/core/values/Owners.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/RoomRows.h"
#include "game/data/types/GameFlag.h"
#include "game/data/types/GameParamType.h"

namespace qa {

class AppEventProvider;
class BoostSystem;
class IRoomStaff;
class GameCamera;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class LevelSystem;
class MathSystem;
class RoomsFactory;
class RoomTabletView;
class RoomView;
class SelectionCollider;
class VisualView;
class WindowsSystem;

/// One thing in a room that the player buys and upgrades: a table, a hearse, a grave plot, the diggers' training.
/// Its level runs from 0, not bought, to its cap. Its values and its looks have a source file each.
class RoomItemView : public BaseView, public IGameParam, public IGameProgress {
public:
    /// Whether the items of such a room have an income.
    static bool EarnsIn(qa::RoomType room);

    void Describe(Fields& fields) override;

    using BaseView::Init;
    /// Binds it to its row. It switches itself off when the level lacks its room.
    void Init(const RoomItemConfig& config);
    /// Loading is over.
    void AfterInit();
    void ConfigChange(const RoomItemConfig& config);
    /// Takes its state from the save, or from the first purchase of its room.
    void SetRoomParams(int level, int buildingTime, bool isNew);

    int Id() const { return _id; }
    qa::RoomType RoomType() const { return _roomType; }
    const RoomItemConfig& Config() const { return *_config; }
    /// Null when the level lacks it.
    RoomView* Room() const { return _room; }
    bool SpawnsCharacter() const { return _spawnCharacter; }
    bool IgnoreFxUpgrade() const { return _ignoreFxUpgrade; }
    int Level() const { return _level; }
    /// Its row's start level for the current location.
    int StartLevel() const;
    bool IsBought() const { return _level > 0; }
    bool IsGravePlot() const { return _roomType == RoomType::Cemetery && _id >= CemeteryItems::FirstGravePlot; }
    /// The room window has not shown it yet.
    bool IsNew() const { return _isNew; }
    void SetNewFlag(bool flag) { _isNew = flag; }

    // Buying.

    /// Of the next level, in hard currency for a row that is `BoughtForHard`.
    float Price() const;
    bool CanBuy() const;
    /// Its room has reached the level that it needs.
    bool IsEnoughLevel() const;
    int GetItemCap() const { return _config->BoughtForHard ? 1 : _config->Cap; }
    bool IsCapLevel() const { return _level >= GetItemCap(); }
    /// Goes up `countLevel` levels for the price of one. Does nothing at the cap or without the money.
    void Upgrade(bool isFree, bool isAdUpgrade, int countLevel);
    /// Trains the cemetery's workers of this item a level for `price` soft, raised and paid in one save. False, with
    /// nothing done, without the cash.
    bool TrainForSoft(float price, SpendCurrencyItem item);
    /// Pays for a grave plot and sets a builder to it. Null when that is refused.
    GameProgress* StartBuilding();
    /// Null until building has been started.
    GameProgress* BuildingTimer() const { return _buildingTimer; }
    /// The seconds of building to save; 0 when there is none.
    int GetBuildingProgressValue() const;

    // Values.

    /// With every boost that applies to it.
    float GetParamValue(GameParamType type) const;
    float GetViewParamValue(GameParamType type) const;
    /// The boosted value at `level` (negative: its own), or at the one after it.
    float GetParamLevelValue(GameParamType type, bool nextLevel, int level = -1) const;
    /// Its room's boosts times the global ones.
    float BoostValue(GameParamType type) const;
    /// These two have its room's boosts only.
    float GetIncome() const;
    float GetCycleDelay() const;
    /// For following its changes.
    GameParam& CycleDelay();

    // Looks.

    void ShowsItem(bool selected);
    /// Its tablet, its plus marker and whether it can be tapped.
    void RedrawTablet();
    /// It is the next of its name that can be bought.
    bool IsDrawingPlus() const;
    void SetGreyColor() { SetGrey(true); }
    void SetDefaultColor() { SetGrey(false); }

    /// Its level has changed, been restored, or its room's has.
    Event<RoomItemView&> UpgradeEvent;

protected:
    virtual void CreateParams();
    virtual void UpdateParams();

    Inject<GameFlags> _flags;
    Inject<MathSystem> _math;

private:
    GameParamType Currency() const;
    int RoomLevel() const;
    void RoomUpgraded();
    void SpawnWorkers(int count);
    void OnFlagSet(GameFlag flag);
    void UpdateAfterUpgrade(bool bringsStaff);
    void ReportUpgrade() const;
    GameProgress& CreateBuildingTimer();
    bool IsBuilding() const;
    void OnCompletedBuildingTimer();

    float BaseValue(GameParamType type) const;
    float LevelValue(GameParamType type) const;
    float RoomBoost(GameParamType type) const;

    void FindPieces();
    void GreyWhileUnstaffed();
    void SetGrey(bool grey);
    void PlayBuildAnimation();

    Inject<AppEventProvider> _eventProvider;
    Inject<BoostSystem> _boosts;
    Inject<IRoomStaff> _charactersFactory;
    Inject<GameCamera> _camera;
    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _progresses;
    Inject<GameSystem> _game;
    Inject<LevelSystem> _levelSystem;
    Inject<RoomsFactory> _rooms;
    Inject<WindowsSystem> _windows;

    int _id = 0;
    qa::RoomType _roomType = RoomType::None;
    bool _spawnCharacter = false;
    bool _ignoreFxUpgrade = false;
    Vec3 _buildingSize{2.5F, 1, 2.5F};
    /// The plus marker.
    Link<Node> _trashContainer;
    /// How tall it stretches when it is bought.
    float _buildAnimationForce = 1.25F;

    const RoomItemConfig* _config = nullptr;
    Handle<RoomView> _room;
    int _level = 0;
    bool _isNew = false;
    bool _isGrey = false;
    Handle<GameParam> _income;
    Handle<GameParam> _cycleDelay;
    Handle<GameProgress> _buildingTimer;
    std::vector<Link<VisualView>> _visuals;
    Link<RoomTabletView> _tabletView;
    Link<SelectionCollider> _collider;
};

} // namespace qa
