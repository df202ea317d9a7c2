/*
 * Starts the particle system beside it, and does nothing when the node has none.
 */
#include "game/ui/framework/feedback/PoofFx.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(PoofFx);

void PoofFx::Play() {
    if (auto* particle = GetNode().Get<ParticleSystem>()) {
        particle->Play();
    }
}

} // namespace qa
