#pragma once

#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

class EventLocationTaskSystem;
class GameSystem;
class GameTask;
class Image;
class Text;
struct TaskConfig;

/// A bar of the HUD that shows one of the event location's unfinished tasks. A tap follows it, or leads to its reward.
class EventLocationTaskHudButton : public MainWindowButton {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    bool UpdateUI() override;
    void OnPressedButton() override;
    void SetActive(bool value) override;

    void Redraw();
    /// Pays the task's row: its first reward, or a box with the rest as its contents.
    static void ClaimReward(const TaskConfig& row);

private:
    void OnMainWindowOpened();

    Inject<EventLocationTaskSystem> _tasks;
    Inject<GameSystem> _game;

    /// Which unfinished task it shows: 0 for the first.
    int _delta = 0;
    Handle<GameTask> _task;
    Link<Text> _taskText;
    Link<Image> _itemIcon;
    Link<Image> _rewardIcon;
    Link<Text> _progressText;
    Link<Image> _progressImage;
    Link<Node> _completedContainer;
    Link<Image> _completedIcon;
    Link<Text> _completedText;
    bool _wanted = true;
};

} // namespace qa
