/*
 * Checks that the character's template has the animation states and sockets asked of it, and that
 * rooms have the points their staff use. CheckCharacter looks at the templates, while
 * CheckStaffPoints takes one level and goes through its animations, then its rooms. Both reach
 * CheckState through CheckAnimationsAt, so a state is judged against the same template wherever it
 * is named. Inactive nodes count as well as active ones.
 */
#include "check-content/CharacterChecks.h"

#include <algorithm>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/characters/construction/BuildingObjectView.h"
#include "game/characters/view/CharacterView.h"
#include "game/data/Prefabs.h"
#include "game/world/LevelView.h"
#include "game/world/points/PointView.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

namespace {

const CharacterView& Template() {
    return Resolve<Prefabs>().Require<CharacterView>();
}

// Relies on the template having an Animator at or below its node: what the search finds is used at
// once.
void CheckState(std::string_view state, SourceLocation where, Mistakes& mistakes) {
    if (!Template().GetNode().FindInChildren<Animator>(Inactive::Include)->HasState(state)) {
        mistakes.Add(where, fmt::format("a character has no animation state {}", state));
    }
}

void CheckAnimationsAt(const Node& tree, Mistakes& mistakes) {
    for (const PointView* point : tree.FindAllInChildren<PointView>(Inactive::Include)) {
        // A point's Key is taken as the name of an animation state, and an empty one asks for
        // none.
        if (!point->Key().empty()) {
            CheckState(point->Key(), point->Source(), mistakes);
        }
    }
}

void CheckRoom(const LevelView& level, const RoomView& room, Mistakes& mistakes) {
    const auto points = room.GetNode().FindAllInChildren<PointView>(Inactive::Include);
    const auto require = [&](MapPoints::Type kind) {
        // One and the same point must match in kind, room and character. A point under this room's
        // node that names another RoomType does not count.
        if (std::ranges::none_of(points, [&](const PointView* point) {
                return point->Type() == kind && point->RoomType() == room.Type() &&
                       point->Serves(CharacterType::Default);
            })) {
            // A point that is absent has no source to show, so the level's is given with the
            // room's name in the text.
            mistakes.Add(level.Source(),
                         fmt::format("{}: its staff need a point of kind {}", EnumName(room.Type()), EnumName(kind)));
        }
    };
    const auto items = room.GetNode().FindAllInChildren<RoomItemView>(Inactive::Include);
    // A Service room needs both points whatever it holds. Any other room needs them only if at
    // least one of its items spawns a character, so a room without items passes.
    if (room.Category() == RoomCategory::Service || std::ranges::any_of(items, &RoomItemView::SpawnsCharacter)) {
        require(MapPoints::Type::WorkPlace);
        require(MapPoints::Type::Queue);
    }
    if (room.Type() == RoomType::Research || room.Type() == RoomType::Cleaner) {
        require(MapPoints::Type::IdleWalk);
    }
}

} // namespace

void CheckCharacter(Mistakes& mistakes) {
    const CharacterView& character = Template();
    for (const std::string_view state : {"base", "carry_coffin_left", "carry_coffin_right"}) {
        CheckState(state, character.Source(), mistakes);
    }
    for (const std::string_view key : {"trolley", "corpse", "hand", "left hand", "cry"}) {
        if (CharacterItemView::Find(character.GetNode(), key) == nullptr) {
            mistakes.Add(character.Source(), fmt::format("a character needs the socket \"{}\"", key));
        }
    }
    // The building's template has to be checked here, because CheckStaffPoints looks only below
    // the level's node.
    CheckAnimationsAt(Resolve<Prefabs>().Require<BuildingObjectView>().GetNode(), mistakes);
}

void CheckStaffPoints(const LevelView& level, Mistakes& mistakes) {
    CheckAnimationsAt(level.GetNode(), mistakes);
    for (const RoomView* room : level.GetNode().FindAllInChildren<RoomView>(Inactive::Include)) {
        CheckRoom(level, *room, mistakes);
    }
}

} // namespace qa
