#pragma once

#include "game/ui/framework/hud/BaseGamePlayElement.h"

namespace qa {

class EventLocationSystem;
class GameBalanceConfigs;
class Text;

/// The HUD's button of the event location: it announces the next event, invites into a running one, or calls the
/// player to collect one that has ended. Each opens the reward window.
class EventLocationButtonView : public BaseGamePlayElement {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void SetActive(bool value) override;
    void UpdateLocalization() override;

    void Redraw();

private:
    void ClickOpenRewardWindow();
    bool IsEnabled() const;

    Inject<EventLocationSystem> _eventLocation;
    Inject<GameBalanceConfigs> _balance;

    Link<Node> _waitPoint;
    Link<Text> _waitText;
    Link<BaseButton> _waitButton;
    Link<Node> _eventPoint;
    Link<Text> _eventText;
    Link<BaseButton> _eventButton;
    Link<Node> _collectPoint;
    Link<Text> _collectText;
    Link<BaseButton> _collectButton;

    /// What the HUD wants of it, apart from the state of the event.
    bool _wanted = true;
};

} // namespace qa
