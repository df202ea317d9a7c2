/*
 * Registers the view as a scene component and describes its key field.
 */
#include "game/characters/CharacterItemView.h"

#include "engine/scene/Fields.h"

namespace qa {

QA_COMPONENT(CharacterItemView);

void CharacterItemView::Describe(Fields& fields) {
    fields("key", _key);
}

} // namespace qa
