/*
 * A bare list of the purposes that a map point can have: each point carries one as its `Type`, and
 * `MapPointsFactory` files and finds points by it.
 */
#pragma once

#include "engine/object/Enum.h"

namespace qa {

struct MapPoints {
    /// What a map point is for.
    QA_NESTED_ENUM(Type, None, WorkPlace, IdleWalk, Queue, ItemPlace, CardCharacter, CarCorpsePlace,
                   EmbalmingCorpsePlace, Exit, Enter, MapEvent, VehicleEnter, Parking, CollectPopup, TrashSpawn,
                   FarewellPlace, CorpsePlace, RoomCycle, CallTable, CharacterSpawn, CarSpawn, PayParking, TakeFlowers,
                   CameraFocus, TutorialCameraFocus, OneTimeEventSpawn, OneTimeEventEnd, BusSpawn, BusStop, BusEnd);
};

} // namespace qa
