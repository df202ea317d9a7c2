/*
 * Owns the motions and steps them in the order in which they were added. Callbacks may add motions
 * during a walk; these go to the end of the list and wait for the next walk. Kill only marks a
 * motion, and Update alone takes dead ones out of the list, after its walk.
 */
#include "engine/animation/Tweens.h"

#include <algorithm>

#include "engine/animation/Motion.h"
#include "engine/object/Log.h"

namespace qa {

namespace {

/// How long a chain of tweens that start one another `CompleteAll` follows. A longer one is taken to be a circle.
constexpr int MaxChainLength = 4;

// Nested motions are left to the sequence that holds them.
bool RunsByItself(const std::unique_ptr<Motion>& motion) {
    return !motion->IsNested() && motion->IsRunning();
}

} // namespace

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

template <class Visit>
void Tweens::ForEachRunning(Visit visit) {
    // By index: callbacks add to the list.
    for (std::size_t i = 0, count = _motions.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        if (!RunsByItself(_motions[i])) {
            continue;
        }
        // Refers to the motion and not to its slot, because a callback that adds one can make the
        // vector move its slots.
        Motion& motion = *_motions[i];
        try {
            visit(motion);
        } catch (const std::exception& exception) {
            Log::Error("{}", exception.what());
            motion.Kill();
        }
    }
}

void Tweens::Update(float scaledSeconds, float unscaledSeconds) {
    ForEachRunning([&](Motion& motion) { motion.Step(scaledSeconds, unscaledSeconds); });

    for (const std::unique_ptr<Motion>& motion : _motions) {
        if (!motion->IsNested() && !motion->IsRunning()) {
            motion->Kill();
        }
    }
    // Erasing waits until no visit is under way, so indices stay valid during the walk.
    std::erase_if(_motions, [](const std::unique_ptr<Motion>& motion) { return !motion->IsAlive(); });
}

void Tweens::CompleteAll() {
    // If A's callback starts B, the first pass completes A and the second B. What a fourth pass
    // starts is killed below.
    for (int link = 0; link < MaxChainLength; ++link) {
        ForEachRunning([](Motion& motion) { motion.Complete(); });
    }
    ForEachRunning([](Motion& motion) { motion.Kill(); });
}

void Tweens::KillAllOf(const Object& object) {
    for (const std::unique_ptr<Motion>& motion : _motions) {
        if (motion->BelongsTo(object)) {
            motion->Kill();
        }
    }
}

int Tweens::RunningCount() const {
    return static_cast<int>(std::ranges::count_if(_motions, RunsByItself));
}

Motion& Tweens::Add(std::unique_ptr<Motion> motion) {
    return *_motions.emplace_back(std::move(motion));
}

} // namespace qa
