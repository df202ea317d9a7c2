/*
 * Indexes a level's points by type, answers lookups over them, and keeps the waits of those who
 * found nothing free. `OnLevelLoaded` fills the lists that the lookups read, and `OnDestroyLevel`
 * empties them again. Most lookups end in `FirstOf`, so where several points fit, the first in
 * scene order wins. When a seeker must wait, a `QueueElement` listens to the points in question
 * and hands itself to `RemoveQueue` once its wait is over. A seat is taken and freed through
 * `SetAvailable`, whose event is what wakes those elements.
 */
#include "game/world/points/MapPointsFactory.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/data/Random.h"
#include "game/world/LevelView.h"
#include "game/world/points/IPointUser.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

namespace {

using Type = MapPoints::Type;

// The loose match: `None` lets a point of any room pass. The lookups that promise "exactly that
// room" compare the rooms themselves instead.
bool IsIn(const PointView& point, RoomType room) {
    return room == RoomType::None || point.RoomType() == room;
}

// Null passes straight through, so a lookup that failed can be wrapped in this without a check.
PointView* Take(PointView* point, bool takeSeat) {
    if (point != nullptr && takeSeat) {
        point->SetAvailable(false);
    }
    return point;
}

// Null entries are skipped because the lists hold handles, and a point may go before its list
// does. The type is checked here even for a list from `_byType`, since a caller's span or a room's
// own list can mix types.
template <class Points, class Predicate>
PointView* FirstOf(const Points& points, Type type, Predicate predicate) {
    for (PointView* point : points) {
        if (point != nullptr && point->Type() == type && predicate(*point)) {
            return point;
        }
    }
    return nullptr;
}

auto FreeFor(CharacterType characterType) {
    return [characterType](const PointView& point) { return point.Serves(characterType) && point.IsAvailable(); };
}

} // namespace

MapPointsFactory::MapPointsFactory() {
    Resolve<SaveLevelLoaderComponent>().OnSaveLevelLoaded += {this, &MapPointsFactory::SaveLevelLoaded};
}

void MapPointsFactory::OnLevelLoaded() {
    // Points on inactive nodes are indexed too, so they can be found once their node is switched
    // on; until then `IsAvailable` turns them down.
    const auto points = _levels->CurrentLevel()->GetNode().FindAllInChildren<PointView>(Inactive::Include);
    _all.assign(points.begin(), points.end());
    for (PointView* point : points) {
        _byType[point->Type()].emplace_back(point);
    }
    // A second pass, so that the index is complete before the first `Init` runs and a point that
    // looks up others there would find them all.
    for (PointView* point : points) {
        point->Init();
    }
    // Other things can be a `CorpsePlace` of the cemetery as well, so only those that really are
    // graves go into `_gravePoints`.
    for (PointView* point : GetAllPoints(Type::CorpsePlace, CharacterType::Default, RoomType::Cemetery, false)) {
        if (auto* grave = dynamic_cast<GravePointView*>(point)) {
            _gravePoints.emplace_back(grave);
        }
    }
}

// Relies on `_all`, so `OnLevelLoaded` must have run before the save arrives. The event comes
// last: its listeners then see every point with its saved state.
void MapPointsFactory::SaveLevelLoaded() {
    for (PointView* point : _all) {
        point->SaveLevelInit();
    }
    OnNeedChangeData();
}

void MapPointsFactory::OnDestroyLevel() {
    // The waits go first: an element stops listening when it is destroyed, so nothing that happens
    // to the points below can wake a character of the level that is ending.
    _queueElements.clear();
    for (PointView* point : _all) {
        // One that was being carried has gone with its carrier.
        if (point != nullptr) {
            point->OnDestroyLevel();
        }
    }
    _all.clear();
    _byType.clear();
    _gravePoints.clear();
}

template <class Predicate>
PointView* MapPointsFactory::FindFirst(Type type, PointSpan points, Predicate predicate) const {
    // An empty span stands for the whole level. A caller that filters a list of its own must
    // therefore handle an empty result itself, or the search widens to every room.
    if (!points.empty()) {
        return FirstOf(points, type, predicate);
    }
    const auto ofType = _byType.find(type);
    return ofType != _byType.end() ? FirstOf(ofType->second, type, predicate) : nullptr;
}

// Borrows the walk of `FindFirst`: the lambda collects what fits and then always answers false, so
// the search never stops early and its own result is null.
template <class Predicate>
std::vector<PointView*> MapPointsFactory::FindAll(Type type, PointSpan points, Predicate predicate) const {
    std::vector<PointView*> found;
    FindFirst(type, points, [&](PointView& point) {
        if (predicate(point)) {
            found.push_back(&point);
        }
        return false;
    });
    return found;
}

