/*
 * Keeps the town's events going: it collects the level's points, starts incidents, crashes and
 * trash on timers, and hands waiting points to the hearses through one queue. The incident and
 * trash timers re-arm themselves after each run, while the crash draw pauses once a crash has
 * started and resumes when its card hides or the crash completes. OnLoadedLevel fills the lists
 * that the other methods read and OnDestroyLevel empties them. Saved records wait in _data until
 * the points can take them.
 */
#include "game/events/map/LevelEventsFactory.h"

#include <algorithm>
#include <utility>

#include "game/characters/vehicles/CarView.h"
#include "game/characters/vehicles/VehicleFactory.h"
#include "game/characters/vehicles/VisitorBusBehaviour.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/Random.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/balance/ProgressionRows.h"
#include "game/events/crashes/HelicopterCrashView.h"
#include "game/events/map/CollectionCarBehaviour.h"
#include "game/events/map/CollectionCorpsePorter.h"
#include "game/events/map/CorpsePointView.h"
#include "game/events/map/IEventOffers.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/world/LevelView.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/points/ClickableTrashView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

// Passed to Create once the tutorial is finished; until then TutorialSkin is passed, so a tutorial
// incident has a fixed look.
constexpr int AnySkin = -1;
constexpr int TutorialSkin = 0;

// Several points can share GenericId. They are the spots for incidents, and the only queue entries
// that count towards the limit on waiting corpses.
bool IsGeneric(const MapEventPointView* point) {
    return point->Id() == MapEventPointView::GenericId;
}

// A garage item counts as a hearse only from level 1 on and under the config name "CAR"; other
// items in the garage do not raise the limit.
bool IsBoughtHearse(const RoomItemView* item) {
    return item->Level() > 0 && item->Config().Name == "CAR";
}

} // namespace

// Hooks up the signals that work across levels. Nothing here touches a level, so it can run before
// one is loaded.
void LevelEventsFactory::Init() {
    Resolve<GameParamFactory>().GetParam<GameSystem>(GameParamType::Soft)->UpdatedEvent +=
        {this, &LevelEventsFactory::UpdateBadge};
    Resolve<MapPointsFactory>().OnNeedChangeData += {this, &LevelEventsFactory::ApplyPendingData};
    _initComponent->OnEnd += {this, &LevelEventsFactory::OnInitAfterLoading};
    _flags->OnFlagSet += {this, &LevelEventsFactory::OnFlagSet};
}

// The grave cleaner is added without asking for AdOffersOpened, unlike the two events of
// InitLevelAdEvents. StartOneTimeEvents reads the current level, so one has to exist by now.
void LevelEventsFactory::OnInitAfterLoading() {
    auto cleaner = MakeOwned<GraveCleanerEvent>();
    cleaner->Init();
    _adEvents.push_back(std::move(cleaner));
    StartOneTimeEvents();
}

// Ad events.

void LevelEventsFactory::OnFlagSet(GameFlag flag) {
    // If the flag is set before there is a level, nothing happens here, and OnLoadedLevel makes
    // the events later.
    if (flag == GameFlag::AdOffersOpened && _levels->CurrentLevel() != nullptr) {
        InitLevelAdEvents();
    }
}

void LevelEventsFactory::InitLevelAdEvents() {
    // Called both when the flag is set and when a level loads. _isInitLevelEvent lets only the
    // first successful call per level create the events, so neither offer appears twice.
    if (_isInitLevelEvent || !_flags->Has(GameFlag::AdOffersOpened)) {
        return;
    }
    _isInitLevelEvent = true;
    auto cash = MakeOwned<AdCashLevelEvent>();
    auto reaper = MakeOwned<ReaperLevelEvent>();
    cash->Init();
    reaper->Init();
    _adEvents.push_back(std::move(cash));
    _adEvents.push_back(std::move(reaper));
}

