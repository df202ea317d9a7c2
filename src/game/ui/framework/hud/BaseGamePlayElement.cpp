#include "game/ui/framework/hud/BaseGamePlayElement.h"

#include "engine/scene/Node.h"

namespace qa {

// PENDING: the fields, the button, the overlay and the resting place.

void BaseGamePlayElement::Describe(Fields& /*fields*/) {}

void BaseGamePlayElement::Init() {}

void BaseGamePlayElement::RestorePosition() {}

void BaseGamePlayElement::SetActive(bool value) {
    GetNode().SetActive(value);
}

void BaseGamePlayElement::Deactivate() {
    GetNode().SetActive(false);
}

} // namespace qa
