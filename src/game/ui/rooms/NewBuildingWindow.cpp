/*
 * Offers a room for sale and carries the purchase through, whether it is paid with soft currency
 * or earned by burying corpses. Open binds the window to a room, RedrawRoomInfo decides which of
 * the main button, the speed-up button and the notice is visible, and OnPressedButton checks the
 * state again to act on a press. Open and Close both run Clear, which takes off the subscriptions
 * and forgets the room, so handlers that may run later test for null first. If a task led the
 * player here, the tutorial arrow is moved along with each step.
 */
#include "game/ui/rooms/NewBuildingWindow.h"

#include "engine/object/Numbers.h"
#include "engine/object/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/GameResources.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/GameTask.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/buttons/ProgressReduceButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/rooms/RoomTexts.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

QA_COMPONENT(NewBuildingWindow);

void NewBuildingWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("titleText", _titleText);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("buildingTimeText", _buildingTimeText);
    fields.Required("soonText", _soonText);
    fields.Required("image", _image);
    fields.Required("button", _button);
    fields.Required("progressReduceButton", _progressReduceButton);
}

void NewBuildingWindow::Init() {
    BaseWindow::Init();
    _button->SetCallback({this, &NewBuildingWindow::OnPressedButton});
    // Shares the handler of the main button; OnPressedButton tells the two cases apart by the
    // state of the timer.
    _progressReduceButton->HardButton()->SetCallback({this, &NewBuildingWindow::OnPressedButton});
    _progressReduceButton->GetAdWatchButton().SetCallback({this, &NewBuildingWindow::OnPressedAdButton});
}

void NewBuildingWindow::Open(const Arguments& arguments) {
    // The window may be opened for another room while it still follows the last one; without this
    // the subscriptions below would pile up.
    Clear();
    _room = arguments.GetObject<RoomView>(0);
    if (!_room) {
        // Happens before BaseWindow::Open, so without a room the base window is not opened.
        Close();
        return;
    }
    RedrawRoomInfo();
    // A change of soft currency can affect only the buy button, while a change of tickets needs
    // the whole redraw, which also renews the speed-up button.
    Param(GameParamType::Soft).UpdatedEvent += {this, &NewBuildingWindow::RedrawBuyButton};
    Param(GameParamType::AdTickets).UpdatedEvent += {this, &NewBuildingWindow::RedrawRoomInfo};

    const std::string name = EnumName(_room->Type());
    _titleText->SetText(PrettyPrint::ToLocalized(ToUpper(name)));
    // An enum name of Cremation gives the keys CREMATION and CREMATION_DESC; the picture is looked
    // up by the name as it is.
    _descriptionText->SetText(PrettyPrint::ToLocalized(ToUpper(name) + "_DESC"));
    _image->SetSprite(_resources->GetRoomImagesSprite(name));
    BaseWindow::Open(arguments);
    // The task that led here goes on to the purchase.
    TaskSystem& tasks = Resolve<TaskSystem>();
    const GameTask* task = tasks.FollowingTask();
    // Kept in _led because the task is cleared on the next line, while the arrow may have to be
    // moved several times later.
    _led = task != nullptr && task->GetRoomId() == _room->Type();
    tasks.ClearFollowingTask();
    PointOnWhenLed();
}

// Points at the main button if it is visible. While construction runs, that button is hidden and
// the arrow moves to the close button. In other cases the arrow is left as it is.
void NewBuildingWindow::PointOnWhenLed() {
    if (!_led || !IsOpened() || IsClosing()) {
        return;
    }
    TutorialArrow& arrow = Resolve<TutorialArrow>();
    if (_button->GetNode().IsActive()) {
        arrow.Show(_button->GetRectTransform());
    } else if (CloseButton() != nullptr && _buildingProgress && _buildingProgress->IsActive()) {
        arrow.Show(CloseButton()->GetRectTransform());
    }
}

void NewBuildingWindow::Close() {
    Clear();
    BaseWindow::Close();
}

BaseButton* NewBuildingWindow::GetTutorialButton(int /*index*/) {
    return _button;
}

