/*
 * Creates, offers, accepts and pays out the clients' orders, with the order timer setting the
 * pace. When a wait completes, `CreateNewOrders` makes a batch; the player accepts one of it or
 * rejects all, and an accepted order is later collected, which starts the next wait. `_orders`
 * owns every order in all states, and the lists handed out hold plain pointers into it, so they
 * must not be kept past a removal. Most methods use the timer unchecked and need `Init` to have
 * run.
 */
#include <algorithm>

#include "game/core/loading/CalculationComponent.h"
#include "game/core/state/GameSystem.h"
#include "game/data/ContentIds.h"
#include "game/data/GameResources.h"
#include "game/data/Random.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "game/ui/framework/hud/ProgressBarButton.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

using enum CorpseOrderState;

// Paid when the calculated income is exactly 0, so that a soft reward is never empty: income 0
// gives 1000, income 250 gives 250.
constexpr float SoftRewardWithoutIncome = 1000;

} // namespace

void CorpseFactory::StartOrderTimer() {
    _ordersTimer->Reset();
    if (ProgressBarButton* button = _uiFactory->GetProgressBarButton()) {
        button->KillBounceButton();
    }
}

void CorpseFactory::SkipOrderTimer() {
    if (_ordersTimer == nullptr) {
        return;
    }
    // A named object, so the batch stays open until the method ends and covers what completing the
    // timer sets off.
    const SaveBatch batch(Resolve<SaveSystem>());
    _ordersTimer->ForceCompleteProgress();
}

void CorpseFactory::CreateNewOrders() {
    if (!PauseWhenFull()) {
        CreateBatch(RoomType::None);
    }
}

void CorpseFactory::CreateNewTutorialOrders(RoomType room) {
    _ordersTimer->Pause();
    // Accepted orders go too. With nothing left on offer, every kind of reward is free again for
    // the batch.
    ClearOrders();
    CreateBatch(room);
}

bool CorpseFactory::PauseWhenFull() {
    // Counts orders in every state, accepted and completed ones included, while `CreateNewOrder`
    // limits only the new ones. With a limit of 3 and one order in preparation, 1 < 3 lets a batch
    // through, and three new orders can bring the total to 4.
    const bool isFull = std::ssize(_orders) >= _balance->DefaultBalance().MaxCorpseOrder;
    if (isFull) {
        _ordersTimer->Pause();
    }
    return isFull;
}

void CorpseFactory::CreateBatch(RoomType room) {
    if (ProgressBarButton* button = _uiFactory->GetProgressBarButton()) {
        button->BounceButton();
    }
    // A call that makes no order returns null and is simply passed over. With `None`, each order
    // draws its own room.
    for (int i = 0; i < _balance->DefaultBalance().MaxCorpseOrder; ++i) {
        CreateNewOrder(room);
    }
}

CorpseOrder* CorpseFactory::CreateNewOrder(RoomType room) {
    // Taken before the new order exists, and used for both reward and avatar, so that the new
    // order differs from those beside it.
    const std::vector<CorpseOrder*> offered = OrdersIn({New});
    if (std::ssize(offered) >= _balance->DefaultBalance().MaxCorpseOrder) {
        _ordersTimer->Pause();
        return nullptr;
    }
    room = room != RoomType::None ? room : ChooseRoom();
    if (room == RoomType::None) {
        return nullptr;
    }
    const std::optional<Reward> reward = ChooseReward(offered);
    if (!reward) {
        return nullptr;
    }
    LoadFromData(CorpseOrderData{room, {*reward}, ChooseText(room), ChooseAvatar(offered), New});
    // `LoadFromData` appends, so the last element is the order just made. `_orders` keeps the
    // ownership.
    CorpseOrder* order = _orders.back().get();
    UpdateOrdersBadge();
    // Called for its effect only: it pauses the timer if this order filled the list.
    PauseWhenFull();
    return order;
}

RoomType CorpseFactory::ChooseRoom() const {
    std::vector<RoomType> rooms{RoomType::Cremation, RoomType::Cryogenic};
    // Only bought rooms stay in the draw. `CreateNewOrder` makes no order when the answer is
    // `None`.
    std::erase_if(rooms, [this](RoomType room) { return !_rooms->IsBoughtRoom(room); });
    return Random::RandomValue(rooms);
}

// No two new orders pay the same kind. The first on offer pays a box, the second tokens or soft at
// random, the third whichever is left; a fourth finds no kind free and gets no reward, so it is
// not created.
std::optional<Reward> CorpseFactory::ChooseReward(const std::vector<CorpseOrder*>& offered) const {
    std::vector<GameParamType> types{GameParamType::Tokens, GameParamType::Soft, GameParamType::Box};
    for (const CorpseOrder* order : offered) {
        std::erase_if(types, [order](GameParamType type) { return order->Pays(type); });
    }
    if (types.empty()) {
        return std::nullopt;
    }
    const auto& balance = _balance->DefaultBalance();
    // Erasing keeps the order of the kinds, so a box that is still free is last, and it is chosen
    // without a draw.
    if (types.back() == GameParamType::Box) {
        return Reward(GameParamType::Box, OfferIds::OrderBox, static_cast<float>(balance.BoxRewardForCorpseOrder));
    }
    if (Random::RandomValue(types) == GameParamType::Tokens) {
        return Reward(GameParamType::Tokens, 0, static_cast<float>(balance.TokensRewardForCorpseOrder));
    }
    const float income = _calculation->GetIncomeByTime(balance.SoftRewardForCorpseOrder);
    return Reward(GameParamType::Soft, 0, income != 0 ? income : SoftRewardWithoutIncome);
}

