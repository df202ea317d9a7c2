#pragma once

#include "engine/object/Inject.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class Screen;

/// Keeps its widget, which fills the screen, above the ad banner.
class SafeArea : public BaseUIView {
public:
    void SetHeightBanner(float pixels);
    void ActivateBanner(bool active);
    bool IsActiveBanner() const { return _isActiveBanner; }

private:
    void Awake() override;
    void Apply();

    Inject<Screen> _screen;
    float _heightBanner = 0;
    bool _isActiveBanner = false;
};

} // namespace qa
