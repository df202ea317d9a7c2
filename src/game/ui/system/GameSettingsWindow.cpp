/*
 * Shows the player's switches, the legal links and the version texts, and opens the developer's
 * tools after repeated presses. The state of the switches lives in GameSettings: a toggle flips
 * the stored flag, and Redraw then reads the flags back, so the buttons cannot drift from what is
 * stored. Init sets the callbacks, the app's version and the visibility of the hidden buttons
 * once, while Open redraws the switches and the balance's version each time.
 */
#include "game/ui/system/GameSettingsWindow.h"

#include <utility>

#include "engine/scene/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/core/state/CheatsSystem.h"
#include "game/data/GameSettings.h"
#include "game/data/ProjectSettings.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/system/CheatsWindow.h"
#include "platform/Device.h"
#include "platform/Links.h"

namespace qa {

QA_COMPONENT(GameSettingsWindow);

namespace {

constexpr int HiddenButtonPresses = 3;
/// Between the bundle and the version in a balance's version text.
constexpr std::string_view VersionSeparator = "__";

/// Counts a press of a hidden button. True for the one that makes it act.
bool CountPress(int& presses) {
    // The count runs 1, 2, 0, so presses 3, 6 and 9 act. No time limit applies, and closing the
    // window does not reset the count.
    presses = (presses + 1) % HiddenButtonPresses;
    return presses == 0;
}

// One flag picks both the text and the colours, so the two always agree.
void DrawSwitch(BaseButton& button, bool on, std::string_view onToken, std::string_view offToken) {
    button.SetText(PrettyPrint::ToLocalized(on ? onToken : offToken));
    button.SetColors(on);
}

} // namespace

void GameSettingsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("musicButton", _musicButton);
    fields.Required("soundButton", _soundButton);
    fields.Required("notificationsButton", _notificationsButton);
    fields.Required("termsButton", _termsButton);
    fields.Required("privacyButton", _privacyButton);
    fields.Required("adDebuggerButton", _adDebuggerButton);
    fields.Required("cheatsButton", _cheatsButton);
    fields.Required("versionText", _versionText);
    // These three labels are optional, which is why ShowBalanceVersion tests them for null while
    // the other widgets are used directly.
    fields("bundleText", _bundleText);
    fields("userIdText", _userIdText);
    fields("balanceVersionText", _balanceVersionText);
}

void GameSettingsWindow::Init() {
    BaseWindow::Init();
    _musicButton->SetCallback({this, &GameSettingsWindow::ToggleMusic});
    _soundButton->SetCallback({this, &GameSettingsWindow::ToggleSound});
    _notificationsButton->SetCallback({this, &GameSettingsWindow::ToggleNotifications});
    _termsButton->SetCallback({this, [this] { _links->Open(_project->TermsLink); }});
    _privacyButton->SetCallback({this, [this] { _links->Open(_project->PrivacyLink); }});
    _versionText->SetText(fmt::format("v.{}", Device::AppVersion()));
    InitHiddenButtons();
}

void GameSettingsWindow::InitHiddenButtons() {
    _adDebuggerButton->SetCallback({this, &GameSettingsWindow::OnPressedAdDebugger});
    _cheatsButton->SetCallback({this, &GameSettingsWindow::OnPressedCheats});
    // The callbacks are set either way; with Cheats off, the inactive nodes are what keeps the
    // buttons from being pressed.
    _adDebuggerButton->GetNode().SetActive(_project->Cheats);
    _cheatsButton->GetNode().SetActive(_project->Cheats);
}

void GameSettingsWindow::Open(const Arguments& arguments) {
    BaseWindow::Open(arguments);
    Redraw();
}

void GameSettingsWindow::ToggleMusic() {
    _settings->SetMuteMusic(!_settings->MuteMusic());
    Redraw();
}

void GameSettingsWindow::ToggleSound() {
    _settings->SetMuteSound(!_settings->MuteSound());
    Redraw();
}

void GameSettingsWindow::ToggleNotifications() {
    _settings->SetDisablePushNotifications(!_settings->DisablePushNotifications());
    Redraw();
}

void GameSettingsWindow::OnPressedAdDebugger() {
    // The two hidden buttons count separately, so two presses here and one on the other open
    // neither tool.
    if (CountPress(_adDebuggerPresses)) {
        _cheats->ShowAdDebugger();
    }
}

void GameSettingsWindow::OnPressedCheats() {
    if (CountPress(_cheatsPresses)) {
        _windows->OpenWindow<CheatsWindow>();
    }
}

void GameSettingsWindow::Redraw() {
    // The settings store what is muted or disabled, while a switch shows what is on, hence the
    // negations: a MuteMusic of true draws OFF.
    DrawSwitch(*_musicButton, !_settings->MuteMusic(), "ON", "OFF");
    DrawSwitch(*_soundButton, !_settings->MuteSound(), "ON", "OFF");
    DrawSwitch(*_notificationsButton, !_settings->DisablePushNotifications(), "ENABLED", "DISABLED");
    ShowBalanceVersion();
}

void GameSettingsWindow::ShowBalanceVersion() {
    std::string_view bundle = _balance->BalanceVersion();
    std::string_view version;
    // The first separator decides: "1.4__27" gives the bundle "1.4" and the version "27", and
    // "a__b__c" gives "a" and "b__c".
    if (const std::size_t split = bundle.find(VersionSeparator); split != std::string_view::npos) {
        version = bundle.substr(split + VersionSeparator.size());
        // The bundle is cut last, because the version is taken from the same text and would be
        // lost with it.
        bundle = bundle.substr(0, split);
    }
    // A version without its separator is all bundle.
    for (auto [label, text] :
         {std::pair(_bundleText.Get(), bundle), {_userIdText.Get(), ""}, {_balanceVersionText.Get(), version}}) {
        if (label != nullptr) {
            label->SetText(text);
        }
    }
}

} // namespace qa
