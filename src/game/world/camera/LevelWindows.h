#pragma once

#include <functional>
#include <map>

#include "engine/object/Arguments.h"
#include "engine/object/Enum.h"

namespace qa {

/// The windows that a touch in the level opens, by what they show. `NotEnoughWorkers` answers a building job that
/// finds no worker free.
QA_ENUM(LevelWindow, Cemetery, Plot, Statistic, NewBuilding, CorpseOrders, Improvements, RoomInfo, CollectionInfo,
        Collections, WheelOfFortune, NotEnoughWorkers);

/// The level knows what was touched; the windows belong to the features above it, which register how each opens.
class LevelWindows {
public:
    using Opener = std::function<void(const Arguments&)>;

    /// One opener a window: a second is a mistake.
    void Register(LevelWindow window, Opener open);
    /// Nothing opens for a window that none registered.
    void Open(LevelWindow window, const Arguments& arguments = {}) const;

private:
    std::map<LevelWindow, Opener> _openers;
};

} // namespace qa
