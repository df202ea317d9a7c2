#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/object/Arguments.h"
#include "game/data/Reward.h"

namespace qa {

/// The boxes of cards that the store and the ads' rewards hand out. The cards stand above them: as they start, they
/// register how a box is rolled and the window that shows what came out of it.
class StoreBoxes {
public:
    using Roll = std::function<std::vector<BoxReward>(int tier, int min, int max)>;
    using Show = std::function<void(const Arguments& contents)>;

    void Register(Roll roll, Show show) {
        _roll = std::move(roll);
        _show = std::move(show);
    }

    /// What a box of that tier holds, `min` to `max` of each card; empty when nothing is registered or the tier cannot
    /// be rolled.
    std::vector<BoxReward> GetBoxItems(int tier, int min, int max) const {
        return _roll ? _roll(tier, min, max) : std::vector<BoxReward>{};
    }
    /// Opens the window that shows the contents, a record of `BoxReward` each.
    void ShowOpened(const Arguments& contents) const {
        if (_show) {
            _show(contents);
        }
    }

private:
    Roll _roll;
    Show _show;
};

} // namespace qa
