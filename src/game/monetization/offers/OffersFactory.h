#pragma once

#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "game/core/ITickableSystem.h"

namespace qa {

class BaseOffer;
class CharactersFactory;
class EndLoadingComponent;
class GameBalanceConfigs;
class GameFlags;
class StoreOffer;
class WindowsSystem;

/// Binds the cards of the store to their rows of the balance.
// PENDING: the offers that pop in on the main screen.
class OffersFactory : public Object, public ITickableSystem {
public:
    void Init();
    /// Keeps the first card, and with it the store's badge, up to date while the store is closed.
    void Tick(float deltaTime) override;

    /// Null for an id without a card, or whose card is of another class.
    StoreOffer* GetOfferById(int id) const;
    /// The cards whose uses are saved.
    std::vector<StoreOffer*> GetSavedOffers() const;
    /// The manager who was bought in the store moves into the director's office.
    void SpawnDirectorCharacter();
    /// At the end of every loading.
    void StartMainWindowOffers();

private:
    void OnLoadedLevel();

    Inject<CharactersFactory> _characters;
    Inject<EndLoadingComponent> _endLoading;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<WindowsSystem> _windows;

    std::vector<Link<BaseOffer>> _storeOffers;
};

} // namespace qa
