/*
 * Wires one button to activate a panel and a list of others to deactivate it. The handlers are
 * attached in Awake, and the panel's initial state is left as authored.
 */
#include "game/ui/AboutPanel.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace qa {

QA_COMPONENT(AboutPanel);

void AboutPanel::Describe(Fields& fields) {
    fields.Required("openButton", _openButton);
    fields.Required("panel", _panel);
    fields.Required("closeButtons", _closeButtons);
}

void AboutPanel::Awake() {
    _openButton->Clicked += {this, [this] { _panel->SetActive(true); }};
    for (const Link<Button>& button : _closeButtons) {
        button->Clicked += {this, [this] { _panel->SetActive(false); }};
    }
}

} // namespace qa
