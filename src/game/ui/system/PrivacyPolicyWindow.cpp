/*
 * Wires three buttons and four texts: continue closes the window through the window system, the
 * other two open links from the project settings, and the texts are set anew on each localization
 * update.
 */
#include "game/ui/system/PrivacyPolicyWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/data/ProjectSettings.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "platform/Links.h"

namespace qa {

QA_COMPONENT(PrivacyPolicyWindow);

void PrivacyPolicyWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("title", _title);
    fields.Required("text", _text);
    fields.Required("continueButton", _continueButton);
    fields.Required("termsButton", _termsButton);
    fields.Required("privacyButton", _privacyButton);
    fields.Required("termsText", _termsText);
    fields.Required("privacyText", _privacyText);
}

void PrivacyPolicyWindow::Init() {
    // No preference is written here: PrivacyPolicyComponent listens to Closed and records there
    // that the notice was passed.
    _continueButton->SetCallback({this, [this] { _windows->CloseWindow(this); }});
    _termsButton->SetCallback({this, [this] { _links->Open(_projectSettings->TermsLink); }});
    _privacyButton->SetCallback({this, [this] { _links->Open(_projectSettings->PrivacyLink); }});
    BaseWindow::Init();
}

// Looks the texts up by key on each call and keeps none, so calling it again is enough to refresh
// them.
void PrivacyPolicyWindow::UpdateLocalization() {
    _title->SetText(PrettyPrint::ToLocalized("PRIVACY_TITLE"));
    _text->SetText(PrettyPrint::ToLocalized("PRIVACY_TEXT"));
    _termsText->SetText(PrettyPrint::ToLocalized("TERMS_BUTTON_TEXT"));
    _privacyText->SetText(PrettyPrint::ToLocalized("PRIVACY_BUTTON_TEXT"));
    BaseWindow::UpdateLocalization();
}

} // namespace qa
