#pragma once

#include <optional>
#include <vector>

#include "engine/object/Inject.h"
#include "game/core/values/Owners.h"
#include "game/world/points/ITownEvents.h"
#include "game/world/points/PointView.h"

namespace qa {

class CarView;
class CharacterView;
class CorpseFactory;
class GameBalanceConfigs;
class GameCamera;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class LevelEventsFactory;
class LevelSystem;
class SaveSystem;
struct MapEventData;
struct MapEventPointConfig;

/// A place in town where corpses come from. One with a balance row is bought, and then yields a corpse each cycle.
class MapEventPointView : public PointView, public IGameProgress, public IGameParam, public IHearseStop {
public:
    /// The id of the spots where anybody may drop dead. A negative id has neither a balance row nor timers.
    static constexpr int GenericId = 0;

    MapEventPointView() { _type = MapPoints::Type::MapEvent; }

    void Describe(Fields& fields) override;
    void Init() override;
    void SaveLevelInit() override;
    void OnDestroyLevel() override;
    bool IsAvailable() const override;

    int Id() const { return _id; }
    /// Null for a point that is not for sale, and until the level's save has been applied.
    const MapEventPointConfig* Config() const { return _config; }
    bool IsBought() const { return _isBought; }
    /// Enough corpses have been buried. They are not spent.
    bool CanBuy() const;
    /// Starts building it, which takes a builder.
    void Unlock();
    void Buy();
    /// Repeats what follows from buying it.
    void ReBuy();
    /// Its building timer reaches its end and completes now; nothing before the level's save.
    void FinishBuilding();
    void LoadFromSave(const MapEventData& data);

    /// Null until the level's save has been applied. `Capacity` counts the corpses that wait here.
    GameProgress* CycleDelay() const { return _cycleDelay; }
    GameProgress* Capacity() const { return _capacity; }
    GameProgress* Timer() const { return _timer; }

    /// Yields a corpse, unless it is full.
    virtual void EndCycle();
    void OnCarArrived(CarView& car) override;
    PointView& CarTargetPoint() override;
    /// Who the camera follows through the scene; null for nobody.
    virtual Node* CameraFollowTarget() const { return nullptr; }
    virtual CharacterView* GetEventCharacter() const;

    Event<MapEventPointView&> OnCompleteCycle;
    Event<MapEventPointView&> OnStartedWaiting;
    Event<MapEventPointView&> OnCompleteEvent;
    Event<MapEventPointView&> OnBought;

protected:
    /// Ends the hearse's visit.
    virtual void End();
    void StartCycle();
    void RedrawVisuals();
    /// The skin of the collection item that rests here, when the player owns it.
    std::optional<int> CollectionSkin() const;

    /// The hearse that is being loaded.
    Handle<CarView> Car;
    /// The points below this one, in the order of the scene.
    std::vector<Handle<PointView>> CharacterPoints;
    Inject<GameBalanceConfigs> Balance;
    Inject<LevelEventsFactory> EventFactory;

private:
    const MapEventPointConfig* FindConfig() const;
    bool HasBuriedItem() const;
    void AddCorpse();

    Inject<GameCamera> _camera;
    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _progresses;
    Inject<GameSystem> _game;
    Inject<LevelSystem> _levels;
    Inject<SaveSystem> _save;

    int _id = GenericId;
    /// Shown once it is bought, until then, and while it is being built.
    Link<Node> _assetsContainer;
    Link<Node> _trashContainer;
    Link<Node> _buildContainer;
    Link<PointView> _carTargetPoint;

    const MapEventPointConfig* _config = nullptr;
    bool _isBought = false;
    Handle<GameProgress> _cycleDelay;
    Handle<GameProgress> _capacity;
    Handle<GameProgress> _timer;
};

} // namespace qa