// Only the first event with that placement pays; a placement without an event does nothing.
void LevelEventsFactory::RunAdEvent(AdPlacement placement) {
    for (const Owned<LevelAdEvent>& event : _adEvents) {
        if (event->Placement == placement) {
            event->ClaimRewards();
            return;
        }
    }
}

bool LevelEventsFactory::HasWaitingAdEvents() const {
    return std::ranges::any_of(_adEvents, [](const Owned<LevelAdEvent>& event) {
        return dynamic_cast<const GraveCleanerEvent*>(event.get()) == nullptr &&
               event->State == LevelAdEvent::EventState::Spawned;
    });
}

// The ad events are tried first for a flag that was set before this level. The remaining steps
// collect the parts of the scene, inactive ones included, and then start the bus and the timers.
// Trash and incidents first come after one full period, not at once.
void LevelEventsFactory::OnLoadedLevel() {
    InitLevelAdEvents();
    const Node& level = _levels->CurrentLevel()->GetNode();
    _collectionCorpsePorter = level.FindInChildren<CollectionCorpsePorter>(Inactive::Include);
    for (MapEventPointView* point : level.FindAllInChildren<MapEventPointView>(Inactive::Include)) {
        // The order of the scene is kept, and it matters: AddTutorialEvent takes the first entry,
        // and incidents during the tutorial take the first generic one.
        _corpsePoints.emplace_back(point);
        point->OnBought += {this, &LevelEventsFactory::OnPointBought};
    }
    for (ClickableEventView* view : level.FindAllInChildren<ClickableEventView>(Inactive::Include)) {
        view->Init();
        if (auto* trash = dynamic_cast<ClickableTrashView*>(view)) {
            _clickableTrashViews.emplace_back(trash);
        }
    }
    for (PointView* point : level.FindAllInChildren<PointView>(Inactive::Include)) {
        if (point->Type() == MapPoints::Type::TrashSpawn) {
            _trashEventSpawns.push_back(point);
        }
    }
    _vehicleFactory->SpawnVehicle().AddBehaviour(MakeBehaviour<VisitorBusBehaviour>());
    InvokeSystem::StartInvoke({this, &LevelEventsFactory::SpawnClickableTrash},
                              _balance->DefaultBalance().ClickableTrashPeriod);
    ScheduleIncidentCheck();
}

// Drops everything that belongs to the level. The ad events get their Destroy call before the list
// releases them, and resetting _isInitLevelEvent lets the next level create its own. _data is left
// alone, so records that were not applied yet survive.
void LevelEventsFactory::OnDestroyLevel() {
    _collectionCorpsePorter = nullptr;
    _collectionCarBehaviour = nullptr;
    _eventsQueue.clear();
    _corpsePoints.clear();
    _clickableTrashViews.clear();
    _trashEventSpawns.clear();
    _oneTimeEvents.clear();
    for (const Owned<LevelAdEvent>& event : _adEvents) {
        event->Destroy();
    }
    _adEvents.clear();
    _isInitLevelEvent = false;
}

// The queue.

void LevelEventsFactory::AddEventToQueue(MapEventPointView& point) {
    // A point queued a second time keeps its one entry and its place, yet OnEventCreated is raised
    // either way.
    if (!IsQueued(point)) {
        _eventsQueue.emplace_back(&point);
    }
    OnEventCreated();
}

// Takes the first available point, which need not be the front one: with A unavailable and B
// available behind it, B is returned and A stays at the front. One corpse is taken from the
// point's capacity if it has one. Null means that nothing in the queue can be served now.
MapEventPointView* LevelEventsFactory::GetEventFromQueue() {
    const auto found = std::ranges::find_if(_eventsQueue, &MapEventPointView::IsAvailable);
    if (found == _eventsQueue.end()) {
        return nullptr;
    }
    // The pointer is read before erase, which invalidates the iterator.
    MapEventPointView* point = *found;
    _eventsQueue.erase(found);
    if (GameProgress* capacity = point->Capacity()) {
        capacity->Change(-1);
        capacity->Play();
    }
    OnEventTaken();
    // Closed until OnFreeEventPoint opens it again, so further entries of the same point are
    // passed over in the meantime.
    point->SetAvailable(false);
    return point;
}

