/*
 * Checks that a level has the map points its rooms work with, and that characters can get to them.
 * CheckPoints compares the level with the Needs table room by room, then applies to every point
 * the rules that follow from its class, its kind and the room item above it. CheckWalks asks the
 * navigation about the points where somebody stands, on a copy of the level that it builds and
 * destroys itself. Points are gathered from the node tree with inactive nodes included, so parts
 * of a level that are still switched off are checked too.
 */
#include "check-content/PointChecks.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/characters/points/FarewellPoints.h"
#include "game/characters/points/OrderPoints.h"
#include "game/characters/points/VisitorPoints.h"
#include "game/characters/points/WorkPoints.h"
#include "game/core/levels/LevelSystem.h"
#include "game/world/LevelView.h"
#include "game/world/corpses/CorpseStorageView.h"
#include "game/world/points/CollectionGraveView.h"
#include "game/world/points/DonationPointView.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

namespace {

using enum MapPoints::Type;
using Kind = MapPoints::Type;

constexpr float WalkTolerance = 0.15F;
/// Far from any level that is running, so that its ground is not the one walked on.
constexpr Vec3 CopyPosition{300, 0, 0};
// The number of IdleWalk points that the CorpsePorter row asks for, so a level with three of them
// is reported.
constexpr int PortersOfACoffin = 4;
constexpr int MinGraves = 3;

/// A level that has `room` needs that many points of that kind which belong to `owner`.
struct Need {
    // The need applies only to levels that have a room of this type.
    RoomType room;
    Kind kind;
    CharacterType serves = CharacterType::Default;
    int count = 1;
    // Defaults to `room`, which works because members are initialised in the order of their
    // declaration; `room` must stay above it. The row {Cremation, Queue, Visitor, 1, Hall} sets it
    // apart: a level with a cremation room needs a Queue point for visitors that belongs to the
    // hall.
    RoomType owner = room;
};

// Each row is tested by itself, and a room type may have several. A type without a row asks for
// nothing here.
constexpr auto Needs = std::to_array<Need>({
    {RoomType::Hall, WorkPlace},
    {RoomType::Garage, Exit},
    {RoomType::Garage, Enter},
    {RoomType::Garage, CorpsePlace},
    {RoomType::Embalming, CorpsePlace},
    {RoomType::CorpsePorter, VehicleEnter},
    {RoomType::CorpsePorter, CarCorpsePlace},
    {RoomType::CorpsePorter, IdleWalk, CharacterType::Default, PortersOfACoffin},
    {RoomType::Cemetery, Queue},
    {RoomType::Cemetery, IdleWalk},
    {RoomType::Cemetery, WorkPlace},
    {RoomType::Cemetery, CorpsePlace, CharacterType::Default, MinGraves},
    {RoomType::Cremation, RoomCycle},
    {RoomType::Cremation, IdleWalk},
    {RoomType::Cremation, Queue, CharacterType::Visitor, 1, RoomType::Hall},
    {RoomType::Cremation, Exit, CharacterType::Default, 1, RoomType::Hall},
    {RoomType::Cryogenic, RoomCycle},
    {RoomType::Cryogenic, IdleWalk},
    {RoomType::FuneralVisitorParking, CarSpawn},
    {RoomType::FuneralVisitorParking, Enter},
    {RoomType::FuneralVisitorParking, Exit},
    {RoomType::FuneralVisitorParking, PayParking, CharacterType::Visitor},
});

std::vector<PointView*> PointsOf(const Component& view) {
    return view.GetNode().FindAllInChildren<PointView>(Inactive::Include);
}

// Also true for classes derived from T, so a rule for a general class has to name its exceptions,
// as PointCheck::Run does for RoomPointView.
template <class T>
bool Is(const PointView& point) {
    return dynamic_cast<const T*>(&point) != nullptr;
}

void CheckNeeds(const LevelView& level, const RoomView& room, Mistakes& mistakes) {
    // Taken from the whole level and not from the room, since a need may be met by points of
    // another room.
    const std::vector<PointView*> points = PointsOf(level);
    for (const Need& need : Needs) {
        const auto fits = [&need](const PointView* point) {
            return point->Type() == need.kind && point->RoomType() == need.owner && point->Serves(need.serves);
        };
        // Counts at least, not exactly: a cemetery with two CorpsePlace points is reported, one
        // with five is not. Two rooms of one type give the same line, which Mistakes keeps once.
        if (need.room == room.Type() && std::ranges::count_if(points, fits) < need.count) {
            mistakes.Add(level.Source(), fmt::format("{}: needs {} {} for {} in {}", EnumName(need.room), need.count,
                                                     EnumName(need.kind), EnumName(need.serves), EnumName(need.owner)));
        }
    }
}

void CheckFarewellOrder(const RoomView& room, Mistakes& mistakes) {
    const PointView* first = PointView::Find(room.GetNode(), WorkPlace);
    // The first WorkPlace found has to be the farewell one, so an ordinary WorkPlace may stand
    // after it but not before it. The null test must come first, as the next one dereferences the
    // pointer.
    if (first == nullptr || !Is<FarewellWorkPointView>(*first) ||
        room.GetNode().FindAllInChildren<FarewellWorkPointView>(Inactive::Include).size() != 1) {
        mistakes.Add(room.Source(), "Farewell: needs exactly one FarewellWorkPointView, as its first WorkPlace");
    }
}

/// The rules for one point: where it stands, and what must stand below it.
class PointCheck {
public:
    PointCheck(const PointView& point, Mistakes& mistakes)
        : _point(&point), _item(point.GetNode().FindInParents<RoomItemView>(Inactive::Include)), _mistakes(&mistakes) {}

