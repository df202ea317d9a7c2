#pragma once

#include "game/ui/framework/hud/BaseGamePlayElement.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class EventLocationSystem;

/// The HUD's way home from the event location.
class EventLocationMoveBackView : public BaseGamePlayElement {
public:
    void Init() override;
    void OnPressedButton() override;
    void SetActive(bool value) override;

private:
    void Redraw();

    Inject<EventLocationSystem> _eventLocation;
    bool _wanted = true;
};

/// Opens by itself when the event ends while the player is inside it, and sends the player home.
class MustMoveToBackLocation : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    void ChangeState();
    void MoveBack();

    Inject<EventLocationSystem> _eventLocation;

    Link<BaseButton> _moveButton;
};

} // namespace qa