void LevelEventsFactory::OnFreeEventPoint(IHearseStop& point) {
    // The hearses stop only at the points of the queue.
    static_cast<MapEventPointView&>(point).SetAvailable(true);
    // Entries may have been passed over while their point was closed, so the queue is announced
    // again although nothing was added.
    if (!_eventsQueue.empty()) {
        OnEventCreated();
    }
}

void LevelEventsFactory::AddTutorialEvent() {
    if (!_corpsePoints.empty()) {
        AddEventToQueue(*_corpsePoints.front());
    }
}

bool LevelEventsFactory::IsQueued(const MapEventPointView& point) const {
    return std::find(_eventsQueue.begin(), _eventsQueue.end(), &point) != _eventsQueue.end();
}

// Incidents.

CorpsePointView* LevelEventsFactory::InitIncident(bool force) {
    // The limit on waiting corpses holds even for a forced incident; force only lifts the tutorial
    // condition. One spot is picked per call, and if it is queued already or cannot create, the
    // call gives null without trying another.
    const bool tutorialFinished = _flags->Has(GameFlag::TutorialFinished);
    if (AreTooManyWaiting() || (!force && !tutorialFinished)) {
        return nullptr;
    }
    CorpsePointView* spot = PickIncidentSpot(tutorialFinished);
    if (spot == nullptr || IsQueued(*spot) || !spot->CanCreate()) {
        return nullptr;
    }
    const float delay = spot->Create(tutorialFinished ? AnySkin : TutorialSkin);
    // The spot joins the queue only after the delay that Create returned, so no hearse is sent
    // before then. The call is registered on the spot, not on this factory.
    InvokeSystem::StartInvoke({spot, [this, spot] { AddEventToQueue(*spot); }}, delay);
    return spot;
}

// Schedules the next check whether or not anybody died, so a full queue only skips a turn.
void LevelEventsFactory::CheckIncident() {
    InitIncident(false);
    ScheduleIncidentCheck();
}

void LevelEventsFactory::ScheduleIncidentCheck() {
    InvokeSystem::StartInvoke({this, &LevelEventsFactory::CheckIncident}, _balance->DefaultBalance().CorpseSpawnPeriod);
}

// Each bought hearse allows one more waiting corpse. With a CorpseCount of 3 and 2 hearses, 4
// waiting points give 2 and leave room, while 5 give 3 and block the next incident. The counts are
// signed, so more hearses than corpses simply gives a negative number.
bool LevelEventsFactory::AreTooManyWaiting() const {
    const auto waiting = std::ranges::count_if(_eventsQueue, IsGeneric);
    const auto hearses = std::ranges::count_if(_rooms->GetRoomItems(RoomType::Garage), IsBoughtHearse);
    return waiting - hearses >= _balance->DefaultBalance().CorpseCount;
}

// Null when there is no generic point, or when the one picked is not a CorpsePointView;
// InitIncident treats both as no incident.
CorpsePointView* LevelEventsFactory::PickIncidentSpot(bool atRandom) const {
    std::vector<MapEventPointView*> spots;
    std::ranges::copy_if(_corpsePoints, std::back_inserter(spots), IsGeneric);
    if (spots.empty()) {
        return nullptr;
    }
    return dynamic_cast<CorpsePointView*>(atRandom ? Random::RandomValue(spots) : spots.front());
}

// The points that are bought.

std::vector<MapEventPointView*> LevelEventsFactory::GetCorpsePoints() const {
    std::vector<MapEventPointView*> points;
    // Having a Config is what marks a point as one for sale; the others are left out, and so are
    // never saved by GetData.
    std::ranges::copy_if(_corpsePoints, std::back_inserter(points), &MapEventPointView::Config);
    return points;
}

