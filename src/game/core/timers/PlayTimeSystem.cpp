/*
 * Counts the minutes played with a looping 60-second timer that adds 1 to a saved value at each
 * completion.
 */
#include "game/core/timers/PlayTimeSystem.h"

#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"

namespace qa {

namespace {

constexpr float SecondsPerMinute = 60;

} // namespace

void PlayTimeSystem::Init() {
    _param = &_params->CreateParam(*this, GameParamType::Timer, 0, true);
    _params->CreateParam(*this, GameParamType::Counter, 1, true).Change(1);
    // The timer itself is unsaved, but OnDestroyLevel spares this type, so a part minute survives
    // a change of level.
    GameProgress& minute = _progresses->CreateProgress(*this, GameParamType::Timer, SecondsPerMinute, {.looped = true});
    minute.CompletedEvent += {this, &PlayTimeSystem::OnMinutePlayed};
}

void PlayTimeSystem::OnMinutePlayed() {
    _param->Change(1);
}

} // namespace qa
