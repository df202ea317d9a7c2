#pragma once

#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Math.h"
#include "engine/scene/Component.h"
#include "platform/ads/TestAdBehaviour.h"

namespace qa {

class Button;
class Image;
class Text;

/// What the test ads show, on a canvas in front of the game's: the ad, the banner and the debugging screen.
/// It runs in real time, whether the game plays or not.
class TestAdScreens : public Component {
public:
    void Describe(Fields& fields) override;

    /// Counts down. It can be closed at any time, and counts as watched once the countdown is over.
    void ShowAd();
    void ShowDebugger(TestAdBehaviour current);

    void SetBannerShown(bool shown);
    void SetBannerBackground(Color color);
    /// In canvas units.
    float BannerHeight() const;

    Event<> Stepped;
    Event<> AdClicked;
    /// With whether it was watched.
    Event<bool> AdClosed;
    Event<> BannerClicked;
    Event<TestAdBehaviour> BehaviourChosen;

private:
    /// A button of the debugging screen.
    struct Choice {
        TestAdBehaviour behaviour = TestAdBehaviour::Normal;
        Link<Button> button;
        Link<Node> mark;

        void Describe(Fields& fields);
    };

    void Awake() override;
    void Update() override;

    int TotalSteps() const;
    void DrawCountdown();
    void CloseAd();
    void Choose(TestAdBehaviour behaviour);
    void Mark(TestAdBehaviour behaviour);

    int _seconds = 0;
    Link<Node> _ad;
    Link<Button> _picture;
    Link<Node> _countdown;
    Link<Text> _secondsLeft;
    Link<Image> _progress;
    Link<Button> _close;
    Link<Button> _collect;
    Link<Button> _banner;
    Link<Image> _bannerBackground;
    Link<Node> _debugger;
    Link<Button> _closeDebugger;
    std::vector<Choice> _choices;

    int _stepsLeft = 0;
};

} // namespace qa