// Reads Capacity without a check, so a point with a Config must have one. The same goes for Timer
// in GetData.
float LevelEventsFactory::GetCorpsesCount() const {
    float count = 0;
    for (const MapEventPointView* point : GetCorpsePoints()) {
        count += point->Capacity()->CurrentValue();
    }
    return count;
}

// Goes over the points of the whole level and leaves the decision to CanBuy, without the Config
// filter of GetCorpsePoints.
int LevelEventsFactory::GetAvailablePoints() const {
    const auto isOnOffer = [](const MapEventPointView* point) { return !point->IsBought() && point->CanBuy(); };
    return static_cast<int>(std::ranges::count_if(_corpsePoints, isOnOffer));
}

// Saves how often each point stands in the queue, not its position there. A point queued once with
// an idle timer is stored with a count of 1 and 0 seconds.
std::vector<MapEventData> LevelEventsFactory::GetData() const {
    std::vector<MapEventData> records;
    for (const MapEventPointView* point : GetCorpsePoints()) {
        const GameProgress& timer = *point->Timer();
        records.push_back({point->Id(), point->IsBought(),
                           static_cast<int>(std::count(_eventsQueue.begin(), _eventsQueue.end(), point)),
                           timer.IsActive() ? SavedBuildingSeconds(timer.CurrentValue()) : 0});
    }
    return records;
}

// The records are moved out of _data before they are applied, so a second signal without a new
// LoadFromData changes nothing. A record whose id matches no point is dropped.
void LevelEventsFactory::ApplyPendingData() {
    const std::vector<MapEventPointView*> points = GetCorpsePoints();
    for (const MapEventData& record : std::exchange(_data, {})) {
        if (const auto found = std::ranges::find(points, record.Id, &MapEventPointView::Id); found != points.end()) {
            (*found)->LoadFromSave(record);
        }
    }
}

// Crashes.

void LevelEventsFactory::StartOneTimeEvents() {
    // Filled once and kept across levels; each kind stands in it once, which makes the draw even.
    if (_eventWeights.empty()) {
        _eventWeights = {OneTimeEvent::OneTimeEventType::HelicopterCrash, OneTimeEvent::OneTimeEventType::CarCrash};
    }
    _oneTimeEvents.clear();
    for (OneTimeEvent* event : _levels->CurrentLevel()->GetNode().FindAllInChildren<OneTimeEvent>(Inactive::Include)) {
        _oneTimeEvents.emplace_back(event);
    }
    // Before the tutorial ends the draw waits for the crashes to open.
    if (_flags->Has(GameFlag::OneTimeEventsOpened) || !_flags->Has(GameFlag::TutorialFinished)) {
        // A finished tutorial with the crashes still closed is the one combination that schedules
        // nothing here. Before that, PlayOneTimeEvent keeps putting itself off by a period until
        // the flag is set.
        ScheduleOneTimeEvent();
    }
}

// The pending draw is cancelled first, so there is at most one at a time. When both the card and
// the crash ask for the next draw, the later call starts the period afresh.
void LevelEventsFactory::ScheduleOneTimeEvent() {
    InvokeSystem::CancelInvoke({this, &LevelEventsFactory::PlayOneTimeEvent}, true);
    InvokeSystem::StartInvoke({this, &LevelEventsFactory::PlayOneTimeEvent},
                              _balance->DefaultBalance().OneTimeEventPeriod);
}

