/*
 * Reads a card's row id and its button, both of which the scene must supply.
 */
#include "game/monetization/store/BaseOffer.h"

#include "engine/scene/Fields.h"
#include "game/ui/framework/buttons/BaseButton.h"

namespace qa {

QA_COMPONENT(BaseOffer);

void BaseOffer::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    fields.Required("id", _id);
    fields.Required("button", _button);
}

} // namespace qa
