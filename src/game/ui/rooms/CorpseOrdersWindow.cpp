/*
 * Runs the window where the player waits for clients' orders and follows the accepted ones. A
 * timer taken from CorpseFactory drives the wait: while the window is open, its updates redraw the
 * countdown and its completion brings up the new orders. Paying hard currency and watching an ad
 * both lead to SkipTimer. Accepted orders are dealt out to a fixed list of rows, and a claimed row
 * gives its order back through OnCompletedOrder. The lists of orders stay in the factory and are
 * asked for again at each redraw.
 */
#include "game/ui/rooms/CorpseOrdersWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/timers/GameProgress.h"
#include "game/data/ContentIds.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/shortages/Shortages.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/hud/ProgressBarButton.h"
#include "game/ui/rooms/CorpseOrderItem.h"
#include "game/world/corpses/CorpseFactory.h"

namespace qa {

QA_COMPONENT(CorpseOrdersWindow);

namespace {

constexpr int PriceLabel = 1;
constexpr int ClaimButtonValue = 1;

} // namespace

void AvatarItem::Describe(Fields& fields) {
    fields("id", Id);
    fields.Required("avatar", Avatar);
    fields.Required("border", Border);
    fields.Required("button", Button);
}

void CorpseOrdersWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("text", _text);
    fields.Required("waiting", _waiting);
    fields.Required("watchButton", _watchButton);
    fields.Required("buyHardButton", _buyHardButton);
    fields.Required("orders", _orders);
    fields.Required("characterImage", _characterImage);
    fields.Required("characterText", _characterText);
    fields.Required("newOrdersRoomtype", _newOrdersRoomtype);
    fields.Required("reward1", _reward1);
    fields.Required("reward2", _reward2);
    fields.Required("boxContainer", _boxContainer);
    fields.Required("leftArrowButton", _leftArrowButton);
    fields.Required("rightArrowButton", _rightArrowButton);
    fields.Required("rejectButton", _rejectButton);
    fields.Required("acceptButton", _acceptButton);
    fields.Required("x2Button", _x2Button);
    fields.Required("avatarItems", _avatarItems);
    fields.Required("items", _items);
}

void CorpseOrdersWindow::Init() {
    _buyHardButton->SetCallback({this, &CorpseOrdersWindow::OnPressedHardButton});
    _watchButton->SetCallback({this, &CorpseOrdersWindow::OnPressedWatch});
    InitChoosing();
    for (CorpseOrderItem* row : _items) {
        row->Init();
        // Subscribed once here and not in Open, so that reopening the window does not add the
        // handler again.
        row->OnCompleted += {this, &CorpseOrdersWindow::OnCompletedOrder};
    }
    BaseWindow::Init();
}

void CorpseOrdersWindow::Open(const Arguments& arguments) {
    // These two subscriptions last from Open to Close. The wait itself goes on in the factory
    // whether or not the window is open.
    Timer().UpdatedEvent.AddOnce({this, &CorpseOrdersWindow::RedrawText});
    Timer().CompletedEvent.AddOnce({this, &CorpseOrdersWindow::RedrawNextNewOrder});
    // Draws the waiting text as well, since RedrawNextNewOrder ends with RedrawText.
    RedrawNextNewOrder();
    RedrawActiveOrders();
    BaseWindow::Open(arguments);
}

void CorpseOrdersWindow::Close() {
    // Timer() dereferences the factory's pointer, and this check means that closing a window which
    // is not open does not need it. The rows are released in either case.
    if (IsOpened()) {
        Timer().UpdatedEvent -= {this, &CorpseOrdersWindow::RedrawText};
        Timer().CompletedEvent -= {this, &CorpseOrdersWindow::RedrawNextNewOrder};
    }
    for (CorpseOrderItem* row : _items) {
        row->RemoveOrder();
    }
    BaseWindow::Close();
}

void CorpseOrdersWindow::UpdateLocalization() {
    _buyHardButton->SetText(PriceLabel, fmt::format("<sprite name=Hard>{}", HardPrice()));
}

BaseButton* CorpseOrdersWindow::GetTutorialButton(int value) {
    if (value == ClaimButtonValue) {
        return ClaimButton();
    }
    if (_tutorial->CurrentTutorialId() == TutorialIds::Cryogenic) {
        // Not a plain getter: in this tutorial each call has the factory create the orders anew
        // and redraws the window.
        ReplaceOrders(RoomType::Cryogenic);
        return _x2Button;
    }
    if (_tutorial->CurrentTutorialId() == TutorialIds::Cremation) {
        // Here the orders are replaced only if the shown one is not for cremation, so a repeated
        // call keeps the order that the player already sees.
        if (_currentOrder == nullptr || _currentOrder->RoomType() != RoomType::Cremation) {
            ReplaceOrders(RoomType::Cremation);
        }
        return _x2Button;
    }
    return nullptr;
}

