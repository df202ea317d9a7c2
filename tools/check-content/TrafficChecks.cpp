/*
 * Checks that a level has the map points and vehicles that its traffic and map events use.
 * CheckTraffic runs three independent parts: streets and bus, the hearse of each driver's work
 * place, and the map event points. They search the level's nodes with inactive ones included, and
 * note each gap at the component where it was found.
 */
#include "check-content/TrafficChecks.h"

#include <algorithm>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/characters/points/VisitorPoints.h"
#include "game/characters/points/WorkPoints.h"
#include "game/characters/vehicles/CarView.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/events/map/CorpsePointView.h"
#include "game/world/LevelView.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

namespace {

using Kind = MapPoints::Type;

// Gives the components of type T under `top`, inactive ones included, in the order in which the
// search finds them.
template <class T>
std::vector<T*> AllBelow(const Component& top) {
    return top.GetNode().FindAllInChildren<T>(Inactive::Include);
}

/// Points of that kind on or below `top`.
void Require(const Component& top, int count, Kind kind, Mistakes& mistakes) {
    // More points than asked for are fine, and a count of 0 passes even when there are none.
    if (std::ranges::count(AllBelow<PointView>(top), kind, &PointView::Type) < count) {
        mistakes.Add(top.Source(), fmt::format("needs {} of kind {}", count, EnumName(kind)));
    }
}

void CheckStreets(const LevelView& level, Mistakes& mistakes) {
    // Spawn points are needed only when the level has background traffic of that sort, and then
    // there must be two.
    Require(level, level.BackgroundCars() > 0 ? 2 : 0, Kind::CarSpawn, mistakes);
    Require(level, level.BackgroundCharacters() > 0 ? 2 : 0, Kind::CharacterSpawn, mistakes);
    for (const Kind kind : {Kind::BusSpawn, Kind::BusStop, Kind::BusEnd}) {
        Require(level, 1, kind, mistakes);
    }
    for (const PointView* point : AllBelow<PointView>(level)) {
        // The search includes the stop itself, so a size of 1 means that nothing is below it.
        if (point->Type() == Kind::BusStop && AllBelow<PointView>(*point).size() < 2) {
            mistakes.Add(point->Source(), "a bus stop needs a point below it, where the visitors step out");
        }
    }
}

void CheckHearse(const DriverWorkPointView& workPlace, Mistakes& mistakes) {
    // Goes up from the work place to its item, down from the item to a car, and up again from the
    // car to a parking point. A missing item leaves the hearse null, so both gaps end in the same
    // mistake.
    const auto* item = workPlace.GetNode().FindInParents<RoomItemView>(Inactive::Include);
    const auto* hearse = item != nullptr ? item->GetNode().FindInChildren<CarView>(Inactive::Include) : nullptr;
    if (hearse == nullptr || hearse->GetNode().FindInParents<ParkingPointView>(Inactive::Include) == nullptr) {
        mistakes.Add(workPlace.Source(), "a driver's item needs a parking point with a hearse below it");
        // The points below are looked for on the hearse, so there is nothing to search without
        // one.
        return;
    }
    for (const Kind kind : {Kind::VehicleEnter, Kind::CarCorpsePlace, Kind::FarewellPlace}) {
        Require(*hearse, 1, kind, mistakes);
    }
}

void CheckMapEvents(const LevelView& level, Mistakes& mistakes) {
    const auto points = AllBelow<MapEventPointView>(level);
    // The order of the points matters here, not just their presence: an incident spot further down
    // the list does not count.
    if (points.empty() || dynamic_cast<CorpsePointView*>(points.front()) == nullptr) {
        mistakes.Add(level.Source(), "the first map event point must be an incident spot");
    }
    const auto& rows = Resolve<GameBalanceConfigs>().DefaultBalance().MapEventPoints;
    for (const MapEventPointView* point : points) {
        const bool hasRow = std::ranges::find(rows, point->Id(), &MapEventPointConfig::Id) != rows.end();
        // Compares two truths, so it works in both directions: a point with id 5 and no row is
        // reported, and so is a point with id 0 that has one.
        if (hasRow != (point->Id() > 0)) {
            mistakes.Add(point->Source(), "exactly the points with an id above 0 have a row in MapEventPoints.csv");
        }
    }
    for (const CorpsePointView* spot : AllBelow<CorpsePointView>(level)) {
        if (!spot->GetNode().FindInChildren<Animator>(Inactive::Include)->HasState(CorpsePointView::DeathState)) {
            mistakes.Add(spot->Source(), fmt::format("its character needs the state {}", CorpsePointView::DeathState));
        }
    }
}

} // namespace

void CheckTraffic(const LevelView& level, Mistakes& mistakes) {
    CheckStreets(level, mistakes);
    for (const DriverWorkPointView* workPlace : AllBelow<DriverWorkPointView>(level)) {
        CheckHearse(*workPlace, mistakes);
    }
    CheckMapEvents(level, mistakes);
}

} // namespace qa
