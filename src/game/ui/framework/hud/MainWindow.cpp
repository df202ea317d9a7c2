/*
 * Sets up the views beneath the HUD's window and, on opening outside the tutorial, has the windows
 * system switch the elements on.
 */
#include "game/ui/framework/hud/MainWindow.h"

#include "engine/scene/Fields.h"
#include "game/core/BaseView.h"
#include "game/core/flags/GameFlags.h"
#include "game/data/types/GamePlayElement.h"
#include "game/ui/framework/windows/WindowsSystem.h"

namespace qa {

QA_COMPONENT(MainWindow);

void MainWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("adOffersContainer", _adOffersContainer);
    fields.Required("onTimeEventOffersContainer", _onTimeEventOffersContainer);
}

void MainWindow::Init() {
    BaseWindow::Init();
    // Hidden views are included, so that one shown later has already been set up.
    for (BaseView* view : GetNode().FindAllInChildren<BaseView>(Inactive::Include)) {
        view->Init();
    }
}

void MainWindow::Open(const Arguments& arguments) {
    BaseWindow::Open(arguments);
    // While the tutorial runs, opening the window leaves the elements as they are.
    if (!Flags->Has(GameFlag::TutorialRunning)) {
        _windowsSystem->SetGamePlayElementActive(GamePlayElement::None, true);
    }
}

} // namespace qa
