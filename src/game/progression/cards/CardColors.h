#pragma once

#include "engine/object/Math.h"
#include "game/data/balance/ProgressionRows.h"

namespace qa {

class Fields;

/// The colour of each quality of card, as a window is authored with them.
struct CardColors {
    void Describe(Fields& fields);
    Color Of(CardQuality quality) const;

    Color Common;
    Color Epic;
    Color Legendary;
};

} // namespace qa
