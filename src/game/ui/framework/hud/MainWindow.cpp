#include "game/ui/framework/hud/MainWindow.h"

namespace qa {

// PENDING: the containers of the offers, the views and the elements' unlock rules.

void MainWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
}

void MainWindow::Init() {
    BaseWindow::Init();
}

void MainWindow::Open(const Arguments& arguments) {
    BaseWindow::Open(arguments);
}

} // namespace qa
