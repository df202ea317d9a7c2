/*
 * Turns the particles that `ParticleSystem::Collect` reports into mesh instances or into quads.
 * Both views need a system on their own node: `Validate` throws without one, and `Awake` keeps the
 * link that drawing uses. `_particles` is refilled at each drawing and holds nothing that must
 * last.
 */
#include "engine/animation/ParticleViews.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/graphics/DrawList.h"

namespace qa {

QA_COMPONENT(ParticleMeshes);
QA_COMPONENT(ParticleImages);

namespace {

ParticleSystem& SystemBeside(const Component& view) {
    auto* system = view.GetNode().Get<ParticleSystem>();
    if (system == nullptr) {
        throw ContentError(view.Source(), "particles need a ParticleSystem on the same node");
    }
    return *system;
}

} // namespace

void ParticleMeshes::Validate() const {
    SystemBeside(*this);
}

void ParticleMeshes::Awake() {
    _system = &SystemBeside(*this);
    SetCalledIn(Phase::BeforeDraw, true);
}

void ParticleMeshes::BeforeDraw() {
    _system->Collect(_particles);
    Instances().clear();
    for (const Particle& particle : _particles) {
        // Particles are placed in the node's space, so moving the node moves those already on
        // their way.
        const Mat4 local = ComposeMatrix(particle.position, FromEuler(particle.rotation), Vec3(particle.size));
        Instances().push_back({GetNode().WorldMatrix() * local, particle.color});
    }
}

void ParticleImages::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("aspect", _aspect);
    fields("roundness", _roundness);
}

void ParticleImages::Validate() const {
    SystemBeside(*this);
}

void ParticleImages::Awake() {
    _system = &SystemBeside(*this);
}

void ParticleImages::Draw(DrawList& list, const Rect& rect) const {
    _system->Collect(_particles);
    for (const Particle& particle : _particles) {
        // Fakes a turn in depth by narrowing the quad: 60 degrees about Y halve the width, and
        // about X the height. Without `abs`, a scrap seen from behind would get a negative size.
        const Vec2 flutter = glm::abs(glm::cos(glm::radians(Vec2(particle.rotation.y, particle.rotation.x))));
        Quad quad;
        quad.center = rect.Center() + Vec2(particle.position);
        quad.size = particle.size * Vec2(_aspect, 1) * flutter;
        quad.rotation = particle.rotation.z;
        quad.color = particle.color * GetColor();
        quad.sprite = _sprite;
        // A roundness of 1 gives half the shorter side.
        quad.radii = Vec4(_roundness * glm::min(quad.size.x, quad.size.y) / 2);
        list.Add(quad);
    }
}

} // namespace qa
