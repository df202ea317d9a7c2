#pragma once

#include "game/meta/tasks/TaskBar.h"
#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

class EventLocationTaskSystem;
class GameSystem;
class GameTask;

/// A bar of the HUD that shows one of the event location's unfinished tasks. A tap follows it, or leads to its reward.
class EventLocationTaskHudButton : public MainWindowButton {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    bool UpdateUI() override;
    void OnPressedButton() override;
    void SetActive(bool value) override;

    void Redraw();
    /// Takes a completed task's reward from the event's tasks: its row's first reward, or a box with the rest as its
    /// contents.
    void ClaimReward(GameTask& task);

private:
    void OnMainWindowOpened();

    Inject<EventLocationTaskSystem> _tasks;
    Inject<GameSystem> _game;

    /// Which unfinished task it shows: 0 for the first.
    int _delta = 0;
    Handle<GameTask> _task;
    TaskBar _bar;
    bool _wanted = true;
};

} // namespace qa
