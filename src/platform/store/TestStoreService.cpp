/*
 * Plays an app store on the local machine. `Initialize` builds this start's products from the
 * catalogue of the screens, and `Step` then drives everything that takes time: becoming ready,
 * delivering unconfirmed purchases again, and answering the dialog. A paid purchase goes into
 * `_pending` and stays there until it is confirmed, when a non-consumable moves on to `_owned`.
 * Both lists are saved with the behaviour and the next transaction number, while `_run` holds only
 * what belongs to the current start.
 */
#include "platform/store/TestStoreService.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/object/Log.h"
#include "engine/object/Numbers.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Templates.h"
#include "platform/Files.h"
#include "platform/store/TestStoreScreens.h"

namespace qa {

namespace {

constexpr const char* StateFile = "test-store";
/// Far from where counting on would overflow.
constexpr std::int64_t LastTransaction = std::int64_t{1} << 62;

/// The number of the next transaction, which the file may hold in any form of number. Throws for another kind.
std::int64_t NextTransactionIn(const nlohmann::json& state) {
    const auto next = state.find("next");
    if (next == state.end()) {
        return 1;
    }
    // This test must come first, because `is_number_integer` is true for unsigned values too.
    // 18446744073709551615 is held down to 2^62 here; read as a signed number it would be -1 and
    // end up as 1.
    if (next->is_number_unsigned()) {
        return static_cast<std::int64_t>(std::clamp<std::uint64_t>(next->get<std::uint64_t>(), 1, LastTransaction));
    }
    if (next->is_number_integer()) {
        return std::clamp(next->get<std::int64_t>(), std::int64_t{1}, LastTransaction);
    }
    // A number such as 2.0 gives 2. Text or null makes `get` throw, which `Load` answers by
    // starting afresh.
    return ToInt64(std::clamp(next->get<double>(), 1.0, static_cast<double>(LastTransaction)));
}

/// Not a secret: it only tells a receipt of this store from a made-up one.
std::string Signature(std::string_view productId, std::string_view transactionId) {
    std::uint64_t hash = 14695981039346656037ULL;
    // The separator keeps the two ids apart: without it, "ab" with "c" would give the same hash as
    // "a" with "bc".
    for (const std::string_view part : {productId, std::string_view("|"), transactionId}) {
        for (const char c : part) {
            // The cast keeps bytes above 127 from turning negative and flipping the upper bits.
            // The product wraps at 64 bits, as unsigned arithmetic does.
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
    }
    // Sixteen hexadecimal digits and the closing zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string PriceText(std::string_view currency, double price) {
    char text[32];
    // Two decimals at all times, so 1.5 becomes "1.50" after the currency.
    std::snprintf(text, sizeof text, "%.2f", price);
    return std::string(currency) + text;
}

} // namespace

TestStoreService::TestStoreService(Files& files) : _files(files) {
    Load();
}

void TestStoreService::Load() {
    const nlohmann::json state = nlohmann::json::parse(_files.Read(StateFile).text, nullptr, false);
    // Text that does not parse gives a discarded value, which is no object either, so the members
    // keep their initial values.
    if (!state.is_object()) {
        return;
    }
    // The file is the game's own, but one damaged by hand must not keep the game from starting.
    try {
        // An unknown behaviour name falls back to `Normal` without giving up the rest of the file.
        _behaviour = ParseEnum<TestStoreBehaviour>(state.value("behaviour", "")).value_or(TestStoreBehaviour::Normal);
        _nextTransaction = NextTransactionIn(state);
        const auto read = [&](const char* key, std::vector<Transaction>& into) {
            for (const nlohmann::json& item : state.value(key, nlohmann::json::array())) {
                into.push_back({item.value("product", ""), item.value("transaction", ""), item.value("receipt", "")});
            }
        };
        read("pending", _pending);
        read("owned", _owned);
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("{} holds a value of the wrong kind, so the store starts afresh: {}", StateFile, error.what());
        // The lists may be partly filled when the error comes, so all four members are reset
        // together.
        _behaviour = TestStoreBehaviour::Normal;
        _nextTransaction = 1;
        _pending.clear();
        _owned.clear();
    }
}

// Writes the whole state, so it has to be called after each change to the behaviour or the two
// lists.
void TestStoreService::Store() const {
    nlohmann::json state = {{"behaviour", EnumName(_behaviour)}, {"next", _nextTransaction}};
    const auto write = [&](const char* key, const std::vector<Transaction>& from) {
        nlohmann::json& list = state[key] = nlohmann::json::array();
        for (const Transaction& item : from) {
            list.push_back(
                {{"product", item.productId}, {"transaction", item.transactionId}, {"receipt", item.receipt}});
        }
    };
    write("pending", _pending);
    write("owned", _owned);
    _files.Write(StateFile, state.dump(1));
}

void TestStoreService::SetBehaviour(TestStoreBehaviour behaviour) {
    _behaviour = behaviour;
    Store();
}

std::vector<std::string> TestStoreService::PendingTransactions() const {
    std::vector<std::string> ids;
    for (const Transaction& item : _pending) {
        ids.push_back(item.transactionId);
    }
    return ids;
}

// In steps, as `Step` counts them. 0 means the next step, not at once.
int TestStoreService::Delay() const {
    return _behaviour == TestStoreBehaviour::Late ? LateSeconds * FrameClock::StepsPerSecond : 0;
}

void TestStoreService::Initialize(const std::vector<ProductDefinition>& products) {
    _screens = Resolve<Templates>().Instantiate("TestStore").Get<TestStoreScreens>();
    _screens->Stepped += {this, &TestStoreService::Step};
    _screens->Chosen += {this, &TestStoreService::OnChosen};
    // Clears what an earlier start left: its products, its readiness and a purchase still under
    // way.
    _run = {};
    for (const ProductDefinition& definition : products) {
        const auto& catalogue = _screens->Catalogue();
        const auto listing = std::ranges::find(catalogue, definition.Id, &TestStoreScreens::Listing::id);
        if (listing == catalogue.end()) {
            Log::Warning("The test store sells no {}", definition.Id);
            // A product left out here makes `FindProduct` return null and `InitiatePurchase` fail.
            continue;
        }
        Product& product = _run.products[definition.Id];
        product.Definition = definition;
        product.Metadata.LocalizedPriceString = PriceText(_screens->Currency(), listing->price);
        product.Metadata.LocalizedTitle = listing->title;
        product.Metadata.IsoCurrencyCode = "EUR";
        product.Metadata.LocalizedPrice = listing->price;
        // Gives a product that is already owned or still pending its receipt before the game hears
        // that the store is ready.
        Refresh(product);
    }
    // -1 never counts down in `Step`, so the store stays unready.
    _run.stepsToStart = _behaviour == TestStoreBehaviour::NeverReady ? -1 : Delay();
}

void TestStoreService::Refresh(Product& product) const {
    product.TransactionId.clear();
    product.Receipt.clear();
    // A later match overwrites an earlier one, so a pending purchase wins over an owned one, and
    // the newest pending one over those before it. With no match both texts stay empty.
    for (const std::vector<Transaction>* list : {&_owned, &_pending}) {
        for (const Transaction& item : *list) {
            if (item.productId == product.Definition.Id) {
                product.TransactionId = item.transactionId;
                product.Receipt = item.receipt;
            }
        }
    }
}

const Product* TestStoreService::FindProduct(std::string_view id) const {
    const auto found = _run.products.find(id);
    return found == _run.products.end() ? nullptr : &found->second;
}

void TestStoreService::Step() {
    // The count is compared before it is lowered: 0 passes and leaves -1, so this block runs once
    // per start.
    if (_run.stepsToStart >= 0 && _run.stepsToStart-- == 0) {
        // Set before the event, so that a listener may start a purchase from within it. The loop
        // below walks a copy of `_pending`, because a listener that confirms a purchase erases it
        // from the real list.
        _run.ready = true;
        Initialized();
        // What was paid for and never confirmed comes again.
        for (const Transaction& item : std::vector(_pending)) {
            // A purchase of a product that this start did not register is not delivered, but stays
            // pending for a later one.
            if (auto product = _run.products.find(item.productId); product != _run.products.end()) {
                product->second.TransactionId = item.transactionId;
                product->second.Receipt = item.receipt;
                PurchaseCompleted(product->second);
            }
        }
    }
    // The count is lowered only once the player has chosen, so the dialog can stay open for as
    // long as it likes. With no delay the answer comes at the first step after the choice.
    if (_run.chosen && _run.stepsToAnswer-- <= 0) {
        Answer();
    }
}

void TestStoreService::InitiatePurchase(const std::string& id) {
    const auto found = _run.products.find(id);
    // `buying` is filled from here until `Answer`, so a second purchase in that time is refused
    // instead of replacing the first.
    if (!_run.ready || found == _run.products.end() || !_run.buying.empty()) {
        PurchaseFailed(id, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    _run.buying = id;
    _screens->ShowDialog(found->second.Metadata.LocalizedTitle, found->second.Metadata.LocalizedPriceString);
}

void TestStoreService::OnChosen(bool buy) {
    // Only noted here; the result is raised from `Step`, even when there is no delay.
    _run.chosen = true;
    _run.bought = buy;
    _run.stepsToAnswer = Delay();
}

void TestStoreService::Answer() {
    // Emptied before an event is raised, so a listener may start the next purchase at once.
    const std::string id = std::exchange(_run.buying, "");
    _run.chosen = false;
    if (!_run.bought) {
        PurchaseFailed(id, PurchaseFailureReason::UserCancelled);
        return;
    }
    // Checked after the player's own choice, so cancelling is reported as `UserCancelled` even
    // when payments are declined.
    if (_behaviour == TestStoreBehaviour::Declines) {
        PurchaseFailed(id, PurchaseFailureReason::PaymentDeclined);
        return;
    }
    _pending.push_back(MakeTransaction(id));
    // Saved before the game is told, so that a purchase is delivered again if the game stops while
    // handling it.
    Store();
    Product& product = _run.products[id];
    product.TransactionId = _pending.back().transactionId;
    product.Receipt = _pending.back().receipt;
    PurchaseCompleted(product);
}

TestStoreService::Transaction TestStoreService::MakeTransaction(const std::string& productId) {
    // The raised number reaches the file with the `Store` call in `Answer`, so the next launch
    // does not hand out the same id.
    const std::string transactionId = "TEST-" + std::to_string(_nextTransaction++);
    const nlohmann::json payload = {
        {"json", nlohmann::json({{"productId", productId}, {"orderId", transactionId}}).dump()},
        {"signature", Signature(productId, transactionId)}};
    // JSON within JSON: the payload is stored as text, and its "json" entry is text once more, so
    // a reader has to parse at each level.
    const nlohmann::json receipt = {
        {"Store", StoreName}, {"TransactionID", transactionId}, {"Payload", payload.dump()}};
    return {productId, transactionId, receipt.dump()};
}

bool TestStoreService::VerifyReceipt(const Product& product) const {
    const nlohmann::json receipt = nlohmann::json::parse(product.Receipt, nullptr, false);
    // An empty or broken receipt parses to a discarded value and is refused here.
    if (!receipt.is_object() || receipt.value("Store", "") != StoreName ||
        receipt.value("TransactionID", "") != product.TransactionId) {
        return false;
    }
    const nlohmann::json payload = nlohmann::json::parse(receipt.value("Payload", ""), nullptr, false);
    // The signature is worked out again from the product and transaction at hand, so a receipt
    // copied to a product with another id does not match.
    return payload.is_object() &&
           payload.value("signature", "") == Signature(product.Definition.Id, product.TransactionId);
}

void TestStoreService::ConfirmPendingPurchase(const std::string& transactionId) {
    const auto found = std::ranges::find(_pending, transactionId, &Transaction::transactionId);
    // A purchase that was already confirmed is no longer in the list, so a second call ends here.
    // `LosesConfirmations` ends here too and leaves it pending, to be delivered at the next start.
    if (found == _pending.end() || _behaviour == TestStoreBehaviour::LosesConfirmations) {
        return;
    }
    // Copied, because erasing destroys the entry that `found` points to.
    const Transaction done = *found;
    _pending.erase(found);
    auto product = _run.products.find(done.productId);
    if (product != _run.products.end() && product->second.Definition.Type == ProductType::NonConsumable) {
        _owned.push_back(done);
    }
    Store();
    if (product != _run.products.end()) {
        // A non-consumable finds its receipt again in `_owned`; a consumable loses it unless
        // another purchase of it is still pending.
        Refresh(product->second);
    }
}

} // namespace qa