    void Run() {
        // Clickable events and collection graves are let off, so they may stand outside any room
        // item.
        if (Is<RoomPointView>(*_point) && !Is<ClickableEventView>(*_point) && !Is<CollectionGraveView>(*_point)) {
            Require(_item != nullptr, "must stand under a room item");
        }
        if (_point->Type() == CorpsePlace && _point->RoomType() == RoomType::Cemetery) {
            Require(Is<GravePointView>(*_point), "must be a GravePointView");
        }
        if (Is<GravePointView>(*_point)) {
            CheckGrave();
        }
        // A point meant for gardeners is skipped. For the others the rule goes by Serves() and not
        // just by the type, since a point could accept gardeners without being marked as theirs.
        if (Is<CemeteryWorkPointView>(*_point) && _point->CharacterType() != CharacterType::Gardener) {
            Require(!_point->Serves(CharacterType::Gardener), "must serve gardeners alone, or not at all");
            Require(_point->GetNode().FindInChildren<CharacterItemView>(Inactive::Include) != nullptr,
                    "needs a shovel");
        }
        CheckCorpseWork();
        // CheckItsItem dereferences the item, so it must not run for a point that stands under
        // none.
        if (_item != nullptr) {
            CheckItsItem();
        }
    }

private:
    // A collection grave needs only its ItemPlace; any other grave also needs a WorkPlace for the
    // gardener and one for the visitor.
    void CheckGrave() {
        RequireBelow(ItemPlace, CharacterType::None);
        if (!Is<CollectionGraveView>(*_point)) {
            RequireBelow(WorkPlace, CharacterType::Gardener);
            RequireBelow(WorkPlace, CharacterType::Visitor);
        }
    }

    void CheckCorpseWork() {
        const bool isFarewell = Is<FarewellWorkPointView>(*_point);
        // A farewell point counts as a table too, so it gets the corpse place and the gurney on
        // top of its own book and animation. A CorpseOfferCyclePointView gets only the gurney
        // rule.
        const bool isTable = isFarewell || Is<EmbalmingTablePointView>(*_point);
        if (isTable) {
            RequireBelow(EmbalmingCorpsePlace, CharacterType::None);
        }
        if (isTable || Is<CorpseOfferCyclePointView>(*_point)) {
            const PointView* place = PointView::Find(_point->GetNode(), ItemPlace);
            Require(place != nullptr && CharacterItemView::Find(place->GetNode(), "trolley") != nullptr,
                    "needs an ItemPlace with a gurney");
        }
        if (isFarewell) {
            Require(CharacterItemView::Find(_point->GetNode(), "hand") != nullptr,
                    "needs a book with the key \"hand\"");
            Require(_point->GetNode().FindInChildren<FarewellCoffinAnimation>(Inactive::Include) != nullptr,
                    "needs a FarewellCoffinAnimation");
        }
    }

