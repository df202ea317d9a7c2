#include "game/core/ResourceBubbleSetup.h"

#include <algorithm>

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"

namespace qa {

void ResourceBubbleSetup::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields("conversion", Conversion);
    fields("max", Max);
    fields.Required("icon", Icon);
    fields("eventIcon", EventIcon);
}

int ResourceBubbleSetup::IconsFor(float amount) const {
    if (Conversion == 0) {
        return 1;
    }
    const auto most = static_cast<float>(Max);
    // Limited before it is made whole, since a late game's sums do not fit an integer.
    const float icons = std::min((amount < 0 ? most : amount) / static_cast<float>(Conversion), most);
    return std::max(ToInt(icons), 1);
}

} // namespace qa
