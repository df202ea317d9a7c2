#pragma once

#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

class BoostSystem;
class Image;
class Text;

/// The HUD's button of the income boost: a bar and the time left while the boost runs, and its offer while it does not.
class VideoBoostButton : public MainWindowButton {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    void Redraw();

    Inject<BoostSystem> _boosts;

    Link<Node> _activePanel;
    Link<Node> _inactivePanel;
    Link<Image> _progressImage;
    Link<Text> _timeText;
};

} // namespace qa
