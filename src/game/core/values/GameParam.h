#pragma once

#include "engine/object/Event.h"
#include "game/core/values/Owners.h"
#include "game/save/ValueRecords.h"

namespace qa {

/// One number of the game's state that others watch or save. Made by `GameParamFactory`.
class GameParam : public Object {
public:
    void Init(ParamOwner owner, GameParamType type, float value);

    /// Null once the owner is gone.
    Object* Owner() const { return _owner; }
    GameParamType Type() const { return _type; }
    float Value() const { return _value; }
    GameParamsData Data() const { return {_type, _value}; }

    /// Adds to the value. Raises `UpdatedEvent` even for 0.
    void Change(float delta) { SetValue(_value + delta); }
    void SetValue(float value, bool updateEvent = true);

    Event<> UpdatedEvent;

private:
    Handle<Object> _owner;
    GameParamType _type = GameParamType::None;
    float _value = 0;
};

} // namespace qa
