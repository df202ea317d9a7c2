#pragma once

#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

class CharactersFactory;
class Physics;
class VehicleFactory;

/// A car that crosses the town again and again, and brakes for what is in its lane.
class BackgroundCarBehaviour final : public EntityBehaviourBase {
public:
    BackgroundCarBehaviour() { IsRepeatable = true; }

    void Init() override;
    void Tick(float deltaTime) override;

private:
    Inject<Physics> _physics;
    Inject<VehicleFactory> _vehicleFactory;
};

/// A passer-by who walks from one end of town to another, and then comes back as somebody else.
class BackgroundCharacterBehaviour final : public EntityBehaviourBase {
public:
    BackgroundCharacterBehaviour() { IsRepeatable = true; }

    void RunNextStep() override;
    void End() override;

private:
    Inject<CharactersFactory> _charactersFactory;
};

} // namespace qa
