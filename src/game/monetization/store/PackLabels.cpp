/*
 * Fills a pack card's optional labels with texts looked up by the offer's id.
 */
#include "game/monetization/store/PackLabels.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/data/text/PrettyPrint.h"

namespace qa {

void PackLabels::Describe(Fields& fields) {
    fields("packName", _packName);
    fields("packDesc", _packDesc);
    fields("packValue", _packValue);
}

void PackLabels::Localize(int offerId) const {
    // The id completes each token: offer 40 looks up "PACK_NAME_40", "PACK_DESC_40" and
    // "PACK_VALUE_40". A label that is not placed is skipped.
    const std::pair<const Link<Text>*, const char*> labels[] = {
        {&_packName, "PACK_NAME_{}"}, {&_packDesc, "PACK_DESC_{}"}, {&_packValue, "PACK_VALUE_{}"}};
    for (const auto& [label, token] : labels) {
        if (*label) {
            (*label)->SetText(PrettyPrint::ToLocalized(fmt::format(fmt::runtime(token), offerId)));
        }
    }
}

} // namespace qa
