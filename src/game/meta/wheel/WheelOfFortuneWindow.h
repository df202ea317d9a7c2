#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "game/data/balance/TaskRows.h"
#include "game/monetization/ads/PriceOrAd.h"
#include "game/save/GameRecords.h"
#include "game/ui/framework/BaseUIView.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class AdWatchButton;
class GameProgress;
class GameSystem;
class Image;
class Text;
class WheelOfFortuneSystem;

/// One sector of the wheel: its colour, its reward's picture and amount.
class WheelItemsView : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    void SetReward(const FortuneReward& config, const GameSystem& game);
    /// The width of its wedge.
    void SetSize(float size);
    /// Turns its prize back upright on the screen, however the wheel stands.
    void KeepUpright();
    /// Moves its prize onto the wheel itself, in front of every wedge, where it turns with the wheel; the wheel's
    /// next build takes it away with the sectors.
    void LiftPrize(Node& wheel);

private:
    Link<Node> _arrow;
    Link<Image> _icon;
    Link<Text> _value;
    Link<Node> _textPanel;
    /// The prize's picture and labels, kept upright.
    Link<Node> _upright;
    /// Names a single prize, which shows no amount.
    Link<Text> _nameText;
    Link<Node> _blueContent;
    Link<Node> _greenContent;
    Link<Node> _yellowContent;
};

/// The wheel of fortune's window: it asks `WheelOfFortuneSystem` for a spin, turns the wheel until the sector drawn
/// stops under the pointer, and then has it paid.
class WheelOfFortuneWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void Open(const Arguments& arguments) override;
    /// A spin that is under way pays at once.
    void Close() override;
    void UpdateLocalization() override;
    void Tick(float deltaTime) override;

    /// Takes the saved counters of the period.
    void LoadData(const WheelOfFortuneData& data);
    const WheelOfFortuneData& Data() const;
    /// A new period: the counters start again.
    void ResetTimer();
    /// Jumps to the end of the spin.
    void Skip();

    const std::vector<FortuneReward>& FortuneRewards() const;
    int HardPrice() const;
    float FortuneTime() const;
    int CountFree() const;
    /// -1 for no limit.
    int CountAds() const;
    int CountItems() const;
    bool IsSpinning() const { return _isStartRotate; }
    /// Spinning and not yet stopped.
    bool IsTurning() const { return _isStartRotate && !_isStopped; }
    /// Spin time a second.
    float Speed() const { return _speed; }
    float MaxSpeed() const { return _maxSpeed; }
    /// The period's timer.
    GameProgress* Progress() const;
    /// Draws a row by its weight; 0 when none is drawn.
    static int GetRandomId(std::span<const FortuneReward> rows);

    /// A spin was asked for, for free or for an ad.
    Event<> OnShowAds;
    Event<> OnChangeData;

    BaseButton* GetTutorialButton(int index) override;

private:
    void SpawnItems();
    void RepaintButton();
    void RepaintHard();
    void RepaintAdsButton();
    void ClickFree();
    void OnAdCompleted(bool success);
    void ClickButtonHard();
    /// Turns the wheel to the sector of that place.
    void GenerateRotateToItems(int index);
    void RestTime();
    void Turn(float deltaTime);
    /// Turns the wheel to that many degrees, its prizes staying upright.
    void SetWheelRotation(float degrees);
    void Stop();
    void Reward();
    /// Pays a spin under way before the game goes to the background or to another location, and is saved.
    void OnLeaving();
    /// Has the sector drawn paid, and shows it.
    void GetReward();
    void OnDataChanged();

    Inject<GameSystem> _game;
    Inject<WheelOfFortuneSystem> _wheel;
    PriceOrAd _offer;

    std::string _itemTemplate;
    Link<Node> _contentItems;
    Link<Node> _arrow;
    Link<Node> _light;
    Link<Node> _timerContent;
    Link<Text> _timerText;
    Link<Image> _timerProgress;
    Link<BaseButton> _buttonSkip;
    Link<BaseButton> _buttonHard;
    Link<AdWatchButton> _buttonFree;
    Link<Text> _hardText;
    Link<Text> _titleText;

    float _timeRotateMin = 8;
    float _timeRotateMax = 14;
    int _countRotateMin = 5;
    int _countRotateMax = 8;
    float _timeWaitReward = 0.5F;
    float _timeLight = 0.5F;
    float _maxSpeed = 1;
    float _endSpeedUp = 0.4F;
    float _deltaSpeedUp = 0.5F;
    float _minSpeed = 0.1F;
    float _startSpeedDown = 0.8F;
    float _deltaSpeedDown = 0.5F;

    bool _isStartRotate = false;
    /// Stopped, and waiting to pay.
    bool _isStopped = false;
    float _speed = 0;
    float _rotateDeg = 0;
    float _time = 0;
    float _timelight = 0;
    float _timeRotate = 0;
};

} // namespace qa