GameParam& NewBuildingWindow::Param(GameParamType type) const {
    return *_params->GetParam<GameSystem>(type);
}

void NewBuildingWindow::Clear() {
    Param(GameParamType::Soft).UpdatedEvent -= {this, &NewBuildingWindow::RedrawBuyButton};
    Param(GameParamType::AdTickets).UpdatedEvent -= {this, &NewBuildingWindow::RedrawRoomInfo};
    // Must run before _buildingProgress is emptied, since it unsubscribes through that field.
    StopWatchingTimer();
    _room = nullptr;
    _buildingProgress = nullptr;
    _led = false;
}

void NewBuildingWindow::StopWatchingTimer() {
    if (_buildingProgress) {
        _buildingProgress->UpdatedEvent -= {this, &NewBuildingWindow::OnUpdateTimer};
        _buildingProgress->CompletedEvent -= {this, &NewBuildingWindow::OnCompleteTimer};
    }
}

void NewBuildingWindow::RedrawRoomInfo() {
    if (!_room) {
        return;
    }
    const RoomConfig& config = _room->Config();
    const std::string time = ClockText(config.TimerLevel1, false);
    _buildingTimeText->SetText(PrettyPrint::ToLocalized("BUILDING_TIME") + ": " + time);
    // A room with a corpse price does not show a building time.
    _buildingTimeText->GetNode().SetActive(config.CorpsePrice <= 0);

    // Fetched at every redraw, because a press may have started an upgrade since the last one.
    _buildingProgress = _room->BuildingTimer();
    if (_buildingProgress && _buildingProgress->IsActive()) {
        ShowOnly(*_progressReduceButton);
        // This method runs again after ads, purchases and ticket changes while the same timer is
        // active, hence AddOnce and not +=.
        _buildingProgress->UpdatedEvent.AddOnce({this, &NewBuildingWindow::OnUpdateTimer});
        _buildingProgress->CompletedEvent.AddOnce({this, &NewBuildingWindow::OnCompleteTimer});
        _speedUp.Redraw(*_progressReduceButton, *_buildingProgress, AdPlacement::BuyNewRoomWindow);
        return;
    }
    ShowOnly(*_button);
    // Construction is over but the level is not applied yet, so the button stays enabled and the
    // next press calls ApplyLevel.
    if (_buildingProgress && _buildingProgress->IsCompleted()) {
        StopWatchingTimer();
        _button->SetCaptions(PrettyPrint::ToLocalized("BUILDING"), PrettyPrint::ToLocalized("COMPLETE"), "");
        _button->SetInteractable(true);
    } else {
        _button->SetCaptions(PrettyPrint::ToLocalized("BUY"), SoftPriceText(config.PriceLevel1),
                             config.CycleDelay != 0 ? time : "");
        // May replace the captions just set with the corpse count, or the whole button with a
        // notice.
        RedrawBuyButton();
    }
}

// The order of the cases matters: the cremation requirement wins over any price, and a corpse
// price wins over soft currency. The last two cases need a room without a timer, so a change of
// soft currency does not bring the buy button back over a running construction.
void NewBuildingWindow::RedrawBuyButton() {
    if (!_room) {
        return;
    }
    const RoomConfig& config = _room->Config();
    if (_room->Type() == RoomType::Cryogenic && !_rooms->IsBoughtRoom(RoomType::Cremation)) {
        ShowNotice("REQUIRED_BUY_CREMATION_FIRST");
    } else if (config.CorpsePrice > 0) {
        // With 20 buried and a price of 50 the label reads 20/50 and the button is disabled; from
        // 50 on it can be pressed.
        const std::string buried = PrintNumber(Param(GameParamType::Corpses).Value());
        ShowOnly(*_button);
        _button->SetCaptions(PrettyPrint::ToLocalized("BURY_CORPSES"), fmt::format("{}/{}", buried, config.CorpsePrice),
                             "");
        _button->SetInteractable(HasEnoughCorpses());
    } else if (!_buildingProgress && config.PriceLevel1 > 0) {
        ShowOnly(*_button);
        // Pressed without the money, it says where to find more.
        _button->SetInteractable(true);
        _button->SetColor(_game->IsEnoughCurrency(GameParamType::Soft, config.PriceLevel1));
    } else if (!_buildingProgress) {
        ShowNotice("ROOM_WILL_BE_AVAILABLE_SOON");
    }
}

