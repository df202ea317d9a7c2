#pragma once

#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "engine/object/Math.h"
#include "game/core/BaseView.h"
#include "game/data/types/RoomType.h"
#include "game/world/points/MapPoints.h"

namespace qa {

class BuildingUIView;
class CharactersFactory;
class CharacterView;
class GameProgress;
class MapPointsFactory;
class PointView;
class SceneData;

/// A pooled construction site, which goes when its timer completes. Something new gets props and dust; the upgrade of
/// a room gets a label with the time left, and is worked on at the room's own places.
class BuildingObjectView : public BaseView {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    using BaseView::Init;
    void Init(GameProgress& buildingProgress, Vec3 position, Vec3 scale, RoomType upgradeRoomType);
    void Tick();
    void OnDestroyLevel() override;

private:
    std::vector<PointView*> OwnPoints(MapPoints::Type kind) const;
    void SpawnBuilders(const std::vector<PointView*>& workPlaces, bool isUpgrade);
    void ShowLabel();
    void ShowProps(const std::vector<PointView*>& places);
    void OnCompleteBuilding();

    Inject<CharactersFactory> _charactersFactory;
    Inject<MapPointsFactory> _mapPoints;
    Inject<SceneData> _sceneData;
    /// Holds its points and the builders' ground, and is scaled to the size of the site.
    Link<Node> _pointsContainer;
    std::vector<Link<Node>> _props;
    Link<Node> _fx;
    Link<BuildingUIView> _ui;
    Handle<GameProgress> _buildingProgress;
    std::vector<Handle<CharacterView>> _characters;
};

} // namespace qa
