#include "game/ui/framework/hud/CurrencyWindow.h"

namespace qa {

// PENDING: the counters and the income.

void CurrencyWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
}

void CurrencyWindow::Init() {
    BaseWindow::Init();
}

void CurrencyWindow::Open(const Arguments& arguments) {
    BaseWindow::Open(arguments);
}

void CurrencyWindow::Close() {
    BaseWindow::Close();
}

} // namespace qa
