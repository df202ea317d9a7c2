/*
 * The cemetery's share of `MapPointsFactory`: it picks, counts and clears graves by their state.
 * Everything here but the last two methods reads `_gravePoints`, which `OnLevelLoaded` fills in
 * scene order, so those answer with null or zero before a level is loaded. A search that fails can
 * leave a callback in the same queue that the rooms use.
 */
#include <algorithm>

#include "game/data/Random.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

using State = GravePointView::State;

// One pass for the smallest `GraveCares`. The comparison is strict, so the earlier grave wins a
// tie: with cares of 2, 1 and 1 the second is chosen.
GravePointView* MapPointsFactory::GetGravePlace(State state, bool takeSeat,
                                                const QueueElement::QueueEvent& onAvailablePoint,
                                                std::span<const Handle<GravePointView>> excludeGraves) {
    GravePointView* best = nullptr;
    for (GravePointView* grave : _gravePoints) {
        const auto isThis = [grave](const GravePointView* other) { return other == grave; };
        if (grave->IsAvailableWhen(state) && std::ranges::none_of(excludeGraves, isThis) &&
            (best == nullptr || grave->GraveCares < best->GraveCares)) {
            best = grave;
        }
    }
    // The wait covers all the cemetery's corpse places, excluded graves and other states among
    // them, so the callback only means that something became free. The caller has to search again
    // with its own conditions.
    if (best == nullptr && onAvailablePoint) {
        Enqueue(onAvailablePoint, RoomType::Cemetery);
    } else if (best != nullptr && takeSeat) {
        best->SetAvailable(false);
    }
    return best;
}

GravePointView* MapPointsFactory::GetGravePlace() const {
    const auto found = std::ranges::find_if(
        _gravePoints, [](const GravePointView* grave) { return grave->IsAvailableWhen(State::Wait); });
    return found != _gravePoints.end() ? found->Get() : nullptr;
}

GravePointView* MapPointsFactory::GetGravePlaceInItem(int id) const {
    const auto found = std::ranges::find_if(_gravePoints, [id](const GravePointView* grave) {
        return grave->IsAvailableWhen(State::Wait) && grave->Item()->Id() == id;
    });
    return found != _gravePoints.end() ? found->Get() : nullptr;
}

int MapPointsFactory::GetAvailableGravesCount(State state) const {
    return static_cast<int>(std::ranges::count_if(
        _gravePoints, [state](const GravePointView* grave) { return grave->CurrentState() == state; }));
}

// Counts graves in any state but `Wait`, if their item is bought. A grave that has no item yet is
// passed over before its item is read.
int MapPointsFactory::GetNoEmptyGraves() const {
    return static_cast<int>(std::ranges::count_if(_gravePoints, [](const GravePointView* grave) {
        return grave->CurrentState() != State::Wait && grave->Item() != nullptr && grave->Item()->IsBought();
    }));
}

// The first grave in scene order, whatever its state, so moving graves about in the level can
// change which one the tutorial uses.
GravePointView* MapPointsFactory::GetTutorialGrave() const {
    return _gravePoints.empty() ? nullptr : _gravePoints.front().Get();
}

void MapPointsFactory::ClearAllGraves() {
    for (GravePointView* grave : _gravePoints) {
        // The two tests differ: a grave in `Reset` is cleared even if someone has taken it, but
        // one in `ReadyToWork` only while it is still available.
        if (grave->CurrentState() == State::Reset || grave->IsAvailableWhen(State::ReadyToWork)) {
            grave->Clear();
        }
    }
}

// Wider than `_gravePoints`, as it goes by type and room and so keeps the places that are not a
// `GravePointView`.
std::vector<PointView*> MapPointsFactory::GetCemeteryCorpsePlaces() const {
    return GetAllPoints(MapPoints::Type::CorpsePlace, RoomType::Cemetery, false);
}

PointView* MapPointsFactory::GetRandomCemeteryIdleWalkPoint() const {
    return Random::RandomValue(GetAllPoints(MapPoints::Type::IdleWalk, RoomType::Cemetery, false));
}

} // namespace qa
