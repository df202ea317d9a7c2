#pragma once

#include "engine/object/Inject.h"
#include "game/meta/tasks/TaskIcons.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class Animation;
class GameFlags;
class GameSystem;
class TaskSystem;
class Text;

/// The toast that announces a completed task. It is always active: its animation brings it into view and out again.
class TaskCompletedUI : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Show(const GameTask& task);

private:
    void Awake() override { Init(); }

    Inject<GameFlags> _flags;
    Inject<GameSystem> _game;
    Inject<TaskSystem> _tasks;

    Link<Text> _text;
    TaskIcons _icons;
    Link<Animation> _anim;
};

} // namespace qa
