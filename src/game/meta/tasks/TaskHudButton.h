#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "game/meta/tasks/TaskBar.h"
#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

class Animation;
class GameSystem;
class GameTask;
class TaskSystem;
class Text;

/// The bar of the HUD that shows the current task. A tap follows the task, or leads to its reward.
class TaskHudButton : public MainWindowButton {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    bool UpdateUI() override;
    void OnPressedButton() override;

    /// Shows a hint above the bar for a moment.
    void ShowText(std::string_view message);
    void HideBadgeText();

private:
    void Redraw() { UpdateUI(); }
    void OnMainWindowOpened();
    void Claim(GameTask& task);

    Inject<GameSystem> _game;
    Inject<TaskSystem> _tasks;

    TaskBar _bar;
    /// Its layout fits it to its text.
    Link<Node> _badgeTextContainer;
    Link<Text> _badgeText;

    Link<Animation> _animation;
    Tween _tween;
    /// It hid itself for want of a task, as it does while a location loads.
    bool _awaitsTask = false;
};

} // namespace qa
