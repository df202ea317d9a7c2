#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "game/core/values/Owners.h"

namespace qa {

class GameParam;
class GameParamFactory;
class GameProgressFactory;

/// Owns two values of this run for the level reports: `Timer`, the minutes played, and the start `Counter`.
class PlayTimeSystem : public Object, public IGameParam, public IGameProgress {
public:
    void Init();

private:
    void OnMinutePlayed();

    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _progresses;
    Handle<GameParam> _param;
};

} // namespace qa
