#pragma once

#include <optional>
#include <vector>

#include "engine/object/Math.h"
#include "game/data/Reward.h"
#include "game/ui/framework/BaseUIView.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class DailyRewardsSystem;
class GameSystem;
class Image;
class Text;
class UIFactory;

/// One day of the login ladder: its number, its reward, and whether it is today's.
class DailyRewardItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    int Id() const { return _id; }
    void Init(const std::optional<Reward>& reward, GameSystem& gameSystem);
    /// `received`: today's reward is taken. `day`: the day whose reward is due.
    void Redraw(bool received, int day);

private:
    int _id = 0;
    Link<Text> _day;
    Link<Text> _amount;
    Link<Image> _icon;
    Link<Image> _back;
    Link<Node> _mark;
    Link<Node> _blackMask;
    Color _currentColor{1, 0.85F, 0.4F, 1};
    Color _defaultColor{1, 1, 1, 1};

    std::optional<Reward> _reward;
    GameSystem* _gameSystem = nullptr;
};

/// The login ladder of fourteen days. It shows once a run, when today's reward is due, and RECEIVE has
/// `DailyRewardsSystem` pay it.
class DailyRewardsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    /// Once the tutorial is over, while today's reward is due and the ladder, which has days, was not shown in this
    /// run.
    bool IsCanOpen() const override;
    void Init() override;
    void Open(const Arguments& arguments) override;
    void UpdateLocalization() override;

    /// It has been shown in this run.
    bool WasOpened() const { return _wasOpened; }
    const std::vector<Link<DailyRewardItem>>& Items() const { return _items; }
    BaseButton* GetTutorialButton(int /*index*/) override { return _receiveButton; }

private:
    void Redraw();
    void OnPressedReceive();
    DailyRewardItem* ItemOfDay(int day) const;

    Inject<DailyRewardsSystem> _rewards;
    Inject<GameSystem> _game;
    Inject<UIFactory> _uiFactory;

    Link<Text> _title;
    Link<BaseButton> _receiveButton;
    std::vector<Link<Text>> _weeks;
    /// Found below the window.
    std::vector<Link<DailyRewardItem>> _items;
    bool _wasOpened = false;
};

} // namespace qa
