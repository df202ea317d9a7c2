/*
 * Gives a HUD piece its shared behaviour: a button callback, a way back to its home place and an
 * optional overlay. `Init` must run while the node still stands at home, because the parent and
 * position it records are what `RestorePosition` returns to.
 */
#include "game/ui/framework/hud/BaseGamePlayElement.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/buttons/BlindEffect.h"

namespace qa {

QA_COMPONENT(BaseGamePlayElement);

void BaseGamePlayElement::Describe(Fields& fields) {
    fields("alwaysVisible", _alwaysVisible);
    fields.Required("type", _type);
    fields("button", _button);
}

void BaseGamePlayElement::Init() {
    if (_button) {
        // The method is virtual, so a press reaches the override of a derived element.
        _button->SetCallback({this, &BaseGamePlayElement::OnPressedButton});
    }
    _parent = GetNode().Parent();
    _defaultPos = GetRectTransform().AnchoredPosition();
    if (auto* overlay = GetNode().FindInChildren<BlindEffect>(Inactive::Include)) {
        _blindEffect = overlay->Init(false);
    }
}

void BaseGamePlayElement::RestorePosition() {
    // The parent comes first, as an anchored position only has meaning relative to it.
    GetNode().SetParent(_parent, Keep::Local);
    GetRectTransform().SetAnchoredPosition(_defaultPos);
}

void BaseGamePlayElement::SetActive(bool value) {
    GetNode().SetActive(value);
}

void BaseGamePlayElement::Deactivate() {
    GetNode().SetActive(false);
}

void BaseGamePlayElement::Blind(bool shown) {
    if (_blindEffect) {
        _blindEffect->Init(shown);
    }
}

} // namespace qa
