/*
 * Copies numbers between save records and the values and timers of `GameSystem`, looking up the
 * factories on each call.
 */
#include "game/core/values/SavedValues.h"

#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"

namespace qa {

GameParamsData CollectValue(GameParamType type) {
    return {type, Resolve<GameParamFactory>().GetParamValue<GameSystem>(type)};
}

void RestoreValue(const GameParamsData& data) {
    if (GameParam* param = Resolve<GameParamFactory>().GetParam<GameSystem>(data.Type)) {
        param->SetValue(data.Value);
    }
}

void RestoreTimers(std::span<const GameProgressData> timers) {
    for (const GameProgressData& data : timers) {
        if (GameProgress* timer = Resolve<GameProgressFactory>().GetProgressGameSystem(data.Type)) {
            timer->LoadFromData(data);
        }
    }
}

// Works on the value without boosts, so that none is stored into it: 5 and an amount of 3 give 8,
// whatever the boosts.
void AddToValue(GameParamType type, float amount) {
    RestoreValue({type, CollectValue(type).Value + amount});
}

} // namespace qa
