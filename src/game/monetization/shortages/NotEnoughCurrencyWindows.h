#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class WindowsSystem;

/// Says that the cash will not stretch that far, and leads to the store's time skips. It shows at most once in
/// `CoolDownSeconds` of play, a pause that a restart does not end.
class NotEnoughCurrencyWindows : public BaseWindow {
public:
    static constexpr float CoolDownSeconds = 300;

    void Describe(Fields& fields) override;
    bool IsSideWindow() const override { return true; }

    void Init() override;
    void UpdateLocalization() override;
    void Open(const Arguments& arguments) override;

private:
    void OnPressedStore();

    Inject<WindowsSystem> _windows;

    Link<BaseButton> _storeButton;
    Link<BaseButton> _closeButton;
};

} // namespace qa
