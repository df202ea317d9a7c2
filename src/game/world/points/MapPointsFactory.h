#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/world/points/GravePointView.h"
#include "game/world/points/QueueElement.h"

namespace qa {

class AppEventProvider;
class LevelSystem;
class RoomView;

/// The map points of the current level, in the order of the scene, and the queues of those who wait for one.
///
/// A lookup that finds nothing gives null. As a room, `None` means any, unless a lookup says "exactly". `takeSeat`
/// takes the point that is found, and then the caller must free it. An empty `points` means the whole level.
class MapPointsFactory : public Object {
public:
    using PointSpan = std::span<PointView* const>;

    MapPointsFactory();

    void OnLevelLoaded();
    void OnDestroyLevel();

    // Lookups.

    std::vector<PointView*> GetAllPoints(MapPoints::Type type, RoomType room, bool availableOnly,
                                         PointSpan points = {}) const;
    std::vector<PointView*> GetAllPoints(MapPoints::Type type, CharacterType characterType, RoomType room,
                                         bool availableOnly) const;
    /// The first that is available in exactly that room.
    PointView* GetPoint(MapPoints::Type type, RoomType room, bool takeSeat, PointSpan points = {});
    /// The first that is available and serves such a character.
    PointView* GetPoint(MapPoints::Type type, CharacterType characterType, RoomType room, bool takeSeat,
                        PointSpan points = {});
    /// The first, available or not; in the second form, in exactly that room.
    PointView* GetAnyPoint(MapPoints::Type type, PointSpan points = {}) const;
    PointView* GetAnyPoint(MapPoints::Type type, RoomType room, PointSpan points = {}) const;
    /// Any of those that are available.
    PointView* GetRandomPoint(MapPoints::Type type, RoomType room = RoomType::None) const;
    PointView* GetRandomPoint(PointSpan points, MapPoints::Type type) const;
    /// Where the camera looks to show a room.
    Node* GetFocusPoint(RoomType roomType, bool tutorial = false) const;
    /// Does nothing for null.
    static void FreePoint(PointView* point);

    // Places that can be queued for.

    /// The room has a free work place for staff.
    bool IsFreeRoomPoint(const RoomView& room) const;
    /// A work place of the room; failing that the character is queued, and gets a waiting place if one is free.
    PointView* GetRoomPoint(IPointUser& character, RoomView& room, bool takeSeat);
    /// An order slot that is full; else a free one, taken; else the character is queued.
    PointView* GetOrderCorpsePlace(IPointUser& character, RoomType roomType);
    /// A free storage of the room, taken; else `onAvailablePoint` is called once when one becomes free.
    PointView* GetStoragePoint(const QueueElement::QueueEvent& onAvailablePoint, RoomType roomType);

    /// It is in no queue.
    bool NeedQueue(const IPointUser& character) const;
    void RemoveFromQueue(const IPointUser& character);
    int QueueLength() const { return static_cast<int>(_queueElements.size()); }

    // The cemetery, which has a source file of its own.

    /// Of the graves that are available in that state, the least tended. When there is none, `onAvailablePoint`, if
    /// given, is called once when any grave next becomes available.
    GravePointView* GetGravePlace(GravePointView::State state, bool takeSeat,
                                  const QueueElement::QueueEvent& onAvailablePoint = nullptr,
                                  std::span<const Handle<GravePointView>> excludeGraves = {});
    /// The first that can take a coffin: of all, or of one plot.
    GravePointView* GetGravePlace() const;
    GravePointView* GetGravePlaceInItem(int id) const;
    /// How many are in that state, available or not.
    int GetAvailableGravesCount(GravePointView::State state) const;
    int GetNoEmptyGraves() const;
    GravePointView* GetTutorialGrave() const;
    /// Ends every reset, and buries every coffin that no digger has taken on.
    void ClearAllGraves();
    /// The graves and the monuments.
    std::vector<PointView*> GetCemeteryCorpsePlaces() const;
    /// Available or not.
    PointView* GetRandomCemeteryIdleWalkPoint() const;

    /// A coffin has been laid, or a reset has ended.
    Event<> GraveChangedEvent;
    /// The level's save has reached the points.
    Event<> OnNeedChangeData;

private:
    template <class Predicate>
    PointView* FindFirst(MapPoints::Type type, PointSpan points, Predicate predicate) const;
    template <class Predicate>
    std::vector<PointView*> FindAll(MapPoints::Type type, PointSpan points, Predicate predicate) const;
    /// The first of the room's own that is available and serves such a character.
    PointView* FindInRoom(const RoomView& room, MapPoints::Type type, CharacterType characterType) const;
    void SaveLevelLoaded();

    void Enqueue(IPointUser& character, RoomType room, const std::vector<PointView*>& points);
    void Enqueue(const QueueElement::QueueEvent& onAvailablePoint, RoomType room);
    void AddToQueue(Owned<QueueElement> element);
    void ReportQueue(RoomType room) const;
    void RemoveQueue(QueueElement& element);

    Inject<AppEventProvider> _eventProvider;
    Inject<LevelSystem> _levels;
    std::vector<Handle<PointView>> _all;
    std::unordered_map<MapPoints::Type, std::vector<Handle<PointView>>> _byType;
    std::vector<Handle<GravePointView>> _gravePoints;
    std::vector<Owned<QueueElement>> _queueElements;
};

} // namespace qa
