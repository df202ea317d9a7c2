/*
 * Reads a level's settings, rejects ids, types and camera sizes that do not fit together, and
 * supplies fallbacks where the optional nodes are not set.
 */
#include "game/world/LevelView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(LevelView);

void LevelView::Describe(Fields& fields) {
    fields.Required("location", _id);
    fields("type", _type);
    fields.Required("levelName", _name);
    fields("minCamSize", _minCamSize);
    fields("maxCamSize", _maxCamSize);
    fields("boundsMin", _boundsMin);
    fields("boundsMax", _boundsMax);
    fields("defaultPos", _defaultPos);
    fields("spawnPoint", _spawnPoint);
    fields("backgroundCars", _backgroundCars);
    fields("backgroundCharacters", _backgroundCharacters);
    fields("wheelObject", _wheelObject);
}

void LevelView::Validate() const {
    // Id 99 must be Main and id 100 LongTimeEvent; the default id 0 is refused whatever the type.
    if (_id < 1 || _type != (_id < FirstEventLocationId ? LevelType::Main : LevelType::LongTimeEvent)) {
        throw ContentError(Source(), "locations 1 to 99 are of type Main, and those from 100 on of type LongTimeEvent");
    }
    // GameCamera clamps its size between these two, so they must not be reversed; equal sizes pass
    // and leave no room to zoom.
    if (_minCamSize <= 0 || _minCamSize > _maxCamSize) {
        throw ContentError(Source(), "minCamSize must be above 0 and at most maxCamSize");
    }
}

Vec3 LevelView::BoundsMin() const {
    // With neither corner set, both come back as the default position and the camera's area
    // shrinks to one point.
    return _boundsMin != nullptr ? _boundsMin->LocalPosition() : _defaultPos;
}

Vec3 LevelView::BoundsMax() const {
    return _boundsMax != nullptr ? _boundsMax->LocalPosition() : _defaultPos;
}

Vec3 LevelView::DefaultSpawnPoint() const {
    return _spawnPoint != nullptr ? _spawnPoint->Position() : Vec3(0);
}

} // namespace qa
