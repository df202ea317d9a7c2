#pragma once

#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class WindowsSystem;

/// The HUD's buttons. It makes way for each stacked window.
class MainWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    /// Outside the tutorial, also has every element apply its unlock rule again.
    void Open(const Arguments& arguments) override;
    void Tick(float /*deltaTime*/) override {}
    bool IsHud() const override { return true; }

    /// Where the cards of passing offers go.
    Node& AdOffersContainer() const { return *_adOffersContainer; }
    Node& OnTimeEventOffersContainer() const { return *_onTimeEventOffersContainer; }

private:
    Inject<WindowsSystem> _windowsSystem;
    Link<Node> _adOffersContainer;
    Link<Node> _onTimeEventOffersContainer;
};

} // namespace qa
