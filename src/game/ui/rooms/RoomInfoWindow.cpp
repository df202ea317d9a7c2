/*
 * Runs the room window's frame: opening and closing, the choice of tab, the subscriptions, the
 * manager's card and the room's summary figures. Open stores the room and the item to select,
 * builds the tiles, shows the window and only then subscribes to the currencies, whose changes
 * redraw the buy button and the upgrade tab. SelectTab is the way into drawing either tab. Close
 * undoes this through Unsubscribe and Clear, which Open also calls first, since the window can be
 * opened for another room while it is still showing one.
 */
#include "game/ui/rooms/RoomInfoWindow.h"

#include "engine/object/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgress.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/text/PrettyPrint.h"
#include "game/monetization/ads/InterstitialSystem.h"
#include "game/progression/cards/BuyNewCardsWindow.h"
#include "game/progression/cards/CardInfoWindow.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/buttons/ProgressReduceButton.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/windows/WindowTabView.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/RoomManagerView.h"
#include "game/ui/rooms/RoomNavigationComponent.h"
#include "game/ui/rooms/RoomStarsView.h"
#include "game/ui/rooms/RoomTexts.h"
#include "game/ui/rooms/RoomUpgradeBlind.h"
#include "game/ui/rooms/StatisticWindowItem.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

QA_COMPONENT(RoomInfoWindow);

void RoomInfoWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("roomTitleText", _roomTitleText);
    fields.Required("roomLevelText", _roomLevelText);
    fields.Required("roomExp", _roomExp);
    fields.Required("incomeValue", _incomeValue);
    fields.Required("cycleValue", _cycleValue);
    fields.Required("seatsValue", _seatsValue);
    fields.Required("stars", _stars);
    fields.Required("manager", _manager);
    fields.Required("avatarButton", _avatarButton);
    fields.Required("roomNavigation", _roomNavigation);
    fields.Required("upgradeTab", _upgradeTab);
    fields.Required("roomUpgradeBadge", _roomUpgradeBadge);
    fields.Required("itemsContainer", _itemsContainer);
    fields.Required("itemIcon", _itemIcon);
    fields.Required("itemName", _itemName);
    fields.Required("itemDesc", _itemDesc);
    fields.Required("itemLevel", _itemLevel);
    fields.Required("itemProgress", _itemProgress);
    fields.Required("itemParamsText", _itemParamsText);
    fields.Required("upgradeButton", _upgradeButton);
    fields.Required("roomStatistic", _roomStatistic);
    fields.Required("roomUpgradeButton", _roomUpgradeButton);
    fields.Required("progressReduceButton", _progressReduceButton);
    fields("gainPosition", _gainPosition);
    fields("gainMotion", _gainMotion);
}

void RoomInfoWindow::Init() {
    _avatarButton->SetCallback({this, &RoomInfoWindow::OnPressedAvatar});
    _upgradeButton->SetCallback({this, &RoomInfoWindow::OnPressedUpgrade});
    _roomUpgradeButton->SetCallback({this, &RoomInfoWindow::OnPressedUpgradeRoom});
    // The same handler serves the plain upgrade button and the hard currency button of the
    // speed-up, so it has to tell the two situations apart by the room's state.
    _progressReduceButton->HardButton()->SetCallback({this, &RoomInfoWindow::OnPressedUpgradeRoom});
    _progressReduceButton->GetAdWatchButton().SetCallback({this, &RoomInfoWindow::OnPressedAdWatchButton});
    // Inactive nodes are included because a blind that is hidden at this moment still needs its
    // Init and its place in the list.
    for (RoomUpgradeBlind* blind : GetNode().FindAllInChildren<RoomUpgradeBlind>(Inactive::Include)) {
        blind->Init();
        _roomUpgradeBlinds.emplace_back(blind);
    }
    _roomNavigation->Init();
    BaseWindow::Init();
}

void RoomInfoWindow::UpdateLocalization() {
    _roomStatistic->UpdateLocalization();
}

void RoomInfoWindow::Open(const Arguments& arguments) {
    auto* room = arguments.GetObject<RoomView>(0);
    // Close also runs here for a window that may never have been shown, which is why it checks
    // IsOpened before asking for an interstitial.
    if (room == nullptr) {
        Close();
        return;
    }
    // The arrows open it again without closing it.
    Unsubscribe();
    Clear();
    _camera->SetLastPos();
    _room = room;
    _item = arguments.GetObject<RoomItemView>(1);
    // Left out, the argument counts as true and closing brings the camera back.
    _isNeedMoveCameraBack = arguments.Get<bool>(2).value_or(true);
    // Comes before the window is shown because SelectTab does nothing while _items is empty.
    UpdateItems();

    BaseWindow::Open({});
    // A room without tiles has nothing to select; leaving here also skips the subscriptions below.
    if (_items.empty()) {
        Close();
        return;
    }
    _upgradeTab->GetNode().SetActive(room->Type() != RoomType::CorpsePorter);
    ChangesOf(GameParamType::Soft) += {this, &RoomInfoWindow::RedrawBuyButton};
    ChangesOf(GameParamType::Soft) += {this, &RoomInfoWindow::RedrawUpgradeTab};
    ChangesOf(GameParamType::AdTickets) += {this, &RoomInfoWindow::RedrawUpgradeTab};
    if (auto* buyCards = _windows->GetWindow<BuyNewCardsWindow>()) {
        buyCards->Bought += {this, &RoomInfoWindow::RedrawCharInfo};
    }
    // A room under construction opens on the upgrade tab, where its timer is.
    if (room->IsUpgrading()) {
        SelectTab(*_upgradeTab);
    }
    _roomNavigation->RedrawRoomNavigation(*room);
}

