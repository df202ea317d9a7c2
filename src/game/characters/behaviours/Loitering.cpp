/*
 * Small helpers for idle characters, meant to be chained: stroll to a spot, perhaps settle there,
 * then make the next call after a pause.
 */
#include "game/characters/behaviours/Loitering.h"

#include "game/characters/view/CharacterView.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/data/Random.h"
#include "game/world/points/PointView.h"

namespace qa::Loitering {

namespace {

constexpr float MinPauseSeconds = 3;
constexpr float MaxPauseSeconds = 7;
constexpr float MaxStopDistance = 1;

} // namespace

void StrollTo(CharacterView& character, PointView& spot, Delegate<> onReach) {
    character.GoTo(spot.GetNode(), std::move(onReach), WalkPriority::Stroll);
    character.SetTarget(&spot);
    if (spot.Key().empty()) {
        // Strollers sent to the same spot this way each draw their own distance, from 0 to 1, so
        // they needn't stand on top of each other.
        character.SetStopDistance(Random::Range(0.0F, MaxStopDistance));
    }
}

void MaybeSettle(CharacterView& character) {
    if (!character.PointAnimation().empty() && Random::Range(0, 2) == 1) {
        character.Animate(character.PointAnimation(), 0, true);
    }
}

void AfterPause(Delegate<> next) {
    // The pause is drawn anew for each call, between 3 and 7 seconds.
    InvokeSystem::StartInvoke(std::move(next), Random::Range(MinPauseSeconds, MaxPauseSeconds));
}

} // namespace qa::Loitering
