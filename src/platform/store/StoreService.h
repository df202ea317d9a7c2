#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Enum.h"
#include "engine/object/Event.h"

namespace qa {

QA_ENUM(ProductType, Consumable, NonConsumable);
QA_ENUM(InitializationFailureReason, PurchasingUnavailable);
/// A `Deferred` payment may still go through, and is then delivered like any other.
QA_ENUM(PurchaseFailureReason, ProductUnavailable, UserCancelled, PaymentDeclined, Deferred);

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

/// A product as the store lists it for this player.
struct ProductMetadata {
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
};

/// A product, with the purchase of it that is being delivered or, for a non-consumable, that the player owns.
struct Product {
    ProductDefinition Definition;
    ProductMetadata Metadata;
    std::string TransactionId;
    /// JSON: "Store", "TransactionID" and "Payload", a JSON text of its own with "json" and "signature".
    std::string Receipt;

    bool HasReceipt() const { return !Receipt.empty(); }
};

/// The device's app store. Its events are raised on the main thread.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// Comes before any other call of a game. `Initialized` or `InitializeFailed` follows at once, later or never.
    virtual void Initialize(const std::vector<ProductDefinition>& products) = 0;
    /// Null for a product that the game did not register or the store does not sell.
    virtual const Product* FindProduct(std::string_view id) const = 0;

    /// Answered once, by `PurchaseCompleted` or `PurchaseFailed`.
    virtual void InitiatePurchase(const std::string& id) = 0;
    /// Whether the store issued this receipt, for this product and transaction.
    virtual bool VerifyReceipt(const Product& product) const = 0;
    /// Until this is called, a purchase is delivered again at every start. Calling it twice does no harm.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    /// Gives the non-consumables that the player's account owns their receipts.
    virtual void RestoreTransactions() = 0;

    Event<> Initialized;
    Event<InitializationFailureReason> InitializeFailed;
    Event<const Product&> PurchaseCompleted;
    /// With the product's id.
    Event<const std::string&, PurchaseFailureReason> PurchaseFailed;
};

} // namespace qa
