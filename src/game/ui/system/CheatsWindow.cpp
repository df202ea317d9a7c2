/*
 * Connects a window of developer buttons to the actions behind them. Most go straight to a method
 * of CheatsSystem, while the two for the HUD switch the main window's node through SetHudShown.
 * Init uses the buttons without null checks, so it depends on Describe having bound them as
 * required fields.
 */
#include "game/ui/system/CheatsWindow.h"

#include "engine/scene/Fields.h"
#include "game/core/state/CheatsSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(CheatsWindow);

void CheatsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("deleteSave", _deleteSave);
    fields.Required("addSoft", _addSoft);
    fields.Required("addHard", _addHard);
    fields.Required("addTokens", _addTokens);
    fields.Required("addCorpses", _addCorpses);
    fields.Required("addSkillTokens", _addSkillTokens);
    fields.Required("removePurchases", _removePurchases);
    fields.Required("restorePurchases", _restorePurchases);
    fields.Required("hideHud", _hideHud);
    fields.Required("showHud", _showHud);
}

void CheatsWindow::Init() {
    BaseWindow::Init();
    // DeleteSave is called on the class, not on an instance, so the window itself is given as the
    // callback's object.
    _deleteSave->SetCallback({this, [] { CheatsSystem::DeleteSave(); }});
    _addSoft->SetCallback({_cheats.Get(), &CheatsSystem::AddSoft});
    _addHard->SetCallback({_cheats.Get(), &CheatsSystem::AddHard});
    _addTokens->SetCallback({_cheats.Get(), &CheatsSystem::AddTokens});
    _addCorpses->SetCallback({_cheats.Get(), &CheatsSystem::AddCorpses});
    _addSkillTokens->SetCallback({_cheats.Get(), &CheatsSystem::AddSkillTokens});
    _removePurchases->SetCallback({_cheats.Get(), &CheatsSystem::RemoveAllPurchases});
    _restorePurchases->SetCallback({_cheats.Get(), &CheatsSystem::RestorePurchases});
    _hideHud->SetCallback({this, [this] { SetHudShown(false); }});
    _showHud->SetCallback({this, [this] { SetHudShown(true); }});
}

void CheatsWindow::SetHudShown(bool shown) const {
    // Only the node is switched and the window is not closed, so showing it again relies on this
    // same lookup. Without a main window in the location, a press does nothing.
    if (const auto* main = _windows->GetLocationWindow<MainWindow>()) {
        main->GetNode().SetActive(shown);
    }
}

} // namespace qa
