#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class CheatsSystem;
class GameBalanceConfigs;
class GameSettings;
class Links;
class ProjectSettings;
class Text;
class WindowsSystem;

/// The player's switches and the legal links. With `Cheats` on, two unmarked buttons lead to the developer's tools.
class GameSettingsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& arguments) override;

private:
    void InitHiddenButtons();
    void ToggleMusic();
    void ToggleSound();
    void ToggleNotifications();
    void OnPressedAdDebugger();
    void OnPressedCheats();
    void Redraw();
    void ShowBalanceVersion();

    Inject<GameBalanceConfigs> _balance;
    Inject<CheatsSystem> _cheats;
    Inject<GameSettings> _settings;
    Inject<Links> _links;
    Inject<ProjectSettings> _project;
    Inject<WindowsSystem> _windows;

    Link<BaseButton> _musicButton;
    Link<BaseButton> _soundButton;
    Link<BaseButton> _notificationsButton;
    Link<BaseButton> _termsButton;
    Link<BaseButton> _privacyButton;
    Link<BaseButton> _adDebuggerButton;
    Link<BaseButton> _cheatsButton;
    Link<Text> _versionText;
    // These three are cleared at each opening; the bundle and the balance's version come from `BalanceVersion`.
    Link<Text> _bundleText;
    Link<Text> _userIdText;
    Link<Text> _balanceVersionText;

    int _adDebuggerPresses = 0;
    int _cheatsPresses = 0;
};

} // namespace qa
