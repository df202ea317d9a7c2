#pragma once

#include "engine/object/Enum.h"

namespace qa {

/// Keys rooms, their items, balance rows, map points, characters and boosts. Saves store the numbers.
QA_ENUM(RoomType, None, Hall, Garage, Embalming, FoodService, ToiletService, RestService, Farewell, Cemetery, Cremation,
        Cryogenic, FuneralVisitorParking, CorpsePorter, Events, Cleaner, Research, Director);

} // namespace qa
