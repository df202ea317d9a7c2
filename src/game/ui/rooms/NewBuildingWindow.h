#pragma once

#include <string_view>

#include "game/data/types/GameParamType.h"
#include "game/monetization/ads/TimerSpeedUp.h"
#include "game/ui/framework/windows/BaseWindow.h"

namespace qa {

class GameParam;
class GameParamFactory;
class GameResources;
class GameSystem;
class Image;
class ProgressButton;
class RoomsFactory;
class RoomView;
class Text;

/// Sells a room's first level: for money and a building time, or at once for enough burials.
class NewBuildingWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    /// {room}.
    void Open(const Arguments& arguments) override;
    void Close() override;
    BaseButton* GetTutorialButton(int index) override;

private:
    GameParam& Param(GameParamType type) const;
    void Clear();
    void StopWatchingTimer();

    void RedrawRoomInfo();
    void RedrawBuyButton();
    /// Shows one of the button, the speed-ups and the notice.
    void ShowOnly(const Component& shown);
    void ShowNotice(std::string_view token);

    void OnPressedButton();
    bool HasEnoughCorpses() const;
    void BuyForSoft();
    void ApplyLevel();
    void OnPressedAdButton();
    void OnAdCompleted(bool success);
    void OnUpdateTimer();
    void OnCompleteTimer();
    /// For a player whom a task led here: the arrow on the button while it has something to do, else, while the room
    /// is being built, on the close button, as the building goes on without the window.
    void PointOnWhenLed();

    Inject<GameParamFactory> _params;
    Inject<GameResources> _resources;
    Inject<GameSystem> _game;
    Inject<RoomsFactory> _rooms;

    Link<Text> _titleText;
    Link<Text> _descriptionText;
    Link<Text> _buildingTimeText;
    Link<Text> _soonText;
    Link<Image> _image;
    Link<ProgressButton> _button;
    Link<ProgressReduceButton> _progressReduceButton;

    TimerSpeedUp _speedUp;
    /// Null while it is closed.
    Handle<RoomView> _room;
    Handle<GameProgress> _buildingProgress;
    /// A task led the player here, or the arrow did.
    bool _led = false;
};

} // namespace qa
