/*
 * Sets up and changes one watched number; with updateEvent false, SetValue writes it without
 * telling the subscribers.
 */
#include "game/core/values/GameParam.h"

namespace qa {

void GameParam::Init(ParamOwner owner, GameParamType type, float value) {
    _owner = &owner.Get();
    _type = type;
    _value = value;
}

void GameParam::SetValue(float value, bool updateEvent) {
    _value = value;
    if (updateEvent) {
        UpdatedEvent();
    }
}

} // namespace qa
