/*
 * Lets the player look through the new orders, then accept one, reject them or double a reward for
 * an ad. RedrawNextNewOrder either hides the choice or hands the first order to ShowOrder; the
 * avatars and arrows go through ShowOrder too, which keeps _currentOrder, the arrows and the
 * avatar borders in step. Accepting and rejecting both call RemoveCorpseOrders and then redraw, so
 * that _currentOrder does not stay on a removed order.
 */
#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/ContentIds.h"
#include "game/data/text/PrettyPrint.h"
#include "game/meta/tasks/TaskSystem.h"
#include "game/meta/tutorial/TutorialArrow.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/ui/framework/buttons/AdWatchButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/rooms/CorpseOrdersWindow.h"
#include "game/world/corpses/CorpseFactory.h"

namespace qa {

namespace {

/// Null outside the list.
CorpseOrder* OrderAt(const std::vector<CorpseOrder*>& orders, int index) {
    // In a list of three, index 2 gives the last order, while -1 and 3 give null. Callers can
    // therefore step past either end without checking.
    return index >= 0 && index < std::ssize(orders) ? orders[index] : nullptr;
}

// An empty reward hides the label, which is how an order that pays a box gets rid of its first
// line.
void DrawReward(Text& label, std::string_view token, std::string_view color, std::string_view reward) {
    label.SetText(fmt::format("{}:<color={}>{}</color>", PrettyPrint::ToLocalized(token), color, reward));
    label.GetNode().SetActive(!reward.empty());
}

} // namespace

void CorpseOrdersWindow::InitChoosing() {
    _leftArrowButton->SetCallback({this, [this] { OnPressedArrow(-1); }});
    _rightArrowButton->SetCallback({this, [this] { OnPressedArrow(1); }});
    _rejectButton->SetCallback({this, &CorpseOrdersWindow::OnPressedRejectButton});
    _acceptButton->SetCallback({this, &CorpseOrdersWindow::OnPressedAcceptButton});
    _x2Button->SetCallback({this, &CorpseOrdersWindow::OnPressedX2ValueButton});
    for (const AvatarItem& avatar : _avatarItems) {
        avatar.Button->SetCallback({this, &CorpseOrdersWindow::OnPressedAvatar});
    }
}

void CorpseOrdersWindow::RedrawNextNewOrder() {
    const std::vector<CorpseOrder*> orders = _corpses->GetNewCorpseOrders();
    // One order is worked at a time.
    if (orders.empty() || !_corpses->GetActiveCorpseOrders().empty()) {
        // OnAdX2ValueCompleted reads this null as a sign that the order is gone.
        _currentOrder = nullptr;
        _orders->SetActive(false);
    } else {
        ShowArrows(orders.size() > 1);
        ShowOrder(*orders.front());
    }
    // Needed in both cases, since the waiting part depends on the timer and not on whether an
    // order is shown.
    RedrawText();
}

void CorpseOrdersWindow::RedrawCryogenicOrder() {
    const std::vector<CorpseOrder*> orders = _corpses->GetNewCorpseOrders();
    const auto found = std::ranges::find(orders, RoomType::Cryogenic, &CorpseOrder::RoomType);
    // Skips the redraw when there is no cryogenic order or the first one is already shown.
    if (found != orders.end() && *found != _currentOrder.Get()) {
        ShowArrows(false);
        ShowOrder(**found);
    }
}

void CorpseOrdersWindow::ShowOrder(CorpseOrder& order) {
    // Has to be set first, because CurrentIndex searches the list for it.
    _currentOrder = &order;
    _orders->SetActive(true);
    // Of three orders, the first has index 0 and disables the left arrow; the last has index 2,
    // and since 2 + 1 is not below 3 the right arrow is disabled.
    _leftArrowButton->SetInteractable(CurrentIndex() > 0);
    _rightArrowButton->SetInteractable(CurrentIndex() + 1 < _corpses->GetNewOrders());
    RedrawCurrentOrder();
    RedrawAvatars();
}

// An order that is not in the list gives the list's size and not -1.
int CorpseOrdersWindow::CurrentIndex() const {
    const std::vector<CorpseOrder*> orders = _corpses->GetNewCorpseOrders();
    return static_cast<int>(std::ranges::find(orders, _currentOrder.Get()) - orders.begin());
}

void CorpseOrdersWindow::ShowArrows(bool shown) {
    _leftArrowButton->GetNode().SetActive(shown);
    _rightArrowButton->GetNode().SetActive(shown);
}

void CorpseOrdersWindow::RedrawCurrentOrder() {
    const CorpseOrder& order = *_currentOrder;
    _characterImage->SetSprite(order.Avatar());
    _newOrdersRoomtype->SetText(PrettyPrint::ToLocalized(EnumName(order.RoomType())));
    _characterText->SetText(PrettyPrint::ToLocalized(order.Text()));

    // A box can be had only for an ad, and is not doubled.
    const bool paysBox = order.IsBoxRewardOrder();
    DrawReward(*_reward1, "ORDER_VALUE", "#54AD5A", paysBox ? "" : order.GetRewardText(0));
    DrawReward(*_reward2, "M_POINTS", "#FFB242", order.GetRewardText(1));
    _boxContainer->SetActive(paysBox);
    _acceptButton->GetNode().SetActive(!paysBox);
    // An order that pays a box has its plain accept button hidden, so this button becomes the way
    // to accept it and changes its caption.
    DrawAdButton(*_x2Button, paysBox ? "ACCEPT" : "X2_VALUE");
}

void CorpseOrdersWindow::RedrawAvatars() {
    const std::vector<CorpseOrder*> orders = _corpses->GetNewCorpseOrders();
    for (const AvatarItem& avatar : _avatarItems) {
        // Id is a place in the list: with two new orders, the avatar with Id 2 finds none and
        // hides.
        const CorpseOrder* order = OrderAt(orders, avatar.Id);
        // Old presses must be cleared, because OnPressedAvatar takes the first avatar that reports
        // one.
        avatar.Button->ResetIsPressed();
        avatar.Button->GetNode().SetActive(order != nullptr);
        if (order != nullptr) {
            avatar.Avatar->SetSprite(order->Avatar());
            avatar.Border->SetActive(order == _currentOrder.Get());
        }
    }
}

// The avatars share this callback and it is not told which one was pressed, so it looks for the
// pressed flag. The button must have set that flag before it calls.
void CorpseOrdersWindow::OnPressedAvatar() {
    const auto pressed =
        std::ranges::find_if(_avatarItems, [](const AvatarItem& avatar) { return avatar.Button->IsPressed(); });
    if (CorpseOrder* order = OrderAt(_corpses->GetNewCorpseOrders(), pressed->Id)) {
        ShowOrder(*order);
        HintAtAccepting(_tasks->LastTaskId() == TaskIds::GetTokens);
    }
}

void CorpseOrdersWindow::OnPressedArrow(int step) {
    if (CorpseOrder* order = OrderAt(_corpses->GetNewCorpseOrders(), CurrentIndex() + step)) {
        ShowOrder(*order);
        HintAtAccepting(WantsTokensHint());
    }
}

// The result points into _avatarItems and is valid only while that vector is left unchanged.
const AvatarItem* CorpseOrdersWindow::GetAvatarItem() const {
    const std::vector<CorpseOrder*> orders = _corpses->GetNewCorpseOrders();
    const auto found = std::ranges::find_if(_avatarItems, [&orders](const AvatarItem& avatar) {
        const CorpseOrder* order = OrderAt(orders, avatar.Id);
        return order != nullptr && order->IsTokensRewardOrder();
    });
    return found != _avatarItems.end() ? &*found : nullptr;
}

// Used for the arrow buttons and for HintAtTokensClient; a press on an avatar checks the task
// alone.
bool CorpseOrdersWindow::WantsTokensHint() const {
    return _tasks->LastTaskId() == TaskIds::GetTokens && _tutorial->CurrentTutorialId() != TutorialIds::Cremation;
}

void CorpseOrdersWindow::HintAtTokensClient() {
    if (const AvatarItem* avatar = GetAvatarItem(); avatar != nullptr && WantsTokensHint()) {
        _tutorialArrow->Show(avatar->Button->GetRectTransform());
    }
}

void CorpseOrdersWindow::HintAtAccepting(bool wanted) {
    if (wanted && _currentOrder->IsTokensRewardOrder()) {
        _tutorialArrow->Show(_acceptButton->GetRectTransform());
    } else {
        // Also removes an arrow left from the order shown before, when the player moves on to one
        // that does not pay tokens.
        _tutorialArrow->Hide();
    }
}

void CorpseOrdersWindow::OnPressedAcceptButton() {
    _tutorialArrow->Hide();
    // Comes before RemoveCorpseOrders, while _currentOrder still points at a waiting order. Once
    // an order is active, RedrawNextNewOrder hides the choice.
    _corpses->StartOrder(*_currentOrder);
    _corpses->RemoveCorpseOrders();
    RedrawNextNewOrder();
    RedrawActiveOrders();
    SetHudBouncing(false);
}

void CorpseOrdersWindow::OnPressedRejectButton() {
    _corpses->RemoveCorpseOrders();
    // The timer is started before the redraw so that RedrawText finds it active and shows the
    // countdown.
    _corpses->StartOrderTimer();
    RedrawNextNewOrder();
    SetHudBouncing(false);
}

void CorpseOrdersWindow::OnPressedX2ValueButton() {
    _offer.Watch(AdPlacement::OrderWindow, SpendCurrencyPlace::OrderWindow, {},
                 {this, &CorpseOrdersWindow::OnAdX2ValueCompleted});
}

void CorpseOrdersWindow::OnAdX2ValueCompleted(bool success) {
    SetHudBouncing(false);
    // The answer may come after the order has been accepted or rejected.
    if (!success || _currentOrder == nullptr) {
        return;
    }
    if (!_currentOrder->IsBoxRewardOrder()) {
        _currentOrder->SetX2Reward();
    }
    // The ad both doubles and accepts, so the player does not press accept afterwards. An order
    // that pays a box goes the same way without the doubling.
    OnPressedAcceptButton();
}

} // namespace qa
