#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "game/data/ITickableSystem.h"

namespace qa {

class GameBalanceConfigs;
class GameFlags;
class TimeOffersMiniView;
class TimeOffersStoreView;
class WindowsSystem;
struct TimeOfferConfig;
struct TimeOffersData;

/// A time offer that has been started: on sale until its time is up or it is bought.
class TimeOfferEntity : public Object {
public:
    int Id = 0;
    const TimeOfferConfig* Config = nullptr;
    /// Its saved record, which lives in `TimeOffersFactory`.
    TimeOffersData* Data = nullptr;
    Handle<TimeOffersMiniView> MinView;
    Handle<TimeOffersStoreView> StoreView;
    /// The clock, in units of 0.6 s, when it was last seen running.
    std::int64_t CurrentTime = 0;

    /// Not bought, and its time is not up.
    bool IsNeedShow() const;
    /// What is left, the units read as seconds, so that it reaches zero as the offer ends.
    std::string GetTimeToEnd() const;
};

/// Starts the offers that last a while, keeps their records, opens their window, runs their clocks and takes their
/// cards down when they end or are bought.
class TimeOffersFactory : public Object, public ITickableSystem {
public:
    /// The offers count the local clock in units of 0.6 s.
    static constexpr std::int64_t TicksPerUnit = 6'000'000;

    void StartTimeOffer(int offerId);
    void ReshowTimeOffer(int offerId);
    /// Opens the offer's window, when it is running and belongs to this kind of location.
    void OpenEntity(TimeOfferEntity& entity, bool isOver);
    /// By the window, as it really opens for the offer: its first show is over.
    void OnEntityShown(TimeOfferEntity& entity);
    void Tick(float deltaTime) override;
    /// Takes down the cards of an offer that has ended or been bought.
    void RepaintEntity(TimeOfferEntity& entity);
    void LoadData(std::span<const TimeOffersData> records);
    void Purchase(TimeOfferEntity& entity);
    /// The store has granted the offer, bought now or restored.
    void OnPurchased(int offerId);

    static std::int64_t CurrentSecond();

    /// For the save: a copy of every record.
    std::vector<TimeOffersData> Data() const;
    std::vector<TimeOfferEntity*> Entities() const;
    TimeOfferEntity* GetEntity(int offerId) const;

    /// A new entity; raised before it is listed.
    Event<TimeOfferEntity&> OnChangeEntity;

private:
    void CreateEntity(int offerId);
    /// No window, tutorial or loading that an offer's window would interrupt.
    bool IsScreenFree() const;
    TimeOffersData* FindData(int offerId);

    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<WindowsSystem> _windows;

    // A deque, so that the entities' pointers into it hold while records are added.
    std::deque<TimeOffersData> _data;
    std::vector<std::unique_ptr<TimeOfferEntity>> _entities;
    /// In units of 0.6 s: between two tries of a first show that waited.
    static constexpr std::int64_t FirstShowPause = 5;
    std::int64_t _nextFirstShowTry = 0;
};

} // namespace qa
