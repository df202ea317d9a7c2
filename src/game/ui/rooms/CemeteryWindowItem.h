#pragma once

#include "engine/object/Inject.h"
#include "game/monetization/ads/TimerSpeedUp.h"
#include "game/ui/framework/BaseUIView.h"

namespace qa {

class GameFlags;
class GameProgress;
class GameSystem;
class HardSystem;
class ProgressButton;
class ProgressReduceButton;
class RoomItemView;
class Text;

/// The row of one grave plot: for sale, being built, or built.
class CemeteryWindowItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    /// A row without a plot hides.
    void Init(int index, RoomItemView* plot);
    void UpdateLocalization();
    /// Also starts following the plot's building timer.
    void Redraw();
    /// Stops following it.
    void Clear();

    RoomItemView* Item() const { return _item; }
    ProgressButton& BuyButton() const { return *_button; }

private:
    /// Null unless the plot is being built.
    GameProgress* RunningTimer() const;
    void RedrawOffer();
    void RedrawSpeedUp(GameProgress& timer);
    void OnUpdateTimer();

    void OnPressedButton();
    void OnPressedAdButton();
    void OnAdCompleted(bool success);

    Inject<GameFlags> _flags;
    Inject<GameSystem> _game;
    Inject<HardSystem> _hard;
    TimerSpeedUp _speedUp;

    Link<ProgressButton> _button;
    Link<ProgressReduceButton> _progressReduceButton;
    Link<Text> _itemName;
    Link<Text> _resetTime;
    Link<Text> _maxGraves;
    Link<Node> _completed;

    int _id = 0;
    Handle<RoomItemView> _item;
    Handle<GameProgress> _buildingProgress;
};

} // namespace qa
