#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Inject.h"
#include "platform/store/StoreService.h"

namespace qa {

class AppEventProvider;
class GameBalanceConfigs;
class GameFlags;
class GameSystem;
class LoadingSystem;
class OffersFactory;
class SaveJournal;
class SaveSystem;
struct OfferConfig;
struct TimeOfferConfig;

/// Where a purchase was asked for.
QA_ENUM(InAppPlacement, Shop, MainWindow, TimeOffer, PiggyBank, GrowthFund);

/// Sells the offers that cost money. A purchase is verified, granted, saved and only then confirmed, so it is granted
/// exactly once wherever the game is killed. What a purchase grants is in InAppSystemRewards.cpp.
class InAppSystem : public Object {
public:
    /// Registers a product for every row with a `ShopId`, and starts the store.
    void Init();

    /// `onPurchased` hears of a success only, with true: before an offer's rewards are granted, but after a time
    /// offer's. What it changes is saved together with them. A request is ignored while another is under way or the
    /// store is not ready.
    void Purchase(const OfferConfig& offer, InAppPlacement placement, Delegate<bool> onPurchased);
    void Purchase(const TimeOfferConfig& config, InAppPlacement placement, Delegate<bool> onPurchased);

    bool StoreControllerAvailable() const { return _storeReady; }
    /// Null, and reported to analytics, when the store is not ready or lacks the product.
    const ProductMetadata* GetProductData(const std::string& shopId) const;
    /// The store's own price text or, failing that, the row's `Price`.
    std::string GetPriceText(const OfferConfig& offer) const;
    /// The id of the product in the store.
    static std::string GetOfferId(const std::string& shopId);

    bool IsPurchasingNow() const { return _request.has_value(); }

    /// Grants again what lasts of the non-consumables that the account owns; only until the tutorial is finished.
    void RestorePurchases();
    void RestorePurchasesCheat();

    /// An offer was paid for in an earlier run, so no `onPurchased` is there to hear of it. A system that pays in that
    /// callback pays here too. Raised in play, before the row's rewards are granted.
    Event<const OfferConfig&> OnUnrequestedPurchase;

private:
    struct Request {
        std::string productId;
        /// Null for a time offer.
        const OfferConfig* offer = nullptr;
        Delegate<bool> onPurchased;
    };

    void StartPurchase(Request request);
    void OnInitialized();
    void OnPurchaseCompleted(const Product& product);
    void OnPurchaseFailed(const std::string& productId);
    /// Ends the request under way and hands it over, if it is for that product.
    std::optional<Request> TakeRequest(const std::string& productId);
    void DeliverWaiting();
    void Deliver(const Product& product);
    /// Confirms what the save that has just been written holds.
    void ConfirmSaved();
    void SendEvents(const Product& product, const OfferConfig& offer) const;
    void ReportError(const char* method, const std::string& problem) const;

    /// Whether a row sells that product.
    bool SellsProduct(const std::string& productId) const;
    void Grant(const std::string& productId, const std::optional<Request>& request);
    void GrantOffer(const OfferConfig& offer, const std::optional<Request>& request);
    bool IsHeld(const OfferConfig& offer) const;
    void ClaimRewards(const OfferConfig& offer, bool isResetPurchase);
    void ClaimRewards(const TimeOfferConfig& offer, bool isResetPurchase);
    /// What the account owns; the cheat names each offer in the log.
    void RestoreOwned(bool cheat);

    Inject<AppEventProvider> _eventProvider;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameFlags> _flags;
    Inject<GameSystem> _game;
    Inject<LoadingSystem> _loading;
    Inject<OffersFactory> _offers;
    Inject<SaveJournal> _journal;
    Inject<SaveSystem> _save;
    Inject<StoreService> _store;

    bool _storeReady = false;
    std::optional<Request> _request;
    /// Purchases that arrived while the game was not playing.
    std::vector<Product> _waiting;
    /// Granted, and waiting for a save to hold them before the store is told.
    std::vector<std::string> _toConfirm;
};

} // namespace qa
