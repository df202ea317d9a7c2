/*
 * Translates game events into named reports with key-value parameters, and sends purchase revenue
 * and ad revenue through calls of their own. SendEvent picks the case, a helper fills the shared
 * list _params, and Report sends whatever that list holds at that moment, so filling must come
 * before reporting. Init has to run first, because the service pointer it sets decides whether
 * anything is sent. Arguments are read by position, and each event has its own layout.
 */
#include "game/services/analytics/EventAnalyticsWrapper.h"

#include <array>
#include <charconv>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/object/Log.h"
#include "engine/object/Strings.h"
#include "game/data/ProjectSettings.h"
#include "game/data/types/GameParamType.h"
#include "game/services/analytics/AnalyticsArguments.h"
#include "platform/ads/AdService.h"
#include "platform/analytics/EventAnalyticsService.h"
#include "platform/store/StoreService.h"

namespace qa {

namespace {

/// The argument names `Hard`, by name or by number.
bool NamesHard(const Arguments& parameters, int index) {
    const std::string text = TextOf(parameters, index);
    // Text that parses as a member is settled here; the numeric reading below is tried only for
    // text that doesn't.
    if (const std::optional<GameParamType> type = ParseEnum<GameParamType>(text)) {
        return *type == GameParamType::Hard;
    }
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The check of the end refuses trailing characters, since from_chars alone would read "12x" as
    // 12. Empty text fails with an error and so never counts as hard currency.
    return error == std::errc() && end == text.data() + text.size() && number == static_cast<int>(GameParamType::Hard);
}

// Matches the whole word in any letter case: "INTER" gives Interstitial, while an empty or unknown
// format gives Other.
AdRevenueType AdTypeOf(const std::string& format) {
    const std::string lower = ToLower(format);
    if (lower == "banner") {
        return AdRevenueType::Banner;
    }
    if (lower == "inter") {
        return AdRevenueType::Interstitial;
    }
    return lower == "rewarded" ? AdRevenueType::Rewarded : AdRevenueType::Other;
}

// Used for the debug line in Report; the service itself gets the typed value. Text is returned as
// held and anything else goes through fmt.
std::string TextOf(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                return held;
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

/// A member that must be there.
const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
    // On a const object, at throws for an absent key, where operator[] would be undefined.
    // ReadRevenue relies on that exception to give up on an incomplete receipt.
    return object.at(key);
}

} // namespace

void EventAnalyticsWrapper::Init(const ProjectSettings& settings) {
    // A configuration is the sign that the service has started. The answer is taken once, so a
    // service that starts later stays unused until Init runs again.
    _service = _platformService->Configuration() ? &*_platformService : nullptr;
    // The flag is static: the latest Init sets it for all instances.
    _isDebug = settings.Cheats;
}

void EventAnalyticsWrapper::SendEvent(GameEvents eventType, const Arguments& parameters) {
    _params.clear();
    switch (eventType) {
        case GameEvents::RewardStart:
            // One start gives two reports, availability first and then the start itself, which
            // differ in name and in "result".
            AddAdParams(parameters, "success");
            Report("video_ads_available");
            _params.clear();
            AddAdParams(parameters, "start");
            Report("video_ads_started");
            break;
        case GameEvents::RewardFinish:
            AddAdParams(parameters, "watched");
            Report("video_ads_watch");
            break;
        case GameEvents::RewardErrorLoaded:
            // A failed load shares its event name with a successful start, and a failed display
            // shares one with a watched ad; only "result" tells them apart.
            AddAdParams(parameters, "error_load");
            Report("video_ads_started");
            break;
        case GameEvents::RewardErrorDisplay:
            AddAdParams(parameters, "error_display");
            Report("video_ads_watch");
            break;
        case GameEvents::InAppPurchased:
            _params = {{"inapp_id", LowerTextOf(parameters, 3)},
                       {"currency", TextOf(parameters, 0)},
                       {"price", TextOf(parameters, 1)},
                       {"inapp_type", TextOf(parameters, 4)}};
            Report("payment_succeed");
            // The payment event has gone out by now. Without a Product in argument 8 the purchase
            // still counts there, but no revenue with a receipt follows.
            if (const Argument* purchase = parameters.At(8)) {
                if (const std::optional<Product> product = purchase->As<Product>()) {
                    ProcessPurchaseRevenue(*product);
                }
            }
            break;
        case GameEvents::Install:
            ActivateAgain();
            break;
        case GameEvents::TutorialStep:
            // An argument of "3" becomes "3_step".
            _params = {{"step_name", TextOf(parameters, 2) + "_step"}};
            ReportAndSend("tutorial");
            break;
        case GameEvents::LevelStart:
            AddLevelParams(parameters, 2);
            ReportAndSend("level_start");
            break;
        case GameEvents::LevelFinish:
            // The count sits at index 1 here and at index 2 for LevelStart, because a finished
            // level carries its time at index 2.
            AddLevelParams(parameters, 1);
            // These are appended after AddLevelParams, which replaces the whole list and would
            // wipe them if it ran later.
            _params.push_back({"result", "win"});
            _params.push_back({"time", TextOf(parameters, 2)});
            ReportAndSend("level_finish");
            break;
        case GameEvents::CurrencyGet:
            SendCurrency(parameters, TextOf(parameters, 3));
            break;
        case GameEvents::CurrencySpend:
            // Spending is reported under the same event name as earning, with a minus sign put
            // before the text: 50 becomes "-50". The amount is argument 4 here and argument 3 when
            // earning.
            SendCurrency(parameters, "-" + TextOf(parameters, 4));
            break;
        case GameEvents::TaskAvailable:
        case GameEvents::TaskStart:
        case GameEvents::TaskCompleted:
        case GameEvents::TaskFinished: {
            static constexpr std::array<const char*, 4> Names = {"task_available", "task_start", "task_completed",
                                                                 "task_finish"};
            _params = {{"step_name", TextOf(parameters, 0)}};
            // The distance from TaskAvailable picks the name, so the four members must stay
            // consecutive and in the order of the array: TaskCompleted lies 2 further on and gives
            // "task_completed". A larger distance would make at throw.
            Report(Names.at(static_cast<int>(eventType) - static_cast<int>(GameEvents::TaskAvailable)));
            break;
        }
        case GameEvents::OpenRoom:
            _params = {{"structure_name", TextOf(parameters, 3)},
                       {"structure_number", TextOf(parameters, 2)},
                       {"structure_count", 1},
                       {"structure_count_global", 1},
                       {"create_type", "buy"}};
            Report("structure_create");
            break;
        case GameEvents::RevenuePaidEvent:
            SendAdRevenue(parameters);
            break;
        default:
            break;
    }
}

// Without a service the debug line is skipped as well, so a logged line means that the event was
// handed over.
void EventAnalyticsWrapper::Report(const std::string& name, bool withParams) {
    if (_service == nullptr) {
        return;
    }
    static const AnalyticsParams noParams;
    // Both choices are existing lists, so this binds a reference and copies nothing.
    const AnalyticsParams& params = withParams ? _params : noParams;
    _service->ReportEvent(name, params);
    if (_isDebug) {
        std::string line = "<color=#FFB200>SendEvent</color>: " + name + ":: ";
        for (const AnalyticsParam& param : params) {
            line += fmt::format("[{}:{}], ", param.Key, TextOf(param.Value));
        }
        Log::Info("{}", line);
    }
}

// For progress events: asks the service to send its buffer right after the report instead of
// leaving the event waiting there.
void EventAnalyticsWrapper::ReportAndSend(const std::string& name) {
    Report(name);
    if (_service != nullptr) {
        _service->SendEventsBuffer();
    }
}

void EventAnalyticsWrapper::AddAdParams(const Arguments& parameters, const char* result) {
    // Assigning replaces the list, so nothing from an earlier report carries over.
    _params = {
        {"ad_type", "rewarded"}, {"placement", LowerTextOf(parameters, 0)}, {"result", result}, {"connection", 1}};
}

// For argument 0 of "7" the number is "7" and the name "level7". The caller passes the position of
// the count because it differs between events.
void EventAnalyticsWrapper::AddLevelParams(const Arguments& parameters, int countIndex) {
    _params = {{"level_number", TextOf(parameters, 0)},
               {"level_name", "level" + TextOf(parameters, 0)},
               {"level_count", TextOf(parameters, countIndex)},
               {"level_random", "0"},
               {"level_type", "normal"}};
}

void EventAnalyticsWrapper::SendCurrency(const Arguments& parameters, const std::string& value) {
    // Only hard currency: an ad ticket's spend names "adtickets" and is left out too.
    if (!NamesHard(parameters, 1)) {
        return;
    }
    _params = {{"item_id", LowerTextOf(parameters, 2)}, {"value", value}};
    Report("hard_currency");
}

void EventAnalyticsWrapper::SendAdRevenue(const Arguments& parameters) {
    const std::optional<AdInfo> ad = parameters.Get<AdInfo>(2);
    // Only an absent ad record stops the report; revenue of 0 is still passed on.
    if (_service == nullptr || !ad) {
        return;
    }
    _service->ReportAdRevenue({.Amount = ad->Revenue,
                               .Currency = "USD",
                               .AdType = AdTypeOf(ad->AdFormat),
                               .AdNetwork = ad->NetworkName,
                               .AdUnitName = ad->AdUnitIdentifier});
}

// Activates the service a second time with the configuration it already has, changing a single
// flag. If it was never configured, nothing happens.
void EventAnalyticsWrapper::ActivateAgain() {
    if (_service == nullptr) {
        return;
    }
    if (std::optional<ActivationConfig> config = _service->Configuration()) {
        // The install has just happened, so it is not to be taken for an update.
        config->FirstActivationAsUpdate = false;
        _service->Activate(*config);
    }
}

void EventAnalyticsWrapper::ProcessPurchaseRevenue(const Product& purchase) {
    if (!purchase.HasReceipt()) {
        return;
    }
    try {
        // Parsing throws on malformed JSON, an absent member or a member of the wrong type.
        // Catching it here turns a bad receipt into an error report and lets the purchase carry
        // on.
        ReadRevenue(purchase);
    } catch (const std::exception& failure) {
        SendError(failure, "ProcessPurchaseRevenue");
    }
}

// The receipt is JSON within JSON: the outer object's "Payload" is a string that is parsed again,
// and the inner object holds the "json" and "signature" texts.
void EventAnalyticsWrapper::ReadRevenue(const Product& purchase) {
    const nlohmann::json receipt = nlohmann::json::parse(purchase.Receipt);
    // Looked up for its presence alone: a receipt without "Store" throws here, before any revenue
    // is built.
    Member(receipt, "Store");
    const nlohmann::json payload = nlohmann::json::parse(Member(receipt, "Payload").get<std::string>());
    PurchaseRevenue revenue{.Price = purchase.Metadata.LocalizedPrice, .Currency = purchase.Metadata.IsoCurrencyCode};
    revenue.ProductId = purchase.Definition.Id;
    // Kept as the exact text and not parsed further, since a signature matches only the characters
    // that were signed.
    revenue.Receipt.Data = Member(payload, "json").get<std::string>();
    revenue.Receipt.Signature = Member(payload, "signature").get<std::string>();
    // What the receipt says is the player's: the log only tells that it was read.
    Log::Info("Purchase revenue: transaction id '{}', receipt of {} characters", revenue.Receipt.TransactionId,
              revenue.Receipt.Data.size());
    if (_service == nullptr) {
        return;
    }
    _service->ReportRevenue(revenue);
    // Sent without parameters, because _params still holds the members of "payment_succeed" when
    // the call comes from SendEvent.
    Report("SEND_REVENUE", false);
}

void EventAnalyticsWrapper::SendError(const std::exception& failure, const std::string& msg) {
    if (_service != nullptr) {
        _service->ReportError(failure.what(), msg);
    }
}

} // namespace qa
