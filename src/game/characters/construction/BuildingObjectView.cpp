/*
 * Sets up a building site for one timer and clears it away again. Init places and scales the site,
 * picks the work places, either its own or those of the room being upgraded, shows props or a
 * label to match, and spawns the builders. Tick keeps the label up to date, completion has the
 * factory remove the builders, and OnDestroyLevel gives back whatever is left.
 */
#include "game/characters/construction/BuildingObjectView.h"

#include "engine/content/ContentError.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/staff/BuilderWorkerBehaviour.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/SceneData.h"
#include "game/core/timers/GameProgress.h"
#include "game/ui/framework/feedback/BuildingUIView.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/PointView.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {

namespace {

constexpr Vec3 FallbackSize{2, 1, 2};
constexpr float NoSizeSquared = 1e-10F;

} // namespace

QA_COMPONENT(BuildingObjectView);

void BuildingObjectView::Describe(Fields& fields) {
    fields.Required("points", _pointsContainer);
    fields("props", _props);
    fields.Required("fx", _fx);
    fields("ui", _ui);
}

void BuildingObjectView::Validate() const {
    // The rest of the class relies on these: without an Enter point no builder would be spawned,
    // and SpawnBuilders reads the surface's type without a check.
    if (OwnPoints(MapPoints::Type::Enter).empty() || OwnPoints(MapPoints::Type::WorkPlace).empty() ||
        _pointsContainer->Get<NavMeshSurface>() == nullptr) {
        throw ContentError(Source(), "a site's points need an Enter point, a WorkPlace point and a NavMeshSurface");
    }
}

void BuildingObjectView::Init(GameProgress& buildingProgress, Vec3 position, Vec3 scale, RoomType upgradeRoomType) {
    _buildingProgress = &buildingProgress;
    buildingProgress.CompletedEvent += {this, &BuildingObjectView::OnCompleteBuilding};
    GetNode().SetPosition(position);
    // A scale of practically nothing, shorter than 0.00001, would flatten the site, so (0, 0, 0)
    // becomes (2, 1, 2). Comparing squares saves the root.
    _pointsContainer->SetLocalScale(glm::dot(scale, scale) < NoSizeSquared ? FallbackSize : scale);

    const bool isUpgrade = upgradeRoomType != RoomType::None;
    const std::vector<PointView*> workPlaces =
        isUpgrade
            ? _mapPoints->GetAllPoints(MapPoints::Type::WorkPlace, CharacterType::BuildWorker, upgradeRoomType, false)
            : OwnPoints(MapPoints::Type::WorkPlace);
    _fx->SetActive(!isUpgrade);
    if (isUpgrade) {
        // An empty list hides every prop, including those an earlier use may have left showing.
        ShowProps({});
        ShowLabel();
    } else {
        ShowProps(workPlaces);
    }
    SpawnBuilders(workPlaces, isUpgrade);
}

void BuildingObjectView::SpawnBuilders(const std::vector<PointView*>& workPlaces, bool isUpgrade) {
    // The site's own ground knows nothing of a room's walls.
    const AgentType ground = isUpgrade ? AgentType::Walker : _pointsContainer->Get<NavMeshSurface>()->Type();
    // A room without work places of its own falls back on the site's, so the builders still get
    // spots.
    const std::vector<PointView*> spots = workPlaces.empty() ? OwnPoints(MapPoints::Type::WorkPlace) : workPlaces;
    // One builder comes for each Enter point, and each gets the full list of spots: two entries
    // and five spots make two builders who both know all five.
    for (const PointView* entry : OwnPoints(MapPoints::Type::Enter)) {
        auto* tool = entry->GetNode().FindInChildren<CharacterItemView>(Inactive::Include);
        CharacterView* builder = _charactersFactory->SpawnCustomCharacter(
            MakeBehaviour<BuilderWorkerBehaviour>(tool, spots, ground, isUpgrade));
        builder->ForceMoveTo(entry->GetNode().Position());
        _characters.emplace_back(builder);
    }
}

void BuildingObjectView::Tick() {
    if (_ui != nullptr) {
        _ui->UpdateUI(_buildingProgress);
    }
}

void BuildingObjectView::OnDestroyLevel() {
    if (_ui != nullptr) {
        // ShowLabel moved the label out to the world canvas. It has to come back under the site,
        // or it would stay behind there.
        _ui->GetNode().SetParent(&GetNode());
    }
    for (CharacterView* builder : _characters) {
        // The handle is empty when the builder has already gone by another way, such as the
        // removal on completion.
        if (builder != nullptr) {
            _charactersFactory->RemoveCharacterView(*builder);
        }
    }
    _characters.clear();
}

std::vector<PointView*> BuildingObjectView::OwnPoints(MapPoints::Type kind) const {
    // Inactive points count too, so the result doesn't depend on what is showing at the moment.
    std::vector<PointView*> points = GetNode().FindAllInChildren<PointView>(Inactive::Include);
    std::erase_if(points, [kind](const PointView* point) { return point->Type() != kind; });
    return points;
}

void BuildingObjectView::ShowLabel() {
    if (_ui != nullptr) {
        _ui->GetNode().SetParent(&_sceneData->WorldSpaceCanvas());
        _ui->Init(GetNode().Position());
    }
}

void BuildingObjectView::ShowProps(const std::vector<PointView*>& places) {
    for (std::size_t i = 0; i < _props.size(); ++i) {
        // Props and places are paired by index. With three props and two places, the first two
        // props are moved and shown and the third is hidden; places beyond the last prop get none.
        _props[i]->SetActive(i < places.size());
        if (i < places.size()) {
            _props[i]->SetPosition(places[i]->GetNode().Position());
        }
    }
}

void BuildingObjectView::OnCompleteBuilding() {
    _charactersFactory->RemoveBuilders(*this);
}

} // namespace qa