// Starts a crash of the drawn kind if the level has one that is idle. After a start nothing is
// scheduled here; OnOfferHided or OnCompleteEvent does that. If the flag is unset, the kind is
// missing or its crash is already running, the draw is repeated after another period, with no
// second try at once.
void LevelEventsFactory::PlayOneTimeEvent() {
    InvokeSystem::CancelInvoke({this, &LevelEventsFactory::PlayOneTimeEvent}, true);
    if (_flags->Has(GameFlag::OneTimeEventsOpened)) {
        const OneTimeEvent::OneTimeEventType type = Random::RandomValue(_eventWeights);
        if (type == OneTimeEvent::OneTimeEventType::None) {
            return;
        }
        // Only the first crash of the kind is considered, and handles whose view has gone are
        // passed over.
        const auto found = std::ranges::find_if(_oneTimeEvents, [&](const Handle<OneTimeEvent>& event) {
            return event != nullptr && event->EventType() == type;
        });
        if (found != _oneTimeEvents.end() && (*found)->State() == OneTimeEvent::EventState::None) {
            (*found)->StartEvent();
            WatchOneTimeEvent(**found);
            return;
        }
    }
    ScheduleOneTimeEvent();
}

void LevelEventsFactory::WatchOneTimeEvent(OneTimeEvent& event) {
    event.OnStartedWaiting += {this, &LevelEventsFactory::OnStartedWaiting};
    event.OnCompleteEvent += {this, &LevelEventsFactory::OnCompleteEvent};
}

// Skips the draw, the flag and the state check of PlayOneTimeEvent, but watches the event in the
// same way, so its card and its end are handled as usual.
HelicopterCrashView* LevelEventsFactory::InitTutorialCrashEvent() {
    for (OneTimeEvent* event : _oneTimeEvents) {
        if (event != nullptr && event->EventType() == OneTimeEvent::OneTimeEventType::HelicopterCrash) {
            event->StartEvent();
            WatchOneTimeEvent(*event);
            return dynamic_cast<HelicopterCrashView*>(event);
        }
    }
    return nullptr;
}

void LevelEventsFactory::OnStartedWaiting(MapEventPointView& point) {
    // Removed on the first signal, so one start brings at most one card.
    point.OnStartedWaiting -= {this, &LevelEventsFactory::OnStartedWaiting};
    auto* event = dynamic_cast<OneTimeEvent*>(&point);
    if (event == nullptr) {
        return;
    }
    ICrashOfferCard* card = Resolve<IEventOffers>().PlayOneTimeOffer(*event, false);
    if (card == nullptr) {
        // Nothing could call the hearses, nor let the next crash come: it is cleared away at once.
        event->EndEvent();
        return;
    }
    card->OnOfferClicked += {this, &LevelEventsFactory::OnOfferClicked};
    card->OnOfferHided += {this, &LevelEventsFactory::OnOfferHided};
}

// Both handlers come off because the card may be handed out again for another crash. It also means
// that a tapped card no longer schedules the next draw when it hides; OnCompleteEvent does so
// instead.
void LevelEventsFactory::OnOfferClicked(ICrashOfferCard& offer) {
    offer.OnOfferClicked -= {this, &LevelEventsFactory::OnOfferClicked};
    offer.OnOfferHided -= {this, &LevelEventsFactory::OnOfferHided};
    OneTimeEvent* event = offer.EventPoint();
    if (event == nullptr) {
        return;
    }
    // The crash goes ahead of everything, once for each corpse that lies there.
    _eventsQueue.insert(_eventsQueue.begin(), event->CorpseCount(), Handle<MapEventPointView>(event));
    _camera->Focus(event->CarTargetPoint().GetNode().Position(), 1, Ease::InOutSine, false, true);
    // Raised once for the whole batch. The entries are inserted directly because AddEventToQueue
    // would keep only one per point.
    OnEventCreated();
}

// Reached only for a card that hides without a tap, which is then the moment to schedule the next
// draw.
void LevelEventsFactory::OnOfferHided(ICrashOfferCard& offer) {
    offer.OnOfferClicked -= {this, &LevelEventsFactory::OnOfferClicked};
    offer.OnOfferHided -= {this, &LevelEventsFactory::OnOfferHided};
    ScheduleOneTimeEvent();
}

