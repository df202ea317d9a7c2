#pragma once

#include <vector>

#include "game/ui/framework/hud/BaseGamePlayElement.h"

namespace qa {

class EventLocationSystem;
class GameBalanceConfigs;
class GameSystem;
class Image;
class Text;

/// A marker of one step of the ladder on the HUD's bar.
class EventLocationRewardProgressItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void SetActive(bool value);

private:
    Link<Node> _active;
    Link<Node> _inactive;
};

/// The HUD's bar of progress towards the next reward of the ladder, with a marker for each step.
class EventLocationRewardProgressView : public BaseGamePlayElement {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnPressedButton() override;
    void SetActive(bool value) override;

    void Redraw();
    /// How many steps of a ladder it can mark.
    std::size_t MarkerCount() const { return _listLevel.size(); }

private:
    Inject<EventLocationSystem> _eventLocation;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameSystem> _game;

    Link<Node> _content;
    Link<Image> _progress;
    Link<Text> _progressText;
    Link<Image> _nextReward;
    /// What frames the next reward, hidden with it.
    Link<Node> _nextRewardFrame;
    std::vector<Link<EventLocationRewardProgressItem>> _listLevel;
    bool _isShowIfOnlyEventLocation = false;
};

} // namespace qa
