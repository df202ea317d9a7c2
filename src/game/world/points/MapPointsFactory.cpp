#include "game/world/points/MapPointsFactory.h"

#include "engine/scene/Node.h"
#include "game/core/levels/LevelSystem.h"
#include "game/core/loading/LoadingSteps.h"
#include "game/data/Random.h"
#include "game/world/LevelView.h"
#include "game/world/points/PointView.h"
#include "game/world/rooms/RoomView.h"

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

PointView* MapPointsFactory::GetPoint(MapPoints::Type type, CharacterType characterType, RoomType room, bool takeSeat) {
    const std::vector<PointView*> points = GetAllPoints(type, characterType, room, true);
    if (points.empty()) {
        return nullptr;
    }
    points.front()->SetAvailable(!takeSeat);
    return points.front();
}

PointView* MapPointsFactory::GetRandomPoint(MapPoints::Type type, RoomType room) const {
    return Random::RandomValue(GetAllPoints(type, CharacterType::None, room, true));
}

void MapPointsFactory::FreePoint(PointView* point) {
    if (point != nullptr) {
        point->SetAvailable(true);
    }
}

bool MapPointsFactory::IsFreeRoomPoint(const RoomView& room) {
    return GetPoint(MapPoints::Type::WorkPlace, CharacterType::Default, room.Type(), false) != nullptr;
}

PointView* MapPointsFactory::GetRoomPoint(EntityBehaviourBase& character, RoomView& room, bool takeSeat) {
    PointView* place = GetPoint(MapPoints::Type::WorkPlace, character.CharacterType(), room.Type(), takeSeat);
    return place != nullptr ? place
                            : GetPoint(MapPoints::Type::Queue, character.CharacterType(), room.Type(), takeSeat);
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
