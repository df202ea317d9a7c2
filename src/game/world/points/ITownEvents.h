#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Handle.h"

namespace qa {

class CarView;
class ClickableTrashView;
class MapEventPointView;
class PointView;

/// A point in town that waits for a hearse: the hearse stops by it, and is loaded there.
class IHearseStop {
public:
    virtual ~IHearseStop() = default;

    /// Where the hearse stops.
    virtual PointView& CarTargetPoint() = 0;
    /// Plays the loading scene, which ends with `OnCompleteAnimation`, perhaps before this call returns.
    virtual void OnCarArrived(CarView& car) = 0;

    Event<MapEventPointView&> OnCompleteAnimation;
};

/// What the funeral home's phone, its hearses and its cleaners ask of what happens in town: the points that wait for a
/// hearse, and the trash that lies about.
class ITownEvents {
public:
    using EventPoints = std::vector<Handle<MapEventPointView>>;

    virtual ~ITownEvents() = default;

    /// The points that wait for a hearse, the longest waiting first.
    virtual const EventPoints& EventsQueue() const = 0;
    /// Takes a corpse of the first waiting point that no hearse is at, and that point with it. Null when there is none.
    virtual IHearseStop* GetEventFromQueue() = 0;
    /// The hearse has left the point.
    virtual void OnFreeEventPoint(IHearseStop& point) = 0;
    /// Any pile of trash that lies on the map; null when there is none.
    virtual ClickableTrashView* GetClickableTrash() const = 0;

    /// There may be work for a hearse.
    Event<> OnEventCreated;
    Event<> OnEventTaken;
};

} // namespace qa
