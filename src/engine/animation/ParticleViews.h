#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/render/InstancedMeshes.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Sprite.h"

namespace qa {

/// Shows the particles of the `ParticleSystem` on its node in the world, each as its model, made for a size of 1.
class ParticleMeshes final : public InstancedMeshes {
public:
    void Validate() const override;

private:
    void Awake() override;
    void BeforeDraw() override;

    Link<ParticleSystem> _system;
    std::vector<Particle> _particles;
};

/// Shows the particles of the `ParticleSystem` on its widget, around the middle of it, as sprites or plain scraps.
/// A spin about X or Y makes them flutter.
class ParticleImages final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    void Draw(DrawList& list, const Rect& rect) const override;

private:
    void Awake() override;

    Sprite _sprite;
    /// Width over height.
    float _aspect = 1;
    /// From 0, sharp corners, to 1, round.
    float _roundness = 0;

    Link<ParticleSystem> _system;
    mutable std::vector<Particle> _particles;
};

} // namespace qa
