#pragma once

#include "engine/object/Math.h"
#include "game/data/balance/ProgressionRows.h"

namespace qa {

class Fields;

/// The ground behind a collection item's picture.
struct QualityColors {
    void Describe(Fields& fields);
    Color Of(CollectionItemQuality quality) const;

    Color NotFound;
    Color Common;
    Color Epic;
    Color Legendary;
};

} // namespace qa
