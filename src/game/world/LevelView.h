#pragma once

#include <string>

#include "engine/object/Math.h"
#include "game/core/levels/LevelRoot.h"
#include "game/save/LevelInfoData.h"
#include "game/world/views/WheelObjectView.h"

namespace qa {

/// Stands on the root of a level: which location it is, where the camera may go and how busy its streets are.
class LevelView final : public LevelRoot {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    int Id() const override { return _id; }
    LevelType Type() const { return _type; }
    const std::string& LevelName() const override { return _name; }
    LevelView& View() override { return *this; }

    float MinCamSize() const { return _minCamSize; }
    float MaxCamSize() const { return _maxCamSize; }
    /// The corners of the area that the camera stays in.
    Vec3 BoundsMin() const;
    Vec3 BoundsMax() const;
    /// What the camera looks at when the level starts.
    Vec3 DefaultPos() const { return _defaultPos; }
    /// Where new characters appear.
    Vec3 DefaultSpawnPoint() const;
    int BackgroundCars() const { return _backgroundCars; }
    int BackgroundCharacters() const { return _backgroundCharacters; }
    /// The level's wheel of fortune; null where there is none.
    WheelObjectView* WheelObject() const { return _wheelObject; }

private:
    int _id = 0;
    LevelType _type = LevelType::Main;
    std::string _name;
    float _minCamSize = 3;
    float _maxCamSize = 10;
    Link<Node> _boundsMin;
    Link<Node> _boundsMax;
    Vec3 _defaultPos{0};
    Link<Node> _spawnPoint;
    int _backgroundCars = 5;
    int _backgroundCharacters = 5;
    Link<WheelObjectView> _wheelObject;
};

} // namespace qa
