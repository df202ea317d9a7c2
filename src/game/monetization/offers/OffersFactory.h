#pragma once

#include <span>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "engine/scene/NodePool.h"
#include "game/data/ITickableSystem.h"
#include "game/data/Random.h"
#include "game/data/types/AdPlacement.h"
#include "game/data/types/GameFlag.h"
#include "game/events/map/IEventOffers.h"
#include "game/monetization/offers/MainWindowOffer.h"
#include "game/monetization/offers/OneTimeEventOffer.h"

namespace qa {

class BaseOffer;
class CharactersFactory;
class EndLoadingComponent;
class GameBalanceConfigs;
class GameFlags;
class IReward;
struct OfferConfig;
class StoreOffer;
class WindowsSystem;

class BaseButton;
class BoostSystem;

/// How many more times an offer of the store can be had, by the id of its row.
struct StoreOfferUses {
    int Id = 0;
    int Count = 0;
    /// Whether the main file keeps them: the card says so.
    bool Saved = false;
};

/// Binds the cards of the store to their rows of the balance, and brings the cards of ad offers onto the main screen
/// one after another.
class OffersFactory : public Object, public ITickableSystem, public IEventOffers {
public:
    OffersFactory();

    void Init();
    /// Keeps the first card, and with it the store's badge, up to date while the store is closed.
    void Tick(float deltaTime) override;

    /// Null for an id without a card, or whose card is of another class.
    StoreOffer* GetOfferById(int id) const;
    /// The uses left of the offer `id`: its row's `Count` once its card is bound, until they are spent or restored; 0
    /// for an id that no card sells.
    int GetUses(int id) const;
    /// For an id that no card sells, nothing.
    void SetUses(int id, int count);
    /// One use fewer, when one is left.
    void TakeUse(int id);
    /// The uses that the main file keeps, in the order of the cards.
    std::vector<StoreOfferUses> SavedUses() const;
    /// Puts back the uses that the main file kept for `id`; they wait for a card of that id that is bound later.
    void LoadUses(int id, int count);
    /// What a store card sells for gems: the tokens or skill tokens of its rewards, the income of its seconds, or its
    /// corpses, paid at the store and saved with the gems and the use that bought them.
    void PayStoreGoods(const OfferConfig& row) const;
    /// The contents of a box that `card` opened, each paid at the store, with the card's use spent and, for the free
    /// box outside its tutorial, its cooldown restarted, in one save.
    void PayStoreBox(StoreOffer& card, bool tutorial, std::span<const IReward* const> contents);
    /// The free gems of `card`, with its use spent and its cooldown restarted, in one save.
    void PayFreeHard(StoreOffer& card);
    /// The manager who was bought in the store moves into the director's office.
    void SpawnDirectorCharacter();
    /// At the end of every loading, and when the cards are unlocked: keeps the cards coming.
    void StartMainWindowOffers();
    /// The tutorial's own card of free gems, which stays until it is pressed; its button.
    BaseButton* StartTutorialOffer();
    /// Brings the card of `placement` onto the main screen; null without a main screen.
    MainWindowOffer* PlayMainWindowOffer(AdPlacement placement, bool isCanDespawn) override;
    /// The card of a crash that waits for its hearses, on the main screen; null without a main screen. It goes back to
    /// its pool when it hides, after a tap and with the level.
    OneTimeEventOffer* PlayOneTimeOffer(OneTimeEvent& eventPoint, bool isComplete) override;
    void OpenAdPlacementWindow(AdPlacement placement) override;
    /// The free gems have been paid: they are no longer offered.
    void RemoveHardMainOffer();
    void OnDestroyLevel();

    const std::vector<Handle<MainWindowOffer>>& MainWindowItems() const { return _mainWindowItems; }
    const std::vector<AdPlacement>& PlayingOffers() const { return _playingOffers; }
    /// Whether the next card is on its way.
    bool IsRotationArmed() const { return _rotationArmed; }

private:
    /// The manager and the first gems doubled are granted here: they are rewards that the store sells.
    void RegisterRewards();
    void OnLoadedLevel();
    /// A new day gives the free offers their uses back.
    void OnResetLocalTimers();
    StoreOfferUses* FindUses(int id);
    void SetFlag(GameFlag flag);
    /// The next card of the rotation.
    void PlayNextOffer();
    void ScheduleRotation(float seconds);
    /// A card that goes back to the pool when it hides.
    MainWindowOffer* SpawnCard(AdPlacement placement);
    void OnOfferClicked(IAdOfferCard& card);
    void DespawnMainWindowOffer(IAdOfferCard& hidden);
    void ReturnCard(MainWindowOffer& offer);
    void DespawnOneTimeOffer(ICrashOfferCard& hidden);
    void ReturnOneTimeOffer(OneTimeEventOffer& offer);
    bool AddOfferType(AdPlacement placement, float weight, bool rotates);
    bool IsShowingRotation() const;

    Inject<BoostSystem> _boosts;
    Inject<CharactersFactory> _characters;
    Inject<EndLoadingComponent> _endLoading;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<WindowsSystem> _windows;

    std::vector<Link<BaseOffer>> _storeOffers;
    /// One entry for each id of a bound card, in the order of the cards.
    std::vector<StoreOfferUses> _uses;

    NodePool<MainWindowOffer> _mainWindowItemsPool;
    std::vector<Handle<MainWindowOffer>> _mainWindowItems;
    /// The placements of the cards on the screen, each once.
    std::vector<AdPlacement> _playingOffers;
    /// Looked at for a running boost when the cards start.
    std::vector<RandomItem<AdPlacement>> _offerWeights;
    /// What the rotation draws from, each as likely.
    std::vector<AdPlacement> _offerTypes;
    Handle<MainWindowOffer> _fastCashOffer;
    NodePool<OneTimeEventOffer> _oneTimeEventItemsPool;
    std::vector<Handle<OneTimeEventOffer>> _oneTimeEventItems;
    bool _rotationArmed = false;
};

} // namespace qa