int CorpseFactory::ChooseAvatar(const std::vector<CorpseOrder*>& offered) const {
    std::vector<int> unused;
    for (int id = 0; id < _resources->GetCharacterIconCount(); ++id) {
        // Only avatars of new orders are excluded; an accepted order's avatar may come up again.
        // With 5 icons and 1 and 3 on offer, the draw is among 0, 2 and 4.
        if (std::ranges::find(offered, id, &CorpseOrder::AvatarId) == offered.end()) {
            unused.push_back(id);
        }
    }
    return Random::RandomValue(unused);
}

std::string CorpseFactory::ChooseText(RoomType room) const {
    if (room == RoomType::Cryogenic) {
        return Random::RandomValue(_resources->CryogenicsTexts);
    }
    return room == RoomType::Cremation ? Random::RandomValue(_resources->CremationsTexts) : std::string();
}

void CorpseFactory::StartOrder(CorpseOrder& order) {
    // The state changes before the events, so a listener that calls `GetCorpseOrder` already finds
    // this order.
    order.Accept();
    if (order.RoomType() == RoomType::Cryogenic) {
        CryogenicOrderAdded();
    } else if (order.RoomType() == RoomType::Cremation) {
        CremationOrderAdded();
    }
    UpdateOrdersBadge();
    if (ProgressBarButton* button = _uiFactory->GetProgressBarButton()) {
        button->ShowProgressBar(true);
    }
}

void CorpseFactory::RemoveCorpseOrder(CorpseOrder& order) {
    // Matched by address. An order that is no longer in the list removes nothing.
    std::erase_if(_orders, [&order](const Owned<CorpseOrder>& other) { return other.get() == &order; });
    UpdateOrdersBadge();
}

void CorpseFactory::RemoveCorpseOrders() {
    std::erase_if(_orders, [](const Owned<CorpseOrder>& order) { return order->State() == New; });
    UpdateOrdersBadge();
}

bool CorpseFactory::AcceptOrder(CorpseOrder& order) {
    if (order.State() != New) {
        return false;
    }
    // Must come before the removal: it takes this order out of `New`, and whatever is still `New`
    // is then destroyed.
    StartOrder(order);
    RemoveCorpseOrders();
    return true;
}

void CorpseFactory::RejectOrders() {
    RemoveCorpseOrders();
    StartOrderTimer();
}

std::vector<Reward> CorpseFactory::CollectOrder(CorpseOrder& order) {
    if (order.State() != CorpseOrderState::Completed) {
        return {};
    }
    const SaveBatch batch(Resolve<SaveSystem>());
    // A copy, because the order that holds the rewards is removed before they are paid.
    std::vector<Reward> rewards = order.Rewards();
    // A removed order can still be reached in this frame. No longer being `Completed`, it fails
    // the check above on a second call, so its rewards are paid once.
    order.MarkPaid();
    RemoveCorpseOrder(order);
    for (const Reward& reward : rewards) {
        _game->ClaimReward(reward.Type, reward.Amount, GetCurrencyPlace::CompleteCorpseOrder, reward.Id);
    }
    StartOrderTimer();
    return rewards;
}

void CorpseFactory::ClearOrders() {
    // Drops orders in every state, unlike `RemoveCorpseOrders`, which spares the accepted ones.
    _orders.clear();
    UpdateOrdersBadge();
}

void CorpseFactory::UpdateOrdersBadge() {
    _uiFactory->UpdateBadges(BadgeNotificationType::CorpseOrders);
}

std::vector<CorpseOrder*> CorpseFactory::OrdersIn(std::initializer_list<CorpseOrderState> states) const {
    std::vector<CorpseOrder*> orders;
    for (const Owned<CorpseOrder>& order : _orders) {
        if (std::ranges::find(states, order->State()) != states.end()) {
            orders.push_back(order.get());
        }
    }
    return orders;
}

int CorpseFactory::CountOrders(CorpseOrderState state) const {
    return static_cast<int>(std::ranges::count(_orders, state, &CorpseOrder::State));
}

std::vector<CorpseOrder*> CorpseFactory::GetNewCorpseOrders() const {
    return GetNewOrders() > 0 ? OrdersIn({New}) : std::vector<CorpseOrder*>();
}

int CorpseFactory::GetNewOrders() const {
    // New orders stay hidden while the timer runs, though they are in `_orders` and still count
    // towards the limits.
    return _ordersTimer == nullptr || _ordersTimer->IsActive() ? 0 : CountOrders(New);
}

std::vector<CorpseOrder*> CorpseFactory::GetActiveCorpseOrders() const {
    return OrdersIn({Preparing, InProgress, Completed});
}

CorpseOrder* CorpseFactory::GetCorpseOrder(RoomType room) const {
    // Completed orders are left out, so one that waits to be collected does not hide the room's
    // next order. The earliest added comes first.
    const std::vector<CorpseOrder*> orders = OrdersIn({Preparing, InProgress});
    const auto found = std::ranges::find(orders, room, &CorpseOrder::RoomType);
    return found != orders.end() ? *found : nullptr;
}

std::vector<CorpseOrderData> CorpseFactory::GetOrdersData() const {
    std::vector<CorpseOrderData> records;
    records.reserve(_orders.size());
    for (const Owned<CorpseOrder>& order : _orders) {
        records.push_back(order->GetData());
    }
    return records;
}

void CorpseFactory::LoadFromData(const CorpseOrderData& data) {
    // Serves both saved and newly made orders. It neither refreshes the badge nor checks the
    // limit; that is left to the callers and `SaveLevelLoaded`.
    _orders.push_back(MakeOwned<CorpseOrder>(data));
}

} // namespace qa
