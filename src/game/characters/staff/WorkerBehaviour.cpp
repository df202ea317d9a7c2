/*
 * Dresses a worker for its main room and sends it to a place there, or in turn to a service room
 * once those are opened. RunNextStep picks the room; TryEnterRoom asks for a point in it and walks
 * there. A work place leads on to the character's GetPointLogic, a point of another type to
 * waiting in a queue.
 */
#include "game/characters/staff/WorkerBehaviour.h"

#include <algorithm>
#include <array>

#include "game/characters/view/CharacterView.h"
#include "game/core/flags/GameFlags.h"
#include "game/data/Random.h"
#include "game/save/SaveSystem.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/points/PointView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

struct Uniform {
    RoomType room;
    int skin;
    int eventSkin;
};

constexpr auto Uniforms = std::to_array<Uniform>({
    {RoomType::CorpsePorter, 0, 36},
    {RoomType::Hall, 1, 1},
    {RoomType::Garage, 2, 37},
    {RoomType::Embalming, 3, 38},
    {RoomType::Farewell, 4, 41},
    {RoomType::Cemetery, 5, 40},
    {RoomType::Cremation, 7, 7},
    {RoomType::Cryogenic, 8, 8},
    {RoomType::Cleaner, 26, 26},
});
constexpr Uniform GardenerUniform{RoomType::Cemetery, 6, 39};

// A cemetery worker whose type is not Default gets skin 6, or 39 in an event, before the table is
// searched, as the table would give 5 or 40. Null means the room has no row, and Init then leaves
// the skin alone.
const Uniform* UniformOf(const CharacterConfig& config) {
    if (config.Room == RoomType::Cemetery && config.Type != CharacterType::Default) {
        return &GardenerUniform;
    }
    const auto* uniform = std::ranges::find(Uniforms, config.Room, &Uniform::room);
    return uniform != Uniforms.end() ? uniform : nullptr;
}

} // namespace

void WorkerBehaviour::Init() {
    // Must come first, because UniformOf reads the room from the config.
    Character->Config.Room = _mainRoomType;
    // A worker does not react to a tap, but does not let it through either.
    Character->OnTouched += {this, [] {}};
    if (const Uniform* uniform = UniformOf(Character->Config)) {
        const bool isEvent = _saveSystem->GetCurrentLocation().Type == LevelType::LongTimeEvent;
        Character->ShowSkin(isEvent ? uniform->eventSkin : uniform->skin);
    }
}

void WorkerBehaviour::RunNextStep() {
    RoomView* room = !_isWork && _flags->Has(GameFlag::ServiceRoomsOpened) ? ChooseServiceRoom() : nullptr;
    if (room == nullptr) {
        // Also reached when a service visit was due but no such room is built: the visit then
        // counts as one to the main room, in its walking priority and in the turn that follows.
        _isWork = true;
        room = _rooms->GetRoom(_mainRoomType);
    }
    SetTargetRoom(room);
    if (room != nullptr) {
        TryEnterRoom(*room);
    }
}

RoomView* WorkerBehaviour::ChooseServiceRoom() const {
    std::vector<RoomView*> built = _rooms->GetRooms(RoomCategory::Service);
    std::erase_if(built, [](const RoomView* room) { return room->Level() <= 0; });
    // Rooms with a free point come first. When all are full, one of the built rooms is drawn
    // anyway.
    std::vector<RoomView*> free = built;
    std::erase_if(free, [this](const RoomView* room) { return !Points->IsFreeRoomPoint(*room); });
    return Random::RandomValue(free.empty() ? built : free);
}

void WorkerBehaviour::TryEnterRoom(RoomView& room) {
    // Its last place has been freed, and must not be freed again under whoever has it by now.
    SetTargetPoint(nullptr);
    PointView* point = Points->GetRoomPoint(*this, room, true);
    SetTargetPoint(point);
    if (point == nullptr) {
        return;
    }
    if (point->Type() != MapPoints::Type::WorkPlace) {
        Character->GoTo(point->GetNode(), {this, &WorkerBehaviour::WaitingInQueue}, WalkPriority::Errand);
        return;
    }
    Character->GoTo(point->GetNode(), {Character, &CharacterView::GetPointLogic},
                    _isWork ? WalkPriority::Work : WalkPriority::Errand);
    // Flipped only when a work place is given, so a worker who got a queue point or none keeps its
    // turn. It has to follow GoTo, whose priority depends on the old value.
    _isWork = !_isWork;
}

} // namespace qa