BaseButton* CorpseOrdersWindow::ClaimButton() const {
    for (const CorpseOrderItem* row : _items) {
        if (row->Order() != nullptr && row->Order()->State() == CorpseOrderState::Completed) {
            return &row->GetButton();
        }
    }
    // With no completed order the first row's button stands in, so the result is not null; the
    // list of rows must not be empty.
    return &_items.front()->GetButton();
}

void CorpseOrdersWindow::ReplaceOrders(RoomType room) {
    _corpses->CreateNewTutorialOrders(room);
    // The redraw has to follow at once, because _currentOrder may still point at one of the
    // replaced orders.
    RedrawNextNewOrder();
    RedrawActiveOrders();
}

GameProgress& CorpseOrdersWindow::Timer() const {
    return *_corpses->OrdersTimer();
}

int CorpseOrdersWindow::HardPrice() const {
    return _balance->DefaultBalance().OrderHardPrice;
}

void CorpseOrdersWindow::DrawAdButton(AdWatchButton& button, std::string_view token) const {
    // The last argument is true only when ads have not been removed and no tutorial is running.
    // The button that skips the wait and the doubling button share this rule.
    button.ShowAdOffer(_ads->GetTickets(), PrettyPrint::ToLocalized(token), AdPlacement::None,
                       !Flags->Has(GameFlag::AllAdsRemoved) && !Flags->Has(GameFlag::TutorialRunning));
}

// The bouncing starts when the wait is skipped and stops when an order is accepted or rejected, or
// when the doubling ad ends. The HUD may have no such button, hence the null checks.
void CorpseOrdersWindow::SetHudBouncing(bool bouncing) const {
    ProgressBarButton* button = _uiFactory->GetProgressBarButton();
    if (button != nullptr && bouncing) {
        button->BounceButton();
    } else if (button != nullptr) {
        button->KillBounceButton();
    }
}

void CorpseOrdersWindow::RedrawText() {
    _waiting->SetActive(Timer().IsActive());
    if (!Timer().IsActive()) {
        _text->SetText(PrettyPrint::ToLocalized("CORPSE_ORDERS_TEXT1"));
        // The ad button needs no drawing here, because _waiting, which holds it, has just been
        // hidden.
        return;
    }
    _text->SetText(PrettyPrint::ToLocalized("CORPSE_ORDERS_TEXT2") + ": " +
                   PrettyPrint::ToTimeStr(Timer().LeftValue()));
    DrawAdButton(*_watchButton, "GET");
}

void CorpseOrdersWindow::OnPressedHardButton() {
    const GemPrice price{static_cast<float>(HardPrice()), SpendCurrencyPlace::SkipOrderTime,
                         SpendCurrencyItem::SkipTime, GemCharge::SpendHard, true};
    _offer.Pay(price, {this, &CorpseOrdersWindow::SkipTimer},
               {this, [this] { LeaveForStore(*this, StoreGroupId::HardGroup); }});
}

void CorpseOrdersWindow::OnPressedWatch() {
    _offer.Watch(AdPlacement::OrderWindow, SpendCurrencyPlace::SkipOrderTime, {},
                 {this, &CorpseOrdersWindow::OnAdCompleted});
}

void CorpseOrdersWindow::OnAdCompleted(bool success) {
    // A failed ad leaves the wait running as it was.
    if (success) {
        SkipTimer();
    }
}

// Does not redraw the window; that is left to the CompletedEvent handler set in Open.
void CorpseOrdersWindow::SkipTimer() {
    _corpses->SkipOrderTimer();
    SetHudBouncing(true);
}

void CorpseOrdersWindow::RedrawActiveOrders() {
    std::vector<CorpseOrder*> orders = _corpses->GetActiveCorpseOrders();
    // Makes the list exactly as long as the rows. With three rows and one order it becomes the
    // order and two nulls, and SetOrder hides a row for null. Orders beyond the last row are cut
    // off.
    orders.resize(_items.size(), nullptr);
    for (std::size_t index = 0; index < orders.size(); ++index) {
        _items[index]->SetOrder(orders[index]);
    }
}

void CorpseOrdersWindow::OnCompletedOrder(CorpseOrderItem& row) {
    // The reference is taken first because SetOrder(nullptr) empties the row's pointer. The row
    // must also unsubscribe before the order is removed from the factory.
    CorpseOrder& order = *row.Order();
    row.SetOrder(nullptr);
    _corpses->RemoveCorpseOrder(order);
}

} // namespace qa
