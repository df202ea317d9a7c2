#pragma once

#include "engine/object/Inject.h"
#include "game/core/BaseView.h"

namespace qa {

class BaseButton;
class ITutorials;
class GameFlags;
class WindowsSystem;

/// The strip in a window with an ad that leads to the store, where ads can be removed.
class StoreOpenAdsWindowsButton : public BaseView {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    /// Hides it during a tutorial and once the ads are gone.
    void Repaint();

private:
    void OpenShop();

    Inject<GameFlags> _flags;
    Inject<ITutorials> _tutorial;
    Inject<WindowsSystem> _windows;

    Link<BaseButton> _hardButton;
};

} // namespace qa
