/*
 * Loads the three colours by field key and picks one by quality; a quality other than Epic or
 * Legendary gets the common colour.
 */
#include "game/progression/cards/CardColors.h"

#include "engine/scene/Fields.h"

namespace qa {

void CardColors::Describe(Fields& fields) {
    fields("commonColor", Common);
    fields("epicColor", Epic);
    fields("legendaryColor", Legendary);
}

Color CardColors::Of(CardQuality quality) const {
    switch (quality) {
        case CardQuality::Epic:
            return Epic;
        case CardQuality::Legendary:
            return Legendary;
        default:
            return Common;
    }
}

} // namespace qa
