#pragma once

#include "game/ui/framework/hud/MainWindowButton.h"

namespace qa {

class EventLocationSystem;
class GameParam;

/// The HUD's button of the skill window, with a dot while some skill can be bought.
class EventSkillButton : public MainWindowButton {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void SetActive(bool value) override;

    void Repaint();

private:
    void Redraw();

    Inject<EventLocationSystem> _eventLocation;

    Link<Node> _point;
    Handle<GameParam> _currency;
    bool _wanted = true;
};

} // namespace qa
