#pragma once

#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "game/core/BaseView.h"
#include "game/data/types/CharacterType.h"
#include "game/data/types/RoomType.h"
#include "game/world/points/MapPoints.h"
#include "game/world/points/SharedBehaviour.h"

namespace qa {

/// A marked place of a level: somewhere to work, wait, put a thing down or point the camera.
class PointView : public BaseView {
public:
    /// The first of that kind on or below the node, active or not; null when there is none.
    static PointView* Find(const Node& node, MapPoints::Type type);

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
    /// What a worker who arrives here is to do; null for nothing.
    virtual SharedBehaviour GetPointLogic();
    /// Its work is done and waits to be taken away; only the slot of an order ever is.
    virtual bool IsFull() const { return false; }

    /// Also raised by a point that has new work to offer.
    Event<> OnAvailable;
    Event<> OnUnavailable;
    Event<> OnCharacterArrive;

protected:
    MapPoints::Type _type = MapPoints::Type::None;
    qa::RoomType _roomType = RoomType::None;

private:
    std::vector<qa::CharacterType> _characterTypes;
    std::string _key;
    bool _isAvailable = true;
};

} // namespace qa
