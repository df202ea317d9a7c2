/*
 * Takes a purchase from the request to the store's confirmation. StartPurchase keeps the one
 * request under way, and the store's answer reaches Deliver either directly or, when the game is
 * paused or still loading, through the waiting list. Deliver checks the receipt, notes the
 * transaction in the journal, grants the rewards and asks for a save; the Saved event then leads
 * to ConfirmSaved, which tells the store. Purchases that nobody asked for in this run take the
 * same path without a request. RestoreOwned stands apart: it claims owned products again without
 * the journal or a confirmation.
 */
#include "game/monetization/purchases/InAppSystem.h"

#include <algorithm>
#include <utility>

#include "engine/object/Arguments.h"
#include "engine/object/Log.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/loading/LoadingSystem.h"
#include "game/core/state/GameSystem.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/save/SaveJournal.h"
#include "game/save/SaveSystem.h"
#include "platform/Files.h"

namespace qa {

namespace {

/// The application identifier and a point, which the store's product ids begin with.
constexpr std::string_view ProductPrefix = "com.quietacres.game.";

} // namespace

// An empty `shopId` gives the bare prefix, under which Init registers no product, so most callers
// test for an empty ShopId first.
std::string InAppSystem::GetOfferId(const std::string& shopId) {
    std::string id;
    id.reserve(ProductPrefix.size() + shopId.size());
    id.append(ProductPrefix).append(shopId);
    return id;
}

void InAppSystem::Init() {
    std::vector<ProductDefinition> products;
    for (const OfferConfig& offer : _balance->DefaultBalance().Offers) {
        if (!offer.ShopId.empty()) {
            products.push_back(
                {GetOfferId(offer.ShopId), offer.NonConsumable ? ProductType::NonConsumable : ProductType::Consumable});
        }
    }
    for (const TimeOfferConfig& offer : _balance->DefaultBalance().TimeOfferConfig) {
        if (!offer.ShopId.empty()) {
            products.push_back({GetOfferId(offer.ShopId), ProductType::NonConsumable});
        }
    }
    _store->Initialized += {this, &InAppSystem::OnInitialized};
    _store->InitializeFailed += {this, [](InitializationFailureReason reason) {
                                     Log::Warning("(0005) InApp initialization failed: {}", EnumName(reason));
                                 }};
    _store->PurchaseCompleted += {this, &InAppSystem::OnPurchaseCompleted};
    _store->PurchaseFailed += {this, [this](const std::string& productId, PurchaseFailureReason reason) {
                                   Log::Info("OnPurchaseFailed {} {}", productId, EnumName(reason));
                                   OnPurchaseFailed(productId);
                               }};
    _save->Saved += {this, &InAppSystem::ConfirmSaved};
    _loading->OnLoadedGame += {this, &InAppSystem::DeliverWaiting};
    _loading->OnResumeGame += {this, &InAppSystem::DeliverWaiting};
    // Comes last, so that no answer from the store can arrive before its handler is attached.
    _store->Initialize(products);
}

void InAppSystem::OnInitialized() {
    // Until this is set, purchases and restores are ignored and prices come from the balance rows.
    _storeReady = true;
    _store->RestoreTransactions();
}

// An offer without a ShopId is dropped silently, and `onPurchased` is not called. The request
// keeps the address of `offer`, so the row must outlive the store's answer.
void InAppSystem::Purchase(const OfferConfig& offer, InAppPlacement /*placement*/, Delegate<bool> onPurchased) {
    if (offer.ShopId.empty()) {
        return;
    }
    StartPurchase({GetOfferId(offer.ShopId), &offer, std::move(onPurchased)});
}

void InAppSystem::Purchase(const TimeOfferConfig& config, InAppPlacement /*placement*/, Delegate<bool> onPurchased) {
    if (config.ShopId.empty()) {
        return;
    }
    // The null offer also means that Deliver sends no purchase event for a time offer.
    StartPurchase({GetOfferId(config.ShopId), nullptr, std::move(onPurchased)});
}

void InAppSystem::StartPurchase(Request request) {
    // One at a time: an answer must go to the one who asked for it.
    if (_request || !_storeReady) {
        return;
    }
    // Copied before the move empties the request. The request is stored before the store is
    // called, since an answer may come within that call and must find it; the copy stays valid
    // even if that answer clears the request.
    const std::string productId = request.productId;
    _request = std::move(request);
    _store->InitiatePurchase(productId);
}

// A product that does not match leaves the request alone: if an old purchase of B arrives while A
// is under way, B is handled as unrequested and A still waits for its answer.
std::optional<InAppSystem::Request> InAppSystem::TakeRequest(const std::string& productId) {
    if (!_request || _request->productId != productId) {
        return std::nullopt;
    }
    return std::exchange(_request, std::nullopt);
}

void InAppSystem::OnPurchaseFailed(const std::string& productId) {
    // The buyer hears nothing; the card stays as it was.
    TakeRequest(productId);
}

void InAppSystem::OnPurchaseCompleted(const Product& product) {
    if (_game->GamePaused() || !_loading->IsEndLoadGame()) {
        // The request stays in place meanwhile, so IsPurchasingNow remains true and the late
        // delivery still finds its callback.
        _waiting.push_back(product);
        return;
    }
    Deliver(product);
}

void InAppSystem::DeliverWaiting() {
    // The list is emptied before the loop, so a purchase that joins it during a delivery does not
    // disturb the iteration and waits for the next call.
    for (const Product& product : std::exchange(_waiting, {})) {
        Deliver(product);
    }
}

void InAppSystem::Deliver(const Product& product) {
    // Taken before the checks, so that every way out of here leaves room for the next purchase,
    // even one started from the callback.
    std::optional<Request> request = TakeRequest(product.Definition.Id);
    if (!_store->VerifyReceipt(product)) {
        Log::Warning("The store's receipt for {} does not hold: nothing is granted", product.Definition.Id);
        ReportError("Deliver", "invalid receipt " + product.Definition.Id);
        return;
    }
    if (_journal->Has(product.TransactionId)) {
        // Granted and saved in an earlier run, which ended before the store was told.
        _store->ConfirmPendingPurchase(product.TransactionId);
        return;
    }
    // A product without a row is neither noted nor confirmed, so the journal does not count it as
    // granted.
    if (!SellsProduct(product.Definition.Id)) {
        ReportError("Deliver", "no offer for " + product.Definition.Id);
        return;
    }
    // Noted first: a buyer may save as it pays, and that save must know the purchase as granted.
    _journal->Note(product.TransactionId);
    Grant(product.Definition.Id, request);
    // Queued only after Grant returns. A save made during Grant also leads to ConfirmSaved, which
    // would otherwise tell the store before the remaining rewards were given.
    _toConfirm.push_back(product.TransactionId);
    if (request && request->offer != nullptr) {
        SendEvents(product, *request->offer);
    }
    // The store is told once a save holds the rewards: now, or after the tutorial lets the game save again.
    _save->SaveAll();
}

void InAppSystem::ConfirmSaved() {
    // Most saves carry no purchase, and this spares them the flush.
    if (_toConfirm.empty()) {
        return;
    }
    // Told before the save is on the disk, the store would never deliver a purchase that a crash then lost.
    Resolve<Files>().Flush();
    // If the game ends before this loop does, the store can deliver the purchase again; Deliver
    // then finds it in the journal and confirms it without a second grant.
    for (const std::string& transactionId : std::exchange(_toConfirm, {})) {
        _store->ConfirmPendingPurchase(transactionId);
    }
}

// Must match rows just as Grant does. If this said yes where Grant finds no row, the purchase
// would be noted and confirmed with nothing given.
bool InAppSystem::SellsProduct(const std::string& productId) const {
    const BalanceConfig& balance = _balance->DefaultBalance();
    const auto sells = [&productId](const auto& row) {
        return !row.ShopId.empty() && GetOfferId(row.ShopId) == productId;
    };
    return std::ranges::any_of(balance.Offers, sells) || std::ranges::any_of(balance.TimeOfferConfig, sells);
}

// The first matching row wins and offers come before time offers, so one product never pays for
// two rows.
void InAppSystem::Grant(const std::string& productId, const std::optional<Request>& request) {
    const BalanceConfig& balance = _balance->DefaultBalance();
    for (const OfferConfig& offer : balance.Offers) {
        if (!offer.ShopId.empty() && GetOfferId(offer.ShopId) == productId) {
            GrantOffer(offer, request);
            return;
        }
    }
    for (const TimeOfferConfig& offer : balance.TimeOfferConfig) {
        if (!offer.ShopId.empty() && GetOfferId(offer.ShopId) == productId) {
            ClaimRewards(offer, false);
            if (request) {
                request->onPurchased(true);
            }
            return;
        }
    }
}

void InAppSystem::GrantOffer(const OfferConfig& offer, const std::optional<Request>& request) {
    if (request) {
        request->onPurchased(true);
    } else {
        // The store may bring back a lasting purchase that the player already has, for example
        // after RestoreTransactions. Nothing is granted then, but Deliver still notes and confirms
        // the transaction.
        if (offer.NonConsumable && IsHeld(offer)) {
            return;
        }
        OnUnrequestedPurchase(offer);
    }
    ClaimRewards(offer, false);
}

bool InAppSystem::IsHeld(const OfferConfig& offer) const {
    // `all_of` is true for an empty list, which would make an offer without rewards count as held.
    if (offer.Rewards.empty()) {
        return false;
    }
    return std::ranges::all_of(offer.Rewards, [this](const Reward& reward) {
        switch (reward.Type) {
            case GameParamType::NoAds:
                return _flags->Has(GameFlag::AllAdsRemoved);
            case GameParamType::ManagerIsBought:
                return _flags->Has(GameFlag::ManagerIsBought);
            case GameParamType::MarketerIsBought:
                return _flags->Has(GameFlag::MarketerIsBought);
            case GameParamType::StarterPackIsBought:
                return _flags->Has(GameFlag::StarterPackIsBought);
            case GameParamType::GrowthFundOpen:
                return _flags->Has(GameFlag::GrowthFundOpen);
            default:
                // A reward that no flag records cannot be shown to be held, so an offer of no ads
                // plus gems is granted in full.
                return false;
        }
    });
}

void InAppSystem::SendEvents(const Product& product, const OfferConfig& offer) const {
    // The receipt is for the attribution service to check, and no log may hold it.
    _eventProvider->TriggerEvent(
        AppEventType::Analytics, GameEvents::InAppPurchased,
        {product.Metadata.IsoCurrencyCode, product.Metadata.LocalizedPrice, product.Definition.Id, offer.SKU,
         offer.SkuGroup, product.TransactionId, product.Receipt, 0, Argument::Record(product)});
}

const ProductMetadata* InAppSystem::GetProductData(const std::string& shopId) const {
    if (!_storeReady) {
        ReportError("GetProductData", "_storeController == null " + shopId);
        return nullptr;
    }
    const Product* product = _store->FindProduct(GetOfferId(shopId));
    if (product == nullptr) {
        ReportError("GetProductData", "product == null " + GetOfferId(shopId));
        return nullptr;
    }
    return &product->Metadata;
}

std::string InAppSystem::GetPriceText(const OfferConfig& offer) const {
    // The row's own price stands in while the store cannot say, so that a card never shows an empty button.
    if (_storeReady && _store->FindProduct(GetOfferId(offer.ShopId)) != nullptr) {
        return GetProductData(offer.ShopId)->LocalizedPriceString;
    }
    return std::to_string(offer.Price);
}

void InAppSystem::ReportError(const char* method, const std::string& problem) const {
    _eventProvider->ReportError("InAppSystem", method, problem);
}

void InAppSystem::RestorePurchases() {
    if (_storeReady && !_flags->Has(GameFlag::TutorialFinished)) {
        RestoreOwned(false);
    }
}

void InAppSystem::RestorePurchasesCheat() {
    Log::Info("RestorePurchasesCheat start: {}", _storeReady);
    if (_storeReady) {
        RestoreOwned(true);
    }
}

// Claims every owned non-consumable whose receipt verifies, passing true for `isResetPurchase`,
// and saves once at the end. Time offers have no type to test, as Init registers all of them as
// non-consumable.
void InAppSystem::RestoreOwned(bool cheat) {
    const BalanceConfig& balance = _balance->DefaultBalance();
    for (const OfferConfig& offer : balance.Offers) {
        // A ShopIdFull is used as it stands, without the prefix.
        const std::string id = offer.ShopIdFull.empty() ? GetOfferId(offer.ShopId) : offer.ShopIdFull;
        const Product* product = offer.NonConsumable ? _store->FindProduct(id) : nullptr;
        if (product != nullptr && product->HasReceipt() && _store->VerifyReceipt(*product)) {
            if (cheat) {
                Log::Info("RestorePurchasesCheat Offer: {}", offer.Id);
            }
            ClaimRewards(offer, true);
        }
    }
    for (const TimeOfferConfig& offer : balance.TimeOfferConfig) {
        Log::Info("TimeOfferResetPurchase start Id: {}", offer.ShopId);
        const Product* product = offer.ShopId.empty() ? nullptr : _store->FindProduct(GetOfferId(offer.ShopId));
        Log::Info("TimeOfferResetPurchase is Have product {}", product != nullptr);
        if (product != nullptr) {
            Log::Info("TimeOfferResetPurchase hasReceipt {}", product->HasReceipt());
        }
        if (product != nullptr && product->HasReceipt() && _store->VerifyReceipt(*product)) {
            ClaimRewards(offer, true);
        }
    }
    _save->SaveAll();
}

} // namespace qa