// Takes one of the three listed components and hides the other two. Anything else would hide all
// three.
void NewBuildingWindow::ShowOnly(const Component& shown) {
    for (Node* node : {&_button->GetNode(), &_progressReduceButton->GetNode(), &_soonText->GetNode()}) {
        node->SetActive(node == &shown.GetNode());
    }
}

void NewBuildingWindow::ShowNotice(std::string_view token) {
    _soonText->SetText(PrettyPrint::ToLocalized(token));
    ShowOnly(*_soonText);
}

void NewBuildingWindow::OnPressedButton() {
    if (!_room) {
        return;
    }
    // Tested before the timer, so a room with a corpse price is handled by the count alone. A
    // press without enough corpses does nothing.
    if (_room->Config().CorpsePrice > 0) {
        if (HasEnoughCorpses()) {
            ApplyLevel();
        }
    } else if (_buildingProgress && _buildingProgress->IsActive()) {
        // A false result means that the finish was not paid for, and the player is sent to the
        // store.
        if (!_speedUp.FinishForHard(*_buildingProgress, SpendCurrencyPlace::NewBuildingWindow,
                                    SpendCurrencyItem::Room)) {
            LeaveForStore(*this);
        }
    } else if (_buildingProgress && _buildingProgress->IsCompleted()) {
        ApplyLevel();
    } else {
        BuyForSoft();
    }
}

bool NewBuildingWindow::HasEnoughCorpses() const {
    return Param(GameParamType::Corpses).Value() >= static_cast<float>(_room->Config().CorpsePrice);
}

void NewBuildingWindow::BuyForSoft() {
    const float price = _room->UpgradePrice();
    if (!_game->IsEnoughCurrency(GameParamType::Soft, price)) {
        PromptForSoft();
    } else if (_room->TimeToUpgrade() <= 0) {
        if (_room->BuyAtOnce()) {
            PlaySound(GameSoundType::Purchase);
        }
        Close();
    } else {
        const Node* pointer = Resolve<TutorialArrow>().Pointer();
        // An arrow that already points at the button counts as leading the player, even if no task
        // did. This is read before the redraw, which may hide the button, so that PointOnWhenLed
        // can move the arrow on.
        _led = _led || (pointer != nullptr && pointer->IsWithin(_button->GetNode()));
        if (_room->StartUpgrade()) {
            PlaySound(GameSoundType::Purchase);
        }
        RedrawRoomInfo();
        PointOnWhenLed();
    }
}

void NewBuildingWindow::ApplyLevel() {
    // Close empties _room through Clear, so the upgrade has to come first.
    _room->Upgrade();
    Close();
}

void NewBuildingWindow::OnPressedAdButton() {
    _speedUp.WatchAd(AdPlacement::BuyNewRoomWindow, SpendCurrencyPlace::BuyRoomWindow,
                     {this, &NewBuildingWindow::OnAdCompleted});
}

void NewBuildingWindow::OnAdCompleted(bool success) {
    // Close forgets the timer, so this may pass null if the window was closed while the ad ran.
    if (_speedUp.ReduceForAd(success, _buildingProgress.Get())) {
        RedrawRoomInfo();
    }
}

void NewBuildingWindow::OnUpdateTimer() {
    if (_buildingProgress) {
        // An update refreshes only the speed-up button; the rest of the window does not change
        // until the timer completes.
        _speedUp.UpdateProgress(*_progressReduceButton, *_buildingProgress);
    }
}

void NewBuildingWindow::OnCompleteTimer() {
    if (Flags->Has(GameFlag::TutorialFinished)) {
        // Brings back the main button with its completed caption, and the arrow of a led player
        // can then return to it from the close button.
        RedrawRoomInfo();
        PointOnWhenLed();
    } else {
        // During the tutorial the room applies its level by itself.
        Close();
    }
}

} // namespace qa
