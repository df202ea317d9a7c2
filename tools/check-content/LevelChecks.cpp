/*
 * Finds the level templates by the prefix of their ids and checks each as a whole. CheckLevel
 * first makes sure that the template has a LevelView and that its number agrees with its name,
 * then hands the level to the checks for camera, rooms, points, walks, traffic, staff and
 * collections. Those two first faults are thrown and end the checks of that level, while later
 * ones are added to the list and the work goes on.
 */
#include "check-content/LevelChecks.h"

#include <algorithm>

#include <fmt/core.h>

#include "check-content/CharacterChecks.h"
#include "check-content/CollectionChecks.h"
#include "check-content/Mistakes.h"
#include "check-content/PointChecks.h"
#include "check-content/RoomChecks.h"
#include "check-content/TrafficChecks.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Templates.h"
#include "game/core/levels/LevelSystem.h"
#include "game/ui/rooms/CemeteryWindowItem.h"
#include "game/world/LevelView.h"
#include "game/world/rooms/RoomItemView.h"

namespace qa {

namespace {

// Only x and z count; the height is free. The bounds themselves belong to the area, so a start
// exactly at min.x passes, but an area with min.x equal to max.x is empty and is reported.
void CheckCamera(const LevelView& level, Mistakes& mistakes) {
    const Vec3 min = level.BoundsMin();
    const Vec3 max = level.BoundsMax();
    const Vec3 start = level.DefaultPos();
    if (min.x >= max.x || min.z >= max.z || start.x < min.x || start.x > max.x || start.z < min.z || start.z > max.z) {
        mistakes.Add(level.Source(), "boundsMin and boundsMax must enclose an area with defaultPos in it");
    }
}

/// A plot without a row in the cemetery's window could never be bought.
void CheckPlotRows(const LevelView& level, Mistakes& mistakes) {
    const Node& window = Resolve<Templates>().Prototype("Windows/Cemetery");
    // std::ssize gives a signed number, so it compares cleanly with the signed result of count_if
    // below.
    const auto rows = std::ssize(window.FindAllInChildren<CemeteryWindowItem>(Inactive::Include));
    const auto items = level.GetNode().FindAllInChildren<RoomItemView>(Inactive::Include);
    // More rows than plots are fine. With 6 rows a level of 6 plots passes and one of 7 is
    // reported.
    if (std::ranges::count_if(items, &RoomItemView::IsGravePlot) > rows) {
        mistakes.Add(level.Source(), fmt::format("Windows/Cemetery has rows for only {} grave plots", rows));
    }
}

void CheckLevel(const std::string& id, Mistakes& mistakes) {
    // The prototype is inspected directly; no copy of the level is built. Everything after the
    // null test relies on this view.
    const auto* level = Resolve<Templates>().Prototype(id).Get<LevelView>();
    if (level == nullptr) {
        throw BadValue("a level needs a LevelView on its root");
    }
    // The name made from the LevelView's number must give back the template's own id. This catches
    // a level copied under a new name with its old number left in it.
    if (LevelSystem::TemplateOf(level->Id()) != id) {
        throw ContentError(level->Source(), fmt::format("{} says that it is location {}", id, level->Id()));
    }
    // The kind names the level's save files: a wrong one would have two locations share them.
    const LevelType kind = level->Id() < FirstEventLocationId ? LevelType::Main : LevelType::LongTimeEvent;
    if (level->Type() != kind) {
        mistakes.Add(level->Source(), fmt::format("location {} is of the type {}: main locations are numbered below {}",
                                                  level->Id(), EnumName(kind), FirstEventLocationId));
    }
    CheckCamera(*level, mistakes);
    CheckRooms(*level, mistakes);
    CheckPoints(*level, mistakes);
    CheckWalks(*level, mistakes);
    CheckTraffic(*level, mistakes);
    CheckPlotRows(*level, mistakes);
    CheckStaffPoints(*level, mistakes);
    CheckCollectionPlaces(*level, mistakes);
    // Event locations are exempt from the wheel. The test uses the kind worked out from the
    // number, not the type the level states, so a wrong type does not hide a missing wheel.
    if (kind == LevelType::Main && level->WheelObject() == nullptr) {
        mistakes.Add(level->Source(),
                     "a main location needs a Town/FortuneWheel, named by its LevelView's wheelObject");
    }
}

} // namespace

void CheckLevels(Mistakes& mistakes) {
    const auto& content = Resolve<ContentLibrary>();
    const std::string first = LevelSystem::TemplateOf(FirstLocation.Id);
    if (content.Find(ContentLibrary::TemplateKind, first) == nullptr) {
        // Reported without a place, because a template that does not exist has no source to point
        // at.
        mistakes.Add(fmt::format("there is no template {}", first));
    }
    for (const std::string& id : content.Ids(ContentLibrary::TemplateKind)) {
        if (id.starts_with(LevelSystem::TemplatePrefix)) {
            // Each level has its own Try call, with the place of its template for what CheckLevel
            // throws.
            mistakes.Try(content.Find(ContentLibrary::TemplateKind, id)->where, [&] { CheckLevel(id, mistakes); });
        }
    }
}

} // namespace qa
