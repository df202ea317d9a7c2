#include "game/world/points/MapPointsFactory.h"

#include "engine/scene/Node.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/world/LevelView.h"
#include "game/world/points/PointView.h"

namespace qa {

MapPointsFactory::MapPointsFactory() {
    Resolve<SaveLevelLoaderComponent>().OnSaveLevelLoaded += {this, &MapPointsFactory::SaveLevelLoaded};
}

void MapPointsFactory::OnLevelLoaded() {
    const auto points = _levels->CurrentLevel()->GetNode().FindAllInChildren<PointView>(Inactive::Include);
    _all.assign(points.begin(), points.end());
    for (PointView* point : points) {
        point->Init();
    }
}

void MapPointsFactory::SaveLevelLoaded() {
    for (PointView* point : _all) {
        point->SaveLevelInit();
    }
    OnNeedChangeData();
}

void MapPointsFactory::OnDestroyLevel() {
    for (PointView* point : _all) {
        point->OnDestroyLevel();
    }
    _all.clear();
}

std::vector<PointView*> MapPointsFactory::GetAllPoints(MapPoints::Type type, CharacterType characterType, RoomType room,
                                                       bool availableOnly) const {
    std::vector<PointView*> points;
    for (PointView* point : _all) {
        if (point->Type() == type && (room == RoomType::None || point->RoomType() == room) &&
            point->Serves(characterType) && (!availableOnly || point->IsAvailable())) {
            points.push_back(point);
        }
    }
    return points;
}

Node* MapPointsFactory::GetFocusPoint(RoomType roomType, bool tutorial) const {
    const auto kind = tutorial ? MapPoints::Type::TutorialCameraFocus : MapPoints::Type::CameraFocus;
    const std::vector<PointView*> points = GetAllPoints(kind, CharacterType::None, roomType, false);
    if (!points.empty()) {
        return &points.front()->GetNode();
    }
    return tutorial ? GetFocusPoint(roomType, false) : nullptr;
}

} // namespace qa