    void CheckItsItem() {
        if (Is<CorpseOfferCyclePointView>(*_point)) {
            // Searched from the item and not from the point, because the chamber need not stand
            // below the point itself.
            const PointView* chamber = PointView::Find(_item->GetNode(), EmbalmingCorpsePlace);
            Require(chamber != nullptr && Is<CremationItemView>(*chamber), "needs an oven or a capsule in its item");
        }
        if (Is<VisitorParkingPointView>(*_point)) {
            const std::vector<PointView*> points = PointsOf(*_item);
            const auto isSeat = [](const PointView* point) { return point->Type() == WorkPlace; };
            const auto isEmptySeat = [&](const PointView* point) {
                // With two booleans, != means that exactly one holds: a WorkPlace without a
                // passenger, or a passenger who isn't at a WorkPlace. Both break the match between
                // seats and passengers.
                return isSeat(point) != Is<VisitorIdlePointView>(*point);
            };
            // none_of holds for an empty list, so any_of is needed to report an item without any
            // seat.
            Require(std::ranges::any_of(points, isSeat) && std::ranges::none_of(points, isEmptySeat),
                    "needs passengers, and they must be the WorkPlace points of its item, or its car never leaves");
        }
    }

    void RequireBelow(Kind kind, CharacterType serves) {
        Require(std::ranges::any_of(PointsOf(*_point),
                                    [&](const PointView* point) {
                                        // The search starts at the point's own node and may return
                                        // the point itself, which must not count as standing below
                                        // it.
                                        return point != _point && point->Type() == kind && point->Serves(serves);
                                    }),
                fmt::format("needs a point of kind {} below it{}", EnumName(kind),
                            serves == CharacterType::None ? "" : " for " + EnumName(serves)));
    }

    void Require(bool holds, std::string_view rule) {
        if (!holds) {
            _mistakes->Add(_point->Source(), fmt::format("{} {}", _point->GetNode().Path(), rule));
        }
    }

    const PointView* _point;
    // Null when the point stands under no room item.
    const RoomItemView* _item;
    Mistakes* _mistakes;
};

/// Not the points that only mark where a thing lies, a vehicle goes or the camera looks.
bool IsWalkedTo(const PointView& point) {
    constexpr std::array Kinds{WorkPlace,  IdleWalk,    Queue,     CardCharacter, CharacterSpawn,
                               TrashSpawn, CorpsePlace, RoomCycle, PayParking};
    // An Exit counts only in the hall, so a garage's Exit is never tested for walking. A
    // JustVisitorIdlePointView counts whatever its kind is.
    return std::ranges::find(Kinds, point.Type()) != Kinds.end() || Is<JustVisitorIdlePointView>(point) ||
           (point.Type() == Exit && point.RoomType() == RoomType::Hall);
}

} // namespace

void CheckPoints(const LevelView& level, Mistakes& mistakes) {
    for (const RoomView* room : level.GetNode().FindAllInChildren<RoomView>(Inactive::Include)) {
        CheckNeeds(level, *room, mistakes);
        if (room->Type() == RoomType::Farewell) {
            CheckFarewellOrder(*room, mistakes);
        }
    }
    for (const PointView* point : PointsOf(level)) {
        PointCheck(*point, mistakes).Run();
    }
}

void CheckWalks(const LevelView& level, Mistakes& mistakes) {
    Node& site = Resolve<Scene>().Root().AddChild("Survey");
    // Moved before the level is built under it, so that the copy comes into being at its distant
    // place and not on top of a running level.
    site.SetPosition(CopyPosition);
    // The template for the level's id must exist and carry a LevelView, as the result is
    // dereferenced at once.
    const LevelView& copy =
        *Resolve<Templates>().Instantiate(LevelSystem::TemplateOf(level.Id()), &site).Get<LevelView>();
    for (const PointView* point : PointsOf(copy)) {
        const Node& node = point->GetNode();
        // The start is the copy's own spawn point: both ends of the walk must lie in the same
        // copy, far from the original. The cheap test comes first, so the navigation is asked only
        // about points that somebody walks to.
        if (IsWalkedTo(*point) && !Resolve<Navigation>().CanReach(AgentType::Walker, copy.DefaultSpawnPoint(),
                                                                  node.Position(), WalkTolerance)) {
            mistakes.Add(point->Source(), fmt::format("nobody can walk to {}", node.Path()));
        }
    }
    // Takes the copy with it, so neither `copy` nor its points may be used after this.
    site.Destroy();
}

} // namespace qa