void RoomInfoWindow::SelectTab(WindowTabView& tab) {
    if (!IsShowingRoom() || _items.empty()) {
        return;
    }
    // The arrow's target is read before Hide, and anew for each selection, so the flag doesn't
    // outlive the visit it belongs to. A target nested inside the tab counts as well; while the
    // tutorial is running the flag stays false.
    const Node* pointer = _arrow->Pointer();
    _ledToRoomUpgrade = pointer != nullptr && pointer->IsWithin(_upgradeTab->GetNode()) &&
                        !Resolve<GameFlags>().Has(GameFlag::TutorialRunning);
    _arrow->Hide();
    BaseWindow::SelectTab(tab);
    if (&tab == _upgradeTab) {
        RedrawUpgradeTab();
        PointOnInUpgradeTab();
    } else {
        RedrawItemsTab();
    }
}

void RoomInfoWindow::Close() {
    if (IsOpened()) {
        Resolve<InterstitialSystem>().StartInterstitial(AdPlacement::CloseWindowRoomUpgrade);
    }
    _camera->MoveToLastPos(_isNeedMoveCameraBack);
    Unsubscribe();
    Clear();
    _cards->StartUpgradeCardCharacterEffect();
    BaseWindow::Close();
}

// The parameter is dereferenced unchecked, so only types that GameSystem holds may be passed.
Event<>& RoomInfoWindow::ChangesOf(GameParamType type) const {
    return _params->GetParam<GameSystem>(type)->UpdatedEvent;
}

// Mirrors the subscriptions made in Open and OnPressedAvatar; one added there needs its removal
// here, or each reopening would add another handler and one change of currency would redraw
// several times. It also runs on the first Open, when there is nothing to remove yet.
void RoomInfoWindow::Unsubscribe() {
    if (auto* cardWindow = _windows->GetWindow<CardInfoWindow>()) {
        cardWindow->Updated -= {this, &RoomInfoWindow::OnCardUpdated};
    }
    if (auto* buyCards = _windows->GetWindow<BuyNewCardsWindow>()) {
        buyCards->Bought -= {this, &RoomInfoWindow::RedrawCharInfo};
    }
    ChangesOf(GameParamType::Soft) -= {this, &RoomInfoWindow::RedrawBuyButton};
    ChangesOf(GameParamType::Soft) -= {this, &RoomInfoWindow::RedrawUpgradeTab};
    ChangesOf(GameParamType::AdTickets) -= {this, &RoomInfoWindow::RedrawUpgradeTab};
    StopWatchingTimer();
}

BaseButton* RoomInfoWindow::GetTutorialButton(int index) {
    return index == UpgradeTabButton ? _upgradeTab.Get() : _avatarButton.Get();
}

// Looks the card up again by room type, since buying cards can change what the manager view has to
// show. Without a room it does nothing.
void RoomInfoWindow::RedrawCharInfo() {
    if (_room) {
        _card = _cards->GetCardByRoomType(_room->Type());
        _manager->Redraw(_card);
    }
}

void RoomInfoWindow::OnPressedAvatar() {
    auto* cardWindow = _windows->GetWindow<CardInfoWindow>();
    if (_card && cardWindow != nullptr) {
        // Added once, so the handler goes after the first update; Unsubscribe removes it if no
        // update ever came.
        cardWindow->Updated.AddOnce({this, &RoomInfoWindow::OnCardUpdated});
        // An over window, so it opens on top of this one at once.
        _windows->OpenWindow<CardInfoWindow>({_card.Get(), true});
    }
}

void RoomInfoWindow::OnCardUpdated(CardUI& /*card*/) {
    RedrawItemsTab();
}

// Share of the experience bar that is filled. With 30 of 120 it gives 0.25, the casts keeping the
// fraction. A cap of 0 would divide by zero and counts as full instead. Needs a room.
float RoomInfoWindow::ExpRatio() const {
    const int cap = _rooms->GetCapRoomExp(*_room);
    return cap == 0 ? 1 : static_cast<float>(_rooms->GetRoomExp(*_room)) / static_cast<float>(cap);
}

float RoomInfoWindow::RoomValue(GameParamType type) const {
    return _rooms->GetParamCurrentValue(_room->Type(), type);
}

// Dereferences _room without a check, so callers must have made sure that there is one.
void RoomInfoWindow::RedrawRoomInfo() {
    const GameProgress* timer = _room->BuildingTimer();
    _roomTitleText->SetText(PrettyPrint::ToLocalized(_room->Config().KeyLocalize));
    _roomLevelText->SetText(std::to_string(_room->Level()));
    _roomExp->SetFillAmount(ExpRatio());
    // A timer object that exists but is not active doesn't hold the badge back; only a running one
    // does.
    _roomUpgradeBadge->SetActive(_room->CanUpgrade() && (timer == nullptr || !timer->IsActive()));
    RedrawTotals();
    _stars->Redraw(*_room, ExpRatio());
}

// Figures of zero or below are shown as "--". Income is converted to a rate per minute before the
// test and the print, while the cycle stays in seconds and the seats are a bare number.
void RoomInfoWindow::RedrawTotals() {
    constexpr std::string_view Nothing = "--";
    const float income = PerMinute(RoomValue(GameParamType::Income));
    const float cycle = RoomValue(GameParamType::CycleDelay);
    const float seats = RoomValue(GameParamType::Seats);
    _incomeValue->SetText(income > 0 ? PrettyPrint::ToFormattedString(income) + "/min." : Nothing);
    _cycleValue->SetText(cycle > 0 ? PrettyPrint::ToFormattedString(cycle) + "s." : Nothing);
    _seatsValue->SetText(seats > 0 ? PrintNumber(seats) : Nothing);
}

} // namespace qa