// Both handlers are removed, since a crash may end before it ever started waiting, and the next
// start subscribes them anew.
void LevelEventsFactory::OnCompleteEvent(MapEventPointView& point) {
    point.OnCompleteEvent -= {this, &LevelEventsFactory::OnCompleteEvent};
    point.OnStartedWaiting -= {this, &LevelEventsFactory::OnStartedWaiting};
    // The crash is over, so are any of its entries that still wait.
    std::erase(_eventsQueue, &point);
    ScheduleOneTimeEvent();
}

// Trash.

void LevelEventsFactory::SpawnClickableTrash() {
    // A level without clickable trash gives null here, and the timer still goes on.
    if (ClickableTrashView* trash = Random::RandomValue(_clickableTrashViews)) {
        trash->Spawn(_trashEventSpawns);
    }
    InvokeSystem::StartInvoke({this, &LevelEventsFactory::SpawnClickableTrash},
                              _balance->DefaultBalance().ClickableTrashPeriod);
}

ClickableTrashView* LevelEventsFactory::GetClickableTrash() const {
    std::vector<ClickableTrashView*> shown;
    for (ClickableTrashView* trash : _clickableTrashViews) {
        // Trash counts as shown while its node is active; handles whose view has gone are skipped.
        if (trash != nullptr && trash->GetNode().IsActive()) {
            shown.push_back(trash);
        }
    }
    return Random::RandomValue(shown);
}

// The delivery of a collection item.

void LevelEventsFactory::RunCollectionAddEvent(const CollectionItemConfig& config) {
    if (_collectionCorpsePorter == nullptr) {
        return;
    }
    CarView& car = _vehicleFactory->SpawnVehicle();
    // An earlier car may still be on its way. Its listeners are cleared so that its arrival does
    // not set off the porters and the camera for the new item.
    if (_collectionCarBehaviour != nullptr) {
        _collectionCarBehaviour->OnCorpseDelivered.Clear();
    }
    const auto behaviour = MakeBehaviour<CollectionCarBehaviour>();
    _collectionCarBehaviour = behaviour.get();
    car.AddBehaviour(behaviour);
    _collectionCorpsePorter->SetParams(config);

    const auto point = std::ranges::find(_corpsePoints, config.PlaceId, &MapEventPointView::Id);
    // The camera follows the point's own character only when the item's place is a BuyCorpsePoint,
    // the point exists and it has somebody to follow. In every other case it follows the car, and
    // the behaviour is given no point.
    Node* followed = point != _corpsePoints.end() ? (*point)->CameraFollowTarget() : nullptr;
    if (config.Place == CollectionPlace::BuyCorpsePoint && followed != nullptr) {
        behaviour->SetParams(**point);
    } else {
        followed = &car.GetNode();
    }
    // The show starts where the item is, not at the end of a long glide across the map.
    _camera->MoveTo(followed->Position());
    _camera->FollowObject(*followed, true);
    behaviour->OnCorpseDelivered += {this, &LevelEventsFactory::OnCollectionCarArrived};
    // Closes the circle: the car's arrival sets the porters to work, and their Complete sends the
    // car away.
    _collectionCorpsePorter->Complete += {behaviour.get(), &CollectionCarBehaviour::MoveAway};
}

// The porters are told first and in any case; the camera takes car and porters together only while
// the car is still there.
void LevelEventsFactory::OnCollectionCarArrived() {
    _collectionCorpsePorter->OnCarArrived();
    if (_collectionCarBehaviour != nullptr && _collectionCarBehaviour->Car != nullptr) {
        _camera->SetSubTarget(_collectionCarBehaviour->Car->GetNode(), _collectionCorpsePorter->GetNode());
    }
}

// Runs on each change of the Soft parameter, since what the player can afford may change with it.
void LevelEventsFactory::UpdateBadge() {
    _ui->UpdateBadges(BadgeNotificationType::CorpsePoint);
}

} // namespace qa
