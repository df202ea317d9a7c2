#pragma once

#include "engine/animation/Tween.h"
#include "game/core/values/Owners.h"
#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

class Animation;
class GameProgress;
class GameProgressFactory;
class Image;
class LevelSystem;

struct ProgressBarButtonConfig {
    Link<Image> Bar;
    Color FillColor;
    Color ResetColor;

    void Describe(Fields& fields);
};

/// The orders button. It shows a bar while an order is being prepared, and bounces while one waits for the player.
class ProgressBarButton : public MainWindowButton, public IGameProgress {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    /// Runs the bar for as long as `progress` lasts in all.
    void StartProgress(const GameProgress& progress);
    /// With `isTransformed` the picture makes room for the bar.
    void ShowProgressBar(bool isTransformed);
    /// Brings bar and bounce in line with the orders.
    void RedrawButton();
    /// Only an unlocked button bounces.
    void BounceButton();
    void KillBounceButton();
    /// Ends the bar at once, and leaves the button still.
    void ForceTutorialHideReset();

private:
    void OnLoadedLevel();
    void OnDestroyLevel();
    void UpdateProgressBars();
    void CompleteProgressBars();
    void ClearBar();
    void ChangeTransform(bool inProgress);

    Inject<GameProgressFactory> _progressFactory;
    Inject<LevelSystem> _levelSystem;

    Link<Node> _conteiner;
    ProgressBarButtonConfig _progressBarButtonConfig;
    Link<RectTransform> _textBg;
    Link<Animation> _animation;

    Handle<GameProgress> _progressBarValue;
    Tween _tweenCallback;
};

} // namespace qa
