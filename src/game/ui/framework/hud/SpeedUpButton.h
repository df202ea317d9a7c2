#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

/// Switches fast forward on and off as soon as it is touched. Hiding it switches fast forward off.
class SpeedUpButton : public MainWindowButton {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void SetActive(bool value) override;
    void Deactivate() override;

private:
    void OnDown();
    void StartSpeedUp();
    void StopSpeedUp();
    void Animate(float height, float moveSeconds, float backScale, float scaleSeconds);

    Link<RectTransform> _animatorContainer;
    Link<Node> _animatorBack;
    Tween _positionTween;
    Tween _backTween;
    bool _isStartSpeedUp = false;
};

} // namespace qa
