#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

class Animation;
class Image;
class ParticleSystem;
class PiggyBankSystem;
class Text;

/// The HUD's piggy bank: the gems in it and the time it keeps them. Gems fly into it as they come, and a full bank
/// wobbles now and then.
class PiggyBankButton : public MainWindowButton {
public:
    static constexpr float AnimateEvery = 10;

    void Describe(Fields& fields) override;
    void Init() override;

    /// One gem has arrived.
    void AnimateGetResource();

private:
    void RepaintProgress();
    void RepaintHardPanel();
    void PlayAnimate();

    Inject<PiggyBankSystem> _bank;

    Link<Node> _hardPanel;
    Link<Text> _timeText;
    Link<Text> _hardCountText;
    Link<Animation> _animation;
    Link<Node> _animatedRect;
    Link<Image> _flash;
    Link<ParticleSystem> _particle;

    int _shownCount = -1;
    Tween _flashTween;
    Tween _scaleTween;
    Tween _shakeTween;
    Tween _wobble;
};

} // namespace qa
