/*
 * Hands each new string to the linked text widget, which the scene must supply.
 */
#include "game/ui/framework/feedback/TextFxView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"

namespace qa {

QA_COMPONENT(TextFxView);

void TextFxView::Describe(Fields& fields) {
    fields.Required("text", _text);
}

void TextFxView::Show(std::string_view value) {
    _text->SetText(value);
}

} // namespace qa
