/*
 * Writes the localized text of an authored token into the Text on the same widget, once, in Awake.
 * Validation covers both the label and the token beforehand.
 */
#include "game/ui/framework/LocalizedText.h"

#include "engine/object/Inject.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/data/text/Localization.h"
#include "game/data/text/PrettyPrint.h"

namespace qa {

QA_COMPONENT(LocalizedText);

void LocalizedText::Describe(Fields& fields) {
    fields.Required("token", _token);
}

void LocalizedText::Validate() const {
    if (GetNode().Get<Text>() == nullptr) {
        throw ContentError(Source(), "a LocalizedText needs a Text beside it");
    }
    // Content can be validated where no Localization is registered; the token then goes unchecked.
    const auto* localization = TryResolve<Localization>();
    if (localization != nullptr && !localization->Has(_token)) {
        throw ContentError(Source(), "there is no text for the token " + _token);
    }
}

void LocalizedText::Awake() {
    GetNode().Get<Text>()->SetText(PrettyPrint::ToLocalized(_token));
}

} // namespace qa