std::vector<PointView*> MapPointsFactory::GetAllPoints(Type type, RoomType room, bool availableOnly,
                                                       PointSpan points) const {
    return FindAll(type, points, [=](const PointView& point) {
        return IsIn(point, room) && (!availableOnly || point.IsAvailable());
    });
}

std::vector<PointView*> MapPointsFactory::GetAllPoints(Type type, CharacterType characterType, RoomType room,
                                                       bool availableOnly) const {
    std::vector<PointView*> points = GetAllPoints(type, room, availableOnly);
    // Room and availability are settled by the other overload; what is left is to drop the points
    // that do not serve every requested bit.
    std::erase_if(points, [characterType](const PointView* point) { return !point->Serves(characterType); });
    return points;
}

PointView* MapPointsFactory::GetPoint(Type type, RoomType room, bool takeSeat, PointSpan points) {
    // `None` is no wildcard here: it matches only points whose own room is `None`.
    const auto fits = [room](const PointView& point) { return point.RoomType() == room && point.IsAvailable(); };
    return Take(FindFirst(type, points, fits), takeSeat);
}

PointView* MapPointsFactory::GetPoint(Type type, CharacterType characterType, RoomType room, bool takeSeat,
                                      PointSpan points) {
    const auto fits = [=](const PointView& point) { return IsIn(point, room) && FreeFor(characterType)(point); };
    return Take(FindFirst(type, points, fits), takeSeat);
}

PointView* MapPointsFactory::GetAnyPoint(Type type, PointSpan points) const {
    return FindFirst(type, points, [](const PointView& /*point*/) { return true; });
}

PointView* MapPointsFactory::GetAnyPoint(Type type, RoomType room, PointSpan points) const {
    return FindFirst(type, points, [room](const PointView& point) { return point.RoomType() == room; });
}

PointView* MapPointsFactory::GetRandomPoint(Type type, RoomType room) const {
    return Random::RandomValue(GetAllPoints(type, room, true));
}

PointView* MapPointsFactory::GetRandomPoint(PointSpan points, Type type) const {
    return Random::RandomValue(GetAllPoints(type, RoomType::None, true, points));
}

Node* MapPointsFactory::GetFocusPoint(RoomType roomType, bool tutorial) const {
    const auto inRoom = [roomType](const PointView& point) { return IsIn(point, roomType); };
    // A room without a tutorial focus of its own falls back on the ordinary one, so null means
    // that it has neither.
    const PointView* point = tutorial ? FindFirst(Type::TutorialCameraFocus, {}, inRoom) : nullptr;
    if (point == nullptr) {
        point = FindFirst(Type::CameraFocus, {}, inRoom);
    }
    return point != nullptr ? &point->GetNode() : nullptr;
}

// This can wake a waiting character through `OnAvailable`, so the point may already be taken again
// when the call returns.
void MapPointsFactory::FreePoint(PointView* point) {
    if (point != nullptr) {
        point->SetAvailable(true);
    }
}

bool MapPointsFactory::IsFreeRoomPoint(const RoomView& room) const {
    return FindInRoom(room, Type::WorkPlace, CharacterType::Default) != nullptr;
}

// A room that lists no points of its own is searched for across the whole level, and then the
// point found may belong to any room.
PointView* MapPointsFactory::FindInRoom(const RoomView& room, Type type, CharacterType characterType) const {
    return room.AllPoints().empty() ? FindFirst(type, {}, FreeFor(characterType))
                                    : FirstOf(room.AllPoints(), type, FreeFor(characterType));
}

// Serves both newcomers and those already waiting. A free work place ends the matter; otherwise a
// newcomer is queued, and one that is already queued for this room moves to another waiting place.
// The result may thus be a `WorkPlace`, a `Queue` point or null, and the caller has to tell them
// apart by type. The target room is set in every case.
PointView* MapPointsFactory::GetRoomPoint(IPointUser& character, RoomView& room, bool takeSeat) {
    const CharacterType characterType = character.CharacterType();
    character.SetTargetRoom(&room);
    if (PointView* workPlace = FindInRoom(room, Type::WorkPlace, characterType)) {
        // Only a real taking ends the wait. A mere question, with `takeSeat` false, must leave the
        // character queued, or nothing would call it when a place is freed later.
        if (takeSeat) {
            RemoveFromQueue(character);
        }
        return Take(workPlace, takeSeat);
    }

    PointView* waitingPlace = Take(FindInRoom(room, Type::Queue, characterType), takeSeat);
    // A place in another room's queue would never bring it into this one.
    std::erase_if(_queueElements, [&](const Owned<QueueElement>& element) {
        return element->SameCharacter(character) && element->RoomType() != room.Type();
    });
    // Asked after the purge above, so a character that was queued only for another room counts as
    // a newcomer here. A newcomer gets its waiting place back without its target point being
    // touched.
    if (NeedQueue(character)) {
        ReportQueue(room.Type());
        // Occupied work places are included on purpose: they are the ones whose release the
        // character is waiting for.
        Enqueue(character, room.Type(), GetAllPoints(Type::WorkPlace, characterType, room.Type(), false));
        return waitingPlace;
    }
    // Its target may still be a work place that it has left, and that someone else has taken since.
    if (PointView* previous = character.TargetPoint(); previous != nullptr && previous->Type() == Type::Queue) {
        // Moving up: a character on waiting place 3 that has just been given place 2 hands 3 back
        // here, and its target becomes 2. Without this, place 3 would stay taken with nobody on
        // it.
        FreePoint(previous);
    }
    character.SetTargetPoint(waitingPlace);
    return waitingPlace;
}

