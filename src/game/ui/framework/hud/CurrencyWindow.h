#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class GameSystem;
class Text;

/// The counters along the top of the screen, and the income.
class CurrencyWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Open(const Arguments& arguments) override;
    void Close() override;
    bool IsHud() const override { return true; }

    /// The income line, and the pictures of the location's coins.
    void UpdateCurrency();

private:
    void OnIncomeChanged(float income);

    Inject<GameSystem> _game;
    Link<Text> _incomeText;
};

} // namespace qa
