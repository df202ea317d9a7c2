/*
 * Plays a particle system found below an effect's node; the character's sparkle also detaches
 * itself after a delay.
 */
#include "game/world/effects/WorldEffects.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "game/core/timers/InvokeSystem.h"

namespace qa {

namespace {

constexpr float LevelUpSeconds = 3;

void PlayParticles(const Node& effect) {
    if (auto* particles = effect.FindInChildren<ParticleSystem>(Inactive::Include)) {
        particles->Play();
    }
}

} // namespace

QA_COMPONENT(RoomitemUpgradeFx);
QA_COMPONENT(LevelUpCharacterFx);
QA_COMPONENT(CryFxView);

void RoomitemUpgradeFx::Play() {
    PlayParticles(GetNode());
}

void LevelUpCharacterFx::Play() {
    PlayParticles(GetNode());
    // The delay runs from Play, whether or not particles were found; the null parent then frees
    // the effect, so it no longer follows the character.
    InvokeSystem::StartInvoke({this, &LevelUpCharacterFx::ClearParent}, LevelUpSeconds);
}

void LevelUpCharacterFx::ClearParent() {
    GetNode().SetParent(nullptr);
}

} // namespace qa
