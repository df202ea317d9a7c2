#pragma once

#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "game/characters/CharacterType.h"
#include "game/world/BaseView.h"
#include "game/world/points/MapPoints.h"
#include "game/world/rooms/RoomType.h"

namespace qa {

/// A marked place of a level: somewhere to work, wait, put a thing down or point the camera.
class PointView : public BaseView {
public:
    void Describe(Fields& fields) override;
    void OnDestroyLevel() override;

    MapPoints::Type Type() const { return _type; }
    qa::RoomType RoomType() const { return _roomType; }
    /// The bits of every kind of character that it serves.
    qa::CharacterType CharacterType() const;
    /// Whether it serves all of these bits; `None` is served everywhere.
    bool Serves(qa::CharacterType request) const;
    /// The animation that a character plays here.
    const std::string& Key() const { return _key; }

    /// Nobody has taken it, and it is active.
    virtual bool IsAvailable() const;
    /// Frees or takes it, with an event if that changes `IsAvailable`.
    virtual void SetAvailable(bool available);
    // PENDING: `GetPointLogic`, which raises `OnCharacterArrive`, and the `CharacterLogic` that it hands out.

    Event<> OnAvailable;
    Event<> OnUnavailable;
    Event<> OnCharacterArrive;

protected:
    MapPoints::Type _type = MapPoints::Type::None;

private:
    qa::RoomType _roomType = RoomType::None;
    std::vector<qa::CharacterType> _characterTypes;
    std::string _key;
    bool _isAvailable = true;
};

} // namespace qa
