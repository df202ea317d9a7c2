#pragma once

#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

class TimelineSystem;

/// The HUD's button of the welcome offer, which leads to the starter packs of the store.
class StarterPackMainWindowButton : public MainWindowButton {
public:
    void SetActive(bool value) override;

private:
    bool IsOpenInEventLocation() const;
    bool IsGoodTimeLineData() const;
};

} // namespace qa
