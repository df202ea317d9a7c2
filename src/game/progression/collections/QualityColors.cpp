/*
 * Binds four colors to scene fields and picks the one that belongs to an item's quality.
 */
#include "game/progression/collections/QualityColors.h"

#include "engine/scene/Fields.h"

namespace qa {

void QualityColors::Describe(Fields& fields) {
    fields("notFoundColor", NotFound);
    fields("commonColor", Common);
    fields("epicColor", Epic);
    fields("legendaryColor", Legendary);
}

Color QualityColors::Of(CollectionItemQuality quality) const {
    switch (quality) {
        case CollectionItemQuality::Common:
            return Common;
        case CollectionItemQuality::Epic:
            return Epic;
        case CollectionItemQuality::Legendary:
            return Legendary;
    }
    // A quality without a case above ends here, so a new one shows as not found until it gets its
    // own.
    return NotFound;
}

} // namespace qa
