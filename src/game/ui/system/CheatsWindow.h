/*
 * Declares a window whose buttons act on the injected CheatsSystem or, for the HUD pair, on the
 * main window.
 */
#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class CheatsSystem;
class WindowsSystem;

/// The developer's buttons, reached through the settings window.
class CheatsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    // It can be const because it changes the main window's node and nothing in this one.
    void SetHudShown(bool shown) const;

    Inject<CheatsSystem> _cheats;
    Inject<WindowsSystem> _windows;

    // Describe fills these links, and Init then gives them their callbacks.
    Link<BaseButton> _deleteSave;
    Link<BaseButton> _addSoft;
    Link<BaseButton> _addHard;
    Link<BaseButton> _addTokens;
    Link<BaseButton> _addCorpses;
    Link<BaseButton> _addSkillTokens;
    Link<BaseButton> _removePurchases;
    Link<BaseButton> _restorePurchases;
    Link<BaseButton> _hideHud;
    Link<BaseButton> _showHud;
};

} // namespace qa
