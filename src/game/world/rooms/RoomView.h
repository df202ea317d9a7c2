#pragma once

#include "engine/scene/Component.h"
#include "game/core/values/Owners.h"
#include "game/world/rooms/RoomType.h"

namespace qa {

// PENDING: everything about a room but its type.
class RoomView : public Component, public IGameParam, public IGameProgress {
public:
    void Describe(Fields& fields) override;

    RoomType Type() const { return _type; }

private:
    RoomType _type = RoomType::None;
};

} // namespace qa