void MapPointsFactory::ReportQueue(RoomType room) const {
    if (room == RoomType::Cemetery) {
        return;
    }
    // Abandoned waits stay in the list until the next `AddToQueue`, so they are left out here:
    // three entries for the room with one abandoned are reported as 2.
    const auto waiting = std::ranges::count_if(_queueElements, [room](const Owned<QueueElement>& element) {
        return element->RoomType() == room && !element->IsAbandoned();
    });
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::RoomQueueFill,
                                 {static_cast<int>(room), static_cast<int>(waiting)});
}

PointView* MapPointsFactory::GetOrderCorpsePlace(IPointUser& character, RoomType roomType) {
    // Asks for all slots, available or not, because a finished order must be found whatever its
    // availability, and because the wait below has to listen to the occupied ones.
    const std::vector<PointView*> slots = GetAllPoints(Type::RoomCycle, roomType, false);
    for (PointView* point : slots) {
        if (point->IsFull()) {
            return point;
        }
    }
    PointView* slot = GetPoint(Type::RoomCycle, roomType, true);
    if (slot == nullptr) {
        // Ends any earlier wait first, so that asking again and again leaves the character with
        // one entry rather than several that would each call it.
        RemoveFromQueue(character);
        Enqueue(character, roomType, slots);
    }
    return slot;
}

// Null means that the answer comes later. The callback names no point and reserves none, so
// whoever is called has to ask again, and may find the storage gone.
PointView* MapPointsFactory::GetStoragePoint(const QueueElement::QueueEvent& onAvailablePoint, RoomType roomType) {
    PointView* storage = GetPoint(Type::CorpsePlace, roomType, true);
    if (storage == nullptr) {
        Enqueue(onAvailablePoint, roomType);
    }
    return storage;
}

// Waits made with a callback belong to no character, so they never match here or in
// `RemoveFromQueue`.
bool MapPointsFactory::NeedQueue(const IPointUser& character) const {
    return std::ranges::none_of(_queueElements,
                                [&](const Owned<QueueElement>& element) { return element->SameCharacter(character); });
}

void MapPointsFactory::RemoveFromQueue(const IPointUser& character) {
    std::erase_if(_queueElements,
                  [&](const Owned<QueueElement>& element) { return element->SameCharacter(character); });
}

// The element cannot remove itself from a list that it does not know, so it is given `RemoveQueue`
// to call when its wait is over.
void MapPointsFactory::Enqueue(IPointUser& character, RoomType room, const std::vector<PointView*>& points) {
    AddToQueue(MakeOwned<QueueElement>(character, QueueElement::QueueEvent{this, &MapPointsFactory::RemoveQueue}, room,
                                       points));
}

void MapPointsFactory::Enqueue(const QueueElement::QueueEvent& onAvailablePoint, RoomType room) {
    AddToQueue(MakeOwned<QueueElement>(onAvailablePoint, QueueElement::QueueEvent{this, &MapPointsFactory::RemoveQueue},
                                       room, GetAllPoints(Type::CorpsePlace, room, false)));
}

void MapPointsFactory::AddToQueue(Owned<QueueElement> element) {
    // The arrival of a new wait is when abandoned ones are swept out, which keeps them from piling
    // up.
    std::erase_if(_queueElements, [](const Owned<QueueElement>& other) { return other->IsAbandoned(); });
    _queueElements.push_back(std::move(element));
}

// Compares addresses, since several waits can share a room and a wait with a callback has no
// character to be told by.
void MapPointsFactory::RemoveQueue(QueueElement& element) {
    std::erase_if(_queueElements, [&](const Owned<QueueElement>& other) { return other.get() == &element; });
}

} // namespace qa
