#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/data/types/AdPlacement.h"
#include "game/data/types/GameFlag.h"
#include "game/events/ads/LevelAdEvent.h"
#include "game/events/crashes/OneTimeEvent.h"
#include "game/events/map/MapEventPointView.h"
#include "game/save/LevelRecords.h"
#include "game/world/points/ITownEvents.h"

namespace qa {

class ClickableTrashView;
class CollectionCarBehaviour;
class LevelAdEvent;
class CollectionCorpsePorter;
class CorpsePointView;
class GameCamera;
class GameBalanceConfigs;
class GameFlags;
class LevelSystem;
class HelicopterCrashView;
class ICrashOfferCard;
class InitAfterLoadingComponent;
class PointView;
class RoomsFactory;
class UIFactory;
class VehicleFactory;
struct CollectionItemConfig;

/// Runs what happens in town: it starts the incidents and the bus, and keeps the points that wait for a hearse.
class LevelEventsFactory : public Object, public ITownEvents {
public:
    void Init();
    void OnLoadedLevel();
    void OnDestroyLevel();

    /// Every map event point of the level, in the order of the scene.
    const EventPoints& CorpsePoints() const { return _corpsePoints; }
    const EventPoints& EventsQueue() const override { return _eventsQueue; }

    /// A point that waits already keeps its place.
    void AddEventToQueue(MapEventPointView& point);
    MapEventPointView* GetEventFromQueue() override;
    void OnFreeEventPoint(IHearseStop& point) override;
    /// Queues the level's first point.
    void AddTutorialEvent();
    /// Lets somebody drop dead, unless too many wait already. During the tutorial only when forced. Null for nobody.
    CorpsePointView* InitIncident(bool force);

    /// The points that are or were for sale.
    std::vector<MapEventPointView*> GetCorpsePoints() const;
    /// How many corpses wait at them.
    float GetCorpsesCount() const;
    /// How many of them could be bought now.
    int GetAvailablePoints() const;

    std::vector<MapEventData> GetData() const;
    /// The records are applied once the points have found their balance rows.
    void LoadFromData(const std::vector<MapEventData>& data) { _data = data; }

    /// A catafalque brings the item, by way of its point in town, and the porters bury it. Nothing without porters.
    void RunCollectionAddEvent(const CollectionItemConfig& config);

    ClickableTrashView* GetClickableTrash() const override;

    /// Starts the level's first helicopter crash at once. Null when it has none.
    HelicopterCrashView* InitTutorialCrashEvent();

    /// The ad of that placement was watched; the event that offered it pays.
    void RunAdEvent(AdPlacement placement);
    /// A visitor or the reaper waits for the player; the sexton does not count.
    bool HasWaitingAdEvents() const;
    const std::vector<Owned<LevelAdEvent>>& AdEvents() const { return _adEvents; }

    Event<MapEventPointView&> OnCorpsePointBought;

private:
    void CheckIncident();
    void ScheduleIncidentCheck();
    bool IsQueued(const MapEventPointView& point) const;
    bool AreTooManyWaiting() const;
    CorpsePointView* PickIncidentSpot(bool atRandom) const;
    void ApplyPendingData();
    void OnPointBought(MapEventPointView& point) { OnCorpsePointBought(point); }
    void UpdateBadge();
    void OnCollectionCarArrived();
    void SpawnClickableTrash();

    void OnInitAfterLoading();
    void OnFlagSet(GameFlag flag);
    void InitLevelAdEvents();

    void StartOneTimeEvents();
    void ScheduleOneTimeEvent();
    void PlayOneTimeEvent();
    void WatchOneTimeEvent(OneTimeEvent& event);
    void OnStartedWaiting(MapEventPointView& point);
    void OnCompleteEvent(MapEventPointView& point);
    void OnOfferClicked(ICrashOfferCard& offer);
    void OnOfferHided(ICrashOfferCard& offer);

    Inject<GameBalanceConfigs> _balance;
    Inject<GameCamera> _camera;
    Inject<GameFlags> _flags;
    Inject<InitAfterLoadingComponent> _initComponent;
    Inject<LevelSystem> _levels;
    Inject<RoomsFactory> _rooms;
    Inject<UIFactory> _ui;
    Inject<VehicleFactory> _vehicleFactory;

    EventPoints _corpsePoints;
    EventPoints _eventsQueue;
    std::vector<MapEventData> _data;
    std::vector<Handle<ClickableTrashView>> _clickableTrashViews;
    std::vector<PointView*> _trashEventSpawns;
    std::vector<Handle<OneTimeEvent>> _oneTimeEvents;
    /// The kinds of crash that are drawn, evenly.
    std::vector<OneTimeEvent::OneTimeEventType> _eventWeights;
    std::vector<Owned<LevelAdEvent>> _adEvents;
    bool _isInitLevelEvent = false;
    Handle<CollectionCorpsePorter> _collectionCorpsePorter;
    Handle<CollectionCarBehaviour> _collectionCarBehaviour;
};

} // namespace qa
