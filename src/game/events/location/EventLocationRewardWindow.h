#pragma once

#include <vector>

#include "game/data/balance/EventRows.h"
#include "game/ui/framework/BaseUIView.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class EventLocationSystem;
class GameSystem;
class Image;
class Text;

/// One step of the ladder: its number, whether it is reached, and its reward.
class EventLocationRewardItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void Redraw(const EventLocationProgressConfig& step, int count, int region);

private:
    Inject<EventLocationSystem> _eventLocation;
    Inject<GameSystem> _game;

    Link<Text> _title;
    Link<Node> _check;
    Link<Image> _rewardImage;
    Link<Text> _rewardCount;
};

/// The ladder of an event's rewards, with the way into the event while it runs and the collection once it is over.
class EventLocationRewardWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& arguments) override;
    void UpdateLocalization() override;
    BaseButton* GetTutorialButton(int index) override;

    void Redraw();
    /// How many steps of a ladder it can show.
    std::size_t ItemCount() const { return _items.size(); }
    /// The HUD's button, at which the tutorial points.
    void SetButton(BaseButton* button) { _hudButton = button; }

private:
    void RedrawItems();
    void RedrawPoint();
    void CollectReward();
    void MoveToEventReward();

    Inject<EventLocationSystem> _eventLocation;

    Link<Text> _titleText;
    Link<Text> _rewardsText;
    std::vector<Link<EventLocationRewardItem>> _items;
    Link<Node> _waitPoint;
    Link<Text> _waitText1;
    Link<Text> _waitText2;
    Link<Node> _eventPoint;
    Link<Text> _eventText1;
    Link<Text> _eventText2;
    Link<BaseButton> _eventButton;
    Link<Node> _collectPoint;
    Link<BaseButton> _collectButton;
    Handle<BaseButton> _hudButton;
};

} // namespace qa
