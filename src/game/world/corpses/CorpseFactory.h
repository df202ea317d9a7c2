#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/scene/NodePool.h"
#include "game/world/corpses/CorpseObject.h"
#include "game/world/corpses/CorpseOrder.h"

namespace qa {

class CalculationComponent;
class CorpsePorterTransport;
class CorpseView;
class GameBalanceConfigs;
class GameParamFactory;
class GameProgressFactory;
class GameSystem;
class MapPointsFactory;
class RoomsFactory;
class UIFactory;

/// The corpses that wait at each stage of their way, and the clients' orders with the timer that brings new ones.
/// The orders have a source file of their own. A lookup that finds nothing gives null.
class CorpseFactory : public Object, public IGameProgress {
public:
    CorpseFactory();

    /// Makes the order timer, the first time.
    void Init();
    void OnDestroyLevel();

    // Corpses.

    void AddCorpseToDelivered(SharedCorpse corpse);
    void AddCorpseToEmbalmed(SharedCorpse corpse);
    /// These two take the oldest out of its list.
    SharedCorpse GetCorpseFromDelivered();
    SharedCorpse GetCorpseFromEmbalmed();
    CorpseView& SpawnCorpse(Node& parent);
    void RemoveCorpse(CorpseView* view);
    void AddPorterTransport(Handle<CorpsePorterTransport> cart);

    // Orders.

    /// It lasts from the first `Init` to the end of the game.
    GameProgress* OrdersTimer() const { return _ordersTimer; }
    void StartOrderTimer();
    /// Ends the wait for the next orders now, bought with gems or an ad; they come as when the wait runs out.
    void SkipOrderTimer();
    /// A batch for the client to choose from, unless there are too many orders.
    void CreateNewOrders();
    /// For `None`, for any order room that is built.
    CorpseOrder* CreateNewOrder(RoomType room);
    /// Replaces all orders with a batch for that room.
    void CreateNewTutorialOrders(RoomType room);
    /// The player accepts it.
    void StartOrder(CorpseOrder& order);
    /// Destroys it; its fields can be read to the end of the frame.
    void RemoveCorpseOrder(CorpseOrder& order);
    /// Removes the new ones.
    void RemoveCorpseOrders();
    /// The player takes a new order: it is started and the other new ones go. False, with nothing done, for an order
    /// that is not new.
    bool AcceptOrder(CorpseOrder& order);
    /// The player turns the new orders down: they go, and the order timer starts.
    void RejectOrders();
    /// The player takes a completed order: it goes, its rewards are paid and the order timer starts again, saved
    /// together. What was paid: none for an order that is not completed, or was taken already. The order may already
    /// have been removed in this frame.
    std::vector<Reward> CollectOrder(CorpseOrder& order);
    void ClearOrders();

    /// None while the timer runs.
    std::vector<CorpseOrder*> GetNewCorpseOrders() const;
    /// Those that have been accepted and not claimed.
    std::vector<CorpseOrder*> GetActiveCorpseOrders() const;
    /// The room's first that is accepted and not completed.
    CorpseOrder* GetCorpseOrder(RoomType room) const;
    int GetNewOrders() const;
    int GetPreparingOrders() const { return CountOrders(CorpseOrderState::Preparing); }
    int GetInProgressOrders() const { return CountOrders(CorpseOrderState::InProgress); }
    int GetCompletedOrders() const { return CountOrders(CorpseOrderState::Completed); }

    // The level's save. What finds no free place is dropped.

    std::vector<CorpseData> GetCorpsesData() const;
    std::vector<CemeteryProgressData> GetCemeteryData() const;
    std::vector<CorpseOrderData> GetOrdersData() const;
    void LoadFromData(const std::vector<CemeteryProgressData>& resets);
    void LoadFromData(const CorpseData& data);
    void LoadFromData(const CorpseOrderData& data);

    /// In the garage, in the embalming room and unburied in graves; oldest first.
    std::vector<SharedCorpse> DeliveredCorpses;
    std::vector<SharedCorpse> EmbalmedCorpses;
    std::vector<SharedCorpse> CemeteryCorpses;
    /// The carts that wait for their porters.
    std::vector<Handle<CorpsePorterTransport>> PorterTransportQueue;
    /// The timers of the graves that are being reset.
    std::vector<Handle<GameProgress>> CemeteryProgresses;

    Event<> DeliveredCorpseAdded;
    Event<> EmbalmedCorpseAdded;
    Event<> CremationOrderAdded;
    Event<> CryogenicOrderAdded;
    Event<> PorterTransportAdded;

private:
    void SaveLevelLoaded();
    void UpdateBadge();
    void RestoreInStorage(const SharedCorpse& corpse, RoomType room, std::vector<SharedCorpse>& list);

    std::vector<CorpseOrder*> OrdersIn(std::initializer_list<CorpseOrderState> states) const;
    int CountOrders(CorpseOrderState state) const;
    bool PauseWhenFull();
    void CreateBatch(RoomType room);
    RoomType ChooseRoom() const;
    std::optional<Reward> ChooseReward(const std::vector<CorpseOrder*>& offered) const;
    int ChooseAvatar(const std::vector<CorpseOrder*>& offered) const;
    std::string ChooseText(RoomType room) const;
    void UpdateOrdersBadge();

    Inject<CalculationComponent> _calculation;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameParamFactory> _params;
    Inject<GameProgressFactory> _progresses;
    Inject<GameResources> _resources;
    Inject<GameSystem> _game;
    Inject<MapPointsFactory> _points;
    Inject<RoomsFactory> _rooms;
    Inject<UIFactory> _uiFactory;

    NodePool<CorpseView> _pool;
    std::vector<Handle<CorpseView>> _spawnedCorpses;
    std::vector<Owned<CorpseOrder>> _orders;
    Handle<GameProgress> _ordersTimer;
};

} // namespace qa
