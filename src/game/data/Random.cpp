#include "game/data/Random.h"

#include <numeric>

#include "engine/object/Inject.h"

namespace qa {

float Random::Value() {
    return Resolve<Random>()._generator.Unit();
}

float Random::Range(float min, float max) {
    return Resolve<Random>()._generator.Range(min, max);
}

int Random::Range(int min, int max) {
    return Resolve<Random>()._generator.Range(min, max);
}

int Random::GetRandomItemIndex(std::span<const float> weights) {
    if (weights.empty()) {
        return -1;
    }
    const float roll = Range(0.0F, std::accumulate(weights.begin(), weights.end(), 0.0F));
    // Rounding can leave the roll beyond every weight; the last that has any takes it then.
    int picked = 0;
    float passed = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        if (weights[i] > 0) {
            picked = i;
            if (weights[i] >= roll - passed) {
                break;
            }
            passed += weights[i];
        }
    }
    return picked;
}

} // namespace qa
