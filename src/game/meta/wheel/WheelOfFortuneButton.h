#pragma once

#include <string>

#include "game/save/GameRecords.h"
#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

class Bubble;
class Image;
class Text;
class WheelOfFortuneWindow;

/// The HUD's wheel of fortune: free spins, the ad spins left, or the time to the next period; and a bubble over the
/// wheel in the level while a spin is to be had.
class WheelOfFortuneButton : public MainWindowButton {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    /// The counters as the player sees them: a spin under way is taken.
    WheelOfFortuneData Data() const;
    int CountFree() const;
    /// -1 for no limit.
    int CountAds() const;
    void RedrawProgress();
    void RedrawBubble(bool shown);
    WheelOfFortuneWindow* Window() const;

    Link<Node> _activeBoostPanel;
    Link<Node> _noActiveBoostPanel;
    Link<Node> _countAdsContent;
    Link<Text> _countAds;
    Link<Text> _progressText;
    Link<Image> _progressImage;
    std::string _spriteBubble;
    Handle<Bubble> _bubble;
};

} // namespace qa
