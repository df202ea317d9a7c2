#pragma once

#include "engine/object/Enum.h"
#include "engine/object/Inject.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class GameProgress;
class GameSystem;
class HudRegistry;
class LevelSystem;
class Text;

QA_ENUM(TimerType, None, Order);

/// The countdown to the next order. `UIFactory::GetTimerUI` finds it.
class TimerUI : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    /// Follows the timer, if there is one, until the level goes.
    void Init(GameProgress* progress);
    void Hide();

    TimerType Type() const { return _timerType; }

private:
    bool AreOrdersOpen() const;
    void UpdateTimer();
    void Unbind();
    void OnDestroyLevel();

    Inject<GameSystem> _game;
    Inject<HudRegistry> _hud;
    Inject<LevelSystem> _levelSystem;

    TimerType _timerType = TimerType::None;
    Link<Node> _conteiner;
    Link<Text> _timerValue;
    Handle<GameProgress> _timerProgress;
};

} // namespace qa
