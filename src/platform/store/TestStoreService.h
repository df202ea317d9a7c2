#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "platform/store/StoreService.h"
#include "platform/store/TestStoreBehaviour.h"

namespace qa {

class Files;
class TestStoreScreens;

/// The local stand-in for the app store. It asks before each purchase in a dialog of its own, charges nothing and
/// never touches the network. Its receipts are kept in the data folder: a purchase that the game has not confirmed is
/// delivered again at the next start, and what was bought once stays owned.
class TestStoreService : public Object, public StoreService {
public:
    /// How long an answer takes when it is `Late`.
    static constexpr int LateSeconds = 4;
    static constexpr const char* StoreName = "TestStore";

    explicit TestStoreService(Files& files);

    TestStoreBehaviour Behaviour() const { return _behaviour; }
    /// Kept in the data folder, so that it holds for the next launch too.
    void SetBehaviour(TestStoreBehaviour behaviour);
    /// The purchases made and not yet confirmed.
    std::vector<std::string> PendingTransactions() const;

    void Initialize(const std::vector<ProductDefinition>& products) override;
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const std::string& id) override;
    bool VerifyReceipt(const Product& product) const override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void RestoreTransactions() override {}

private:
    /// A purchase as the store remembers it.
    struct Transaction {
        std::string productId;
        std::string transactionId;
        std::string receipt;
    };

    /// What lasts for one game.
    struct Run {
        std::map<std::string, Product, std::less<>> products;
        bool ready = false;
        int stepsToStart = -1;
        std::string buying;
        bool chosen = false;
        bool bought = false;
        int stepsToAnswer = 0;
    };

    void Load();
    void Store() const;
    void Step();
    int Delay() const;
    void OnChosen(bool buy);
    void Answer();
    Transaction MakeTransaction(const std::string& productId);
    void Refresh(Product& product) const;

    Files& _files;
    TestStoreBehaviour _behaviour = TestStoreBehaviour::Normal;
    std::vector<Transaction> _pending;
    std::vector<Transaction> _owned;
    std::int64_t _nextTransaction = 1;
    Handle<TestStoreScreens> _screens;
    Run _run;
};

} // namespace qa
