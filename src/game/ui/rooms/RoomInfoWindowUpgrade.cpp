/*
 * Runs the upgrade tab of the room window, from the offer of the next level through the building
 * time to the finished upgrade. RedrawUpgradeTab reads the room's level and building timer and
 * shows either the room button or the speed-up button. While the timer is active the window
 * listens to its events: updates move the progress, and completion stops the listening and redraws
 * the tab. OnPressedUpgradeRoom tests the same timer states, so what a press does follows what the
 * tab shows. Currency and ad speed-ups both go through _speedUp.
 */
#include "engine/object/Numbers.h"
#include "engine/scene/Node.h"
#include "game/core/SceneData.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/progression/cards/CardUI.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/buttons/ProgressReduceButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/ui/rooms/RoomTexts.h"
#include "game/ui/rooms/StatisticWindowItem.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"

namespace qa {

namespace {

constexpr float RoomFocusSeconds = 0.6F;
/// How much of an item's offset lifts a room above the window, for each unit of the camera's size.
constexpr float RoomOffsetShare = 0.75F;
constexpr float Percent = 100;

} // namespace

// Can be called at any time: without a shown room, or on another tab, it returns before it moves
// the camera or touches the buttons.
void RoomInfoWindow::RedrawUpgradeTab() {
    if (!IsShowingRoom() || SelectedTab() != WindowTabType::RoomUpgrade) {
        return;
    }
    if (RoomItemView* item = SelectedItem()) {
        item->ShowsItem(false);
    }
    // The offset grows with the camera's size, so the room keeps its place above the window at
    // each zoom. A scale of 4 gives 0.75 * 4 = 3 times the item offset.
    FocusOnRoom(RoomOffsetShare * _room->CamFocusScale() * _scene->ItemFocusOffset(), Ease::InOutCubic);
    _roomStatistic->Redraw(*_room);

    GameProgress* timer = _room->BuildingTimer();
    if (timer == nullptr) {
        _game->CountWorkers();
    }
    // The maximum level is tested first and wins over any timer. A completed timer still waits for
    // a press, as the new level is applied in OnPressedUpgradeRoom, and only a room with neither
    // state is offered its next level.
    if (_room->Level() >= RoomConfig::MaxLevel) {
        ShowRoomButton(PrettyPrint::ToLocalized("MAX"), PrettyPrint::ToLocalized("LEVEL"), "", false);
    } else if (timer != nullptr && timer->IsActive()) {
        RedrawSpeedUp(*timer);
    } else if (timer != nullptr && timer->IsCompleted()) {
        ShowRoomButton(PrettyPrint::ToLocalized("UPGRADE"), PrettyPrint::ToLocalized("LEVEL"),
                       PrettyPrint::ToLocalized("COMPLETE"), true);
    } else {
        RedrawNextLevel();
    }
}

// A room without a focus point leaves the camera where it is.
void RoomInfoWindow::FocusOnRoom(Vec3 offset, Ease ease) {
    if (const Node* point = _points->GetFocusPoint(_room->Type())) {
        _camera->Focus(point->Position() + offset, _room->CamFocusScale(), RoomFocusSeconds, ease, false, false);
    }
}

// Shows the speed-up button in place of the room button and listens to the timer.
// StopWatchingTimer has to remove the same two handlers.
void RoomInfoWindow::RedrawSpeedUp(GameProgress& timer) {
    _roomUpgradeBadge->SetActive(false);
    _roomUpgradeButton->GetNode().SetActive(false);
    _progressReduceButton->GetNode().SetActive(true);
    timer.UpdatedEvent.AddOnce({this, &RoomInfoWindow::OnUpdateTimer});
    timer.CompletedEvent.AddOnce({this, &RoomInfoWindow::RedrawOnComplete});
    _speedUp.Redraw(*_progressReduceButton, timer, AdPlacement::RoomInfo);

    // The ad button is hidden only when ads have been removed and the timer is flagged for that
    // case as well.
    const bool hadFreeSpeedUp = Flags->Has(GameFlag::AllAdsRemoved) && timer.ShowAdsWithNoAds;
    _progressReduceButton->GetAdWatchButton().GetNode().SetActive(!hadFreeSpeedUp);
}

void RoomInfoWindow::RedrawNextLevel() {
    // Left empty for room types that cannot be upgraded, so the button shows no time for them.
    const std::string time = RoomView::IsUpgradable(_room->Type()) ? ClockText(_room->TimeToUpgrade(), true) : "";
    if (!_room->CanUpgrade()) {
        ShowRoomButton(PrettyPrint::ToLocalized("CANT_UPGRADE_ROOM"),
                       fmt::format("{}%", RoundToInt(Percent * ExpRatio())), time, false);
        return;
    }
    const float price = _room->UpgradePrice();
    // The price is shown even when the button is disabled. To react, it needs a card that has
    // reached the level this room asks for, and enough soft currency.
    const bool isManaged = _card && _card->IsCardReachedUpgradeLvl(_room->Level(), _room->Config());
    ShowRoomButton(PrettyPrint::ToLocalized("UPGRADE"), SoftPriceText(price), time,
                   isManaged && _game->IsEnoughCurrency(GameParamType::Soft, price));
}

// Counterpart of RedrawSpeedUp: each switches its own button on and the other off.
// PointOnInUpgradeTab relies on this when it chooses a target.
void RoomInfoWindow::ShowRoomButton(std::string_view caption, std::string_view detail, std::string_view tag,
                                    bool interactable) {
    _progressReduceButton->GetNode().SetActive(false);
    _roomUpgradeButton->GetNode().SetActive(true);
    _roomUpgradeButton->SetInteractable(interactable);
    _roomUpgradeButton->SetCaptions(caption, detail, tag);
}

// Takes the timer from _room, so it has to run while _room is still the room whose timer is being
// watched. With no room or no timer it does nothing.
void RoomInfoWindow::StopWatchingTimer() {
    if (GameProgress* timer = _room ? _room->BuildingTimer() : nullptr) {
        timer->UpdatedEvent -= {this, &RoomInfoWindow::OnUpdateTimer};
        timer->CompletedEvent -= {this, &RoomInfoWindow::RedrawOnComplete};
    }
}

// Runs from the timer's own event and uses BuildingTimer without a null check, so the room must
// still hold that timer.
void RoomInfoWindow::OnUpdateTimer() {
    _speedUp.UpdateProgress(*_progressReduceButton, *_room->BuildingTimer());
}

void RoomInfoWindow::RedrawOnComplete() {
    // Stops listening before the redraw, which subscribes again only if it finds an active timer.
    StopWatchingTimer();
    // During the tutorial the room has applied its new level by now.
    RedrawRoomInfo();
    RedrawUpgradeTab();
    // Comes after the redraw, since it reads which button is now active and whether it reacts.
    PointOnInUpgradeTab();
}

// One press has three meanings: it finishes an active timer for hard currency, applies a completed
// upgrade, or starts a new one.
void RoomInfoWindow::OnPressedUpgradeRoom() {
    if (!IsShowingRoom()) {
        return;
    }
    _arrow->Hide();
    GameProgress* timer = _room->BuildingTimer();
    if (timer != nullptr && timer->IsActive()) {
        // False means that the timer was not finished this way, and the player is taken to the
        // store.
        if (!_speedUp.FinishForHard(*timer, SpendCurrencyPlace::RoomInfoWindow, SpendCurrencyItem::SkipTime)) {
            LeaveForStore(*this);
        }
    } else if (timer != nullptr && timer->IsCompleted()) {
        _room->Upgrade();
        Close();
        // No offset here, as the closing window no longer covers the room.
        FocusOnRoom(Vec3(0), Ease::InOutSine);
    } else {
        const Node* pointer = _arrow->Pointer();
        _ledToRoomUpgrade =
            _ledToRoomUpgrade || (pointer != nullptr && pointer->IsWithin(_roomUpgradeButton->GetNode()));
        // The start can be refused, in which case there is no sound. The tab is redrawn either
        // way.
        if (_room->StartUpgrade()) {
            PlaySound(GameSoundType::Purchase);
        }
        RedrawUpgradeTab();
        PointOnInUpgradeTab();
    }
}

void RoomInfoWindow::PointOnInUpgradeTab() {
    if (!_ledToRoomUpgrade || !IsOpened() || IsClosing() || SelectedTab() != WindowTabType::RoomUpgrade) {
        return;
    }
    // Prefers the room button when it reacts. While the speed-up button is shown, the arrow goes
    // to the close button instead, and a disabled room button gets no arrow.
    if (_roomUpgradeButton->GetNode().IsActive() && _roomUpgradeButton->Interactable()) {
        _arrow->Show(_roomUpgradeButton->GetRectTransform());
    } else if (_progressReduceButton->GetNode().IsActive() && CloseButton() != nullptr) {
        _arrow->Show(CloseButton()->GetRectTransform());
    }
}

void RoomInfoWindow::OnAdCompleted(bool success) {
    // The room may be gone when the ad ends, so a null timer is passed on, and the tab is redrawn
    // only if the call reports a change.
    if (_speedUp.ReduceForAd(success, _room ? _room->BuildingTimer() : nullptr, true)) {
        RedrawUpgradeTab();
    }
}

void RoomInfoWindow::OnPressedAdWatchButton() {
    _speedUp.WatchAd(AdPlacement::RoomInfo, SpendCurrencyPlace::ReduceProgressRoomInfo,
                     {this, &RoomInfoWindow::OnAdCompleted});
}

} // namespace qa
