#pragma once

#include "game/data/types/GameFlag.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class TaskHudButton;

/// Holds the task button, which stays away until the tutorial has introduced tasks.
class TaskHudWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Open(const Arguments& arguments) override;
    bool IsHud() const override { return true; }

    TaskHudButton& TaskButton() const { return *_taskButton; }

private:
    void SetFlag(GameFlag flag);

    Link<TaskHudButton> _taskButton;
};

} // namespace qa
