/*
 * Plays purchases, ads and currency changes and checks which lines the attribution, event and
 * remote config services write to their logs. A test begins the game, calls Mark to remember the
 * last sequence number, acts, and then reads back the newer lines as plain texts. The three logs
 * share one numbering, which is how their lines are merged into the order of sending. Start-up
 * lines come before the mark unless a service starts late.
 */
#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "game/core/CoreTest.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/monetization/ads/AdSystem.h"
#include "game/monetization/purchases/InAppSystem.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "platform/store/StoreService.h"

namespace qa {

namespace {

using enum GameParamType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// JSON in three layers: the receipt's Payload is a string of JSON, and the json field inside that
// is a string of JSON again, hence the growing backslashes. The purchase test searches all files
// for the orderId key and the signature, so both must stay distinctive.
constexpr const char* Receipt =
    R"({"Store":"TestStore","TransactionID":"T-1","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"T-1\\\"}\",\"signature\":\"c2ln\"}"})";

/// The game on the real stand-ins of the three services, read back from their logs in the data folder.
class AnalyticsServicesTest : public CoreTest {
protected:
    /// What the three services logged after `Mark`, in the order it was told, as "service what {fields}".
    std::vector<std::string> Logged() {
        // The number is kept beside the finished text because it is removed from the JSON but
        // still needed for sorting.
        struct Entry {
            long long seq;
            std::string text;
        };
        std::vector<Entry> entries;
        const auto read = [&](const char* service, JsonLinesLog& log) {
            for (const std::string& line : log.Lines()) {
                // The ordered type keeps the fields as they were logged. Plain json would sort
                // them by name, and the expected texts would no longer match.
                nlohmann::ordered_json json = nlohmann::ordered_json::parse(line);
                const long long seq = json["seq"];
                // The marked line itself is old too, hence the equal sign.
                if (seq <= _mark) {
                    continue;
                }
                // The number differs from run to run, so it may not appear in the compared text.
                json.erase("seq");
                // A line with a name goes by that name and loses its kind; any other goes by its
                // kind. A named line video_ads_watch from the event service thus reads "events
                // video_ads_watch {...}".
                std::string what = json["kind"];
                json.erase("kind");
                if (json.contains("name")) {
                    what = json["name"];
                    json.erase("name");
                }
                if (json.contains("params")) {
                    // Lifts the parameters to the top level; other fields beside them are left out
                    // of the text. The copy is complete before the object that held them is
                    // overwritten.
                    json = nlohmann::ordered_json(json["params"]);
                }
                entries.push_back({seq, fmt::format("{} {} {}", service, what, json.dump())});
            }
        };
        read("attribution", GetPlatform().GetAttribution().Log());
        read("events", GetPlatform().GetEventAnalytics().Log());
        read("remote", GetPlatform().GetRemoteConfig().Log());
        // The logs were read one after another, so their entries are still grouped by service
        // here.
        std::ranges::sort(entries, {}, &Entry::seq);
        std::vector<std::string> texts;
        for (Entry& entry : entries) {
            texts.push_back(std::move(entry.text));
        }
        return texts;
    }

    /// From now on.
    void Mark() {
        // Below any number in use, so with three empty logs everything that follows counts as new.
        _mark = -1;
        for (JsonLinesLog* log : {&GetPlatform().GetAttribution().Log(), &GetPlatform().GetEventAnalytics().Log(),
                                  &GetPlatform().GetRemoteConfig().Log()}) {
            if (!log->Lines().empty()) {
                // Within a log the last line has the highest number, so no other needs parsing. If
                // the logs end at 4, 9 and 7, the mark is 9 and Logged starts with 10.
                _mark = std::max<long long>(_mark, nlohmann::json::parse(log->Lines().back())["seq"]);
            }
        }
    }

    /// Those of one service, leaving out the start-up lines.
    std::vector<std::string> LoggedBy(std::string_view service) {
        // The service is a plain prefix of the line, so a caller can narrow it further, as with
        // "events video_ads". The spaces around the start-up words keep video_ads_started and
        // "result":"start" from being left out.
        std::vector<std::string> lines;
        for (std::string& line : Logged()) {
            if (line.starts_with(service) && line.find(" activate ") == std::string::npos &&
                line.find(" start ") == std::string::npos) {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }

    void Send(GameEvents event, const Arguments& arguments) { Resolve<AnalyticsSystem>().SendEvent(event, arguments); }

    // Everything but the receipt is fixed, so the tests can vary the receipt alone and expect 4.99
    // EUR throughout.
    static Product Purchase(std::string receipt) {
        return {.Definition = {"com.quietacres.game.hard1"},
                .Metadata = {.LocalizedPriceString = "4,99 €", .IsoCurrencyCode = "EUR", .LocalizedPrice = 4.99},
                .TransactionId = "T-1",
                .Receipt = std::move(receipt)};
    }

    void SendPurchase(const Product& product) {
        // Arguments go by position. HARD_PACK_1 comes out in lower case as inapp_id, "Hard" keeps
        // its case as inapp_type, and the revenue line takes its productId from the product's
        // definition.
        Send(GameEvents::InAppPurchased,
             {product.Metadata.IsoCurrencyCode, product.Metadata.LocalizedPrice, product.Definition.Id, "HARD_PACK_1",
              "Hard", product.TransactionId, product.Receipt, 0, Argument::Record(product)});
    }

    // The currency is not among the fields set here; the expected lines give it as USD.
    static AdInfo Ad(double revenue, std::string format = "REWARDED") {
        return {.AdUnitIdentifier = "unit-1",
                .AdFormat = std::move(format),
                .NetworkName = "Net",
                .Placement = "VideoBoost",
                .Revenue = revenue};
    }

    // At -1 Logged returns all lines, also those of the start-up.
    long long _mark = -1;
};

TEST_F(AnalyticsServicesTest, AWatchedVideoBoostAdIsReportedWithExactlyItsFourFields) {
    Begin();
    Mark();
    Resolve<AdSystem>().ShowReward(AdPlacement::VideoBoost, SpendCurrencyPlace::AdOffer, {&_owner, [](bool) {}});
    // The ad ends when its Collect button is tapped, so the script waits for the button to appear.
    RunScript("wait-for TestAd/Controls/Footer/Collect\ntap Collect");

    const std::vector<std::string> events = LoggedBy("events video_ads");
    // An exact match of texts, so an added, missing or reordered field fails. The placement is
    // expected in lower case.
    EXPECT_THAT(
        events,
        ElementsAre(
            R"(events video_ads_available {"ad_type":"rewarded","placement":"videoboost","result":"success","connection":1})",
            R"(events video_ads_started {"ad_type":"rewarded","placement":"videoboost","result":"start","connection":1})",
            R"(events video_ads_watch {"ad_type":"rewarded","placement":"videoboost","result":"watched","connection":1})"));
    EXPECT_THAT(LoggedBy("remote"), Contains("remote rv_finish {}"));
}

TEST_F(AnalyticsServicesTest, OnlyHardCurrencyIsReportedAndEventsOutsideTheTableAreNot) {
    Begin();
    // Sets the balances before the mark, so there is enough to spend and setting them adds no line
    // to the result.
    Param(Hard).SetValue(100);
    Param(AdTickets).SetValue(3);
    Mark();
    _system->AddCurrency(Hard, 25, GetCurrencyPlace::DailyQuest);
    // Spending shows up as a negative amount, and both amounts are sent as text: "25" and "-40".
    _system->SpendCurrency(Hard, 40, SpendCurrencyPlace::StoreBox, SpendCurrencyItem::Box);
    _system->AddCurrency(Soft, 500, GetCurrencyPlace::DailyQuest);
    Param(Soft).SetValue(1000);
    _system->SpendCurrency(Soft, 10, SpendCurrencyPlace::RoomInfoWindow, SpendCurrencyItem::Room, "report");
    _system->SpendCurrency(AdTickets, 1, SpendCurrencyPlace::AdOffer, SpendCurrencyItem::None, "FastCash");
    // The third argument names the step, giving 7_step. In the level event below, 2, 1 and 640
    // become the level, the count and the time.
    Send(GameEvents::TutorialStep, {4, "First", 7, 3});
    Send(GameEvents::LevelFinish, {2, 1, 640});
    // Launch is expected to leave no line at all, like the Soft and ticket changes above.
    Send(GameEvents::Launch, {1, 2});

    EXPECT_THAT(LoggedBy("events"),
                ElementsAre(R"(events hard_currency {"item_id":"dailyquest","value":"25"})",
                            R"(events hard_currency {"item_id":"storebox","value":"-40"})",
                            R"(events tutorial {"step_name":"7_step"})",
                            R"(events level_finish {"level_number":"2","level_name":"level2","level_count":"1",)"
                            R"("level_random":"0","level_type":"normal","result":"win","time":"640"})"));
}

TEST_F(AnalyticsServicesTest, WatchedAdMilestonesCountTheAdsAndTheFirstDay) {
    Begin();
    struct Case {
        int count;
        int day;
        std::vector<std::string> events;
    };
    // A milestone needs the exact count: 10 gives RV_10 and 11 gives nothing. On day 0, counts 10
    // and 20 also give a _d0 event, which comes first.
    for (const Case& test :
         {Case{5, 3, {"RV_5"}}, Case{10, 0, {"RV10_d0", "RV_10"}}, Case{10, 2, {"RV_10"}}, Case{11, 0, {}},
          Case{20, 0, {"RV20_d0", "RV_20"}}, Case{40, 9, {"RV_40"}}, Case{60, 9, {"RV_60"}}}) {
        SCOPED_TRACE(testing::Message() << test.count << " on day " << test.day);
        Mark();
        // The day goes before the count here, the other way round from the order in Case.
        Send(GameEvents::RewardFinish, {AdPlacement::VideoBoost, "unit", "creative", test.day, test.count});
        std::vector<std::string> expected;
        for (const std::string& name : test.events) {
            expected.push_back("remote " + name + " {}");
        }
        expected.emplace_back("remote rv_finish {}");
        EXPECT_EQ(LoggedBy("remote"), expected);
    }
    Mark();
    // Without the day and the count no milestone may be sent; the missing values must not pass for
    // day 0.
    Send(GameEvents::RewardFinish, {AdPlacement::VideoBoost});
    EXPECT_THAT(LoggedBy("remote"), ElementsAre("remote rv_finish {}"));
}

TEST_F(AnalyticsServicesTest, APurchaseReachesEachServiceInTurnAndNoLogHoldsItsReceipt) {
    Begin();
    Mark();
    SendPurchase(Purchase(Receipt));

    // Matches all three logs at once, so the order between the services is checked as well. The
    // purchase token and the receipt appear merely as true.
    EXPECT_THAT(
        Logged(),
        ElementsAre(
            R"(attribution event {"revenue":4.99,"currency":"EUR","productId":"hard_pack_1","purchaseToken":true,"tokenGiven":true})",
            R"(events payment_succeed {"inapp_id":"hard_pack_1","currency":"EUR","price":"4.99","inapp_type":"Hard"})",
            R"(events revenue {"price":4.99,"currency":"EUR","productId":"com.quietacres.game.hard1","quantity":1,"receipt":true})",
            R"(events SEND_REVENUE {})", R"(remote in_app_purchase_custom {})",
            R"(remote all_revenue {"value":4.99,"currency":"EUR"})"));
    // Waiting writes have to reach the disk, or the files read below could lack the newest lines.
    GetFiles().Flush();
    // Looks at every file directly in the data folder, not just the three logs.
    for (const auto& file : std::filesystem::directory_iterator(GetFiles().Folder())) {
        const std::string text = GetFiles().Read(file.path().filename().string()).text;
        EXPECT_THAT(text, Not(HasSubstr("orderId"))) << file.path();
        EXPECT_THAT(text, Not(HasSubstr("c2ln"))) << file.path();
    }
}

TEST_F(AnalyticsServicesTest, AStorePurchaseIsReportedInTurnToTheThreeServices) {
    Begin();
    const std::vector<OfferConfig>& offers = Resolve<GameBalanceConfigs>().DefaultBalance().Offers;
    // Looked up by its shop id, so the test does not depend on the offer's place in the list. The
    // assertion must come before the iterator is used.
    const auto offer = std::ranges::find(offers, std::string("gems_500"), &OfferConfig::ShopId);
    ASSERT_NE(offer, offers.end());
    // Gives the store time to become available before the purchase.
    Play(1);
    ASSERT_TRUE(Resolve<InAppSystem>().StoreControllerAvailable());
    Mark();
    // A list and not a flag, so an answer given twice would fail the check as well.
    std::vector<bool> heard;
    Resolve<InAppSystem>().Purchase(*offer, InAppPlacement::Shop,
                                    {&_owner, [&](bool bought) { heard.push_back(bought); }});
    RunScript("wait-for TestPurchase/Sheet/Items/Buttons/Buy\ntap TestPurchase/Sheet/Items/Buttons/Buy\nwait 1");

    EXPECT_THAT(heard, ElementsAre(true));
    std::vector<std::string> names;
    for (const std::string& line : Logged()) {
        // Cuts each line before its fields, leaving the service and the event name.
        names.push_back(line.substr(0, line.find(" {")));
    }
    // Other lines may be logged during a purchase made through the screens, so the six are first
    // looked for in any order.
    EXPECT_THAT(names,
                testing::IsSupersetOf({"attribution event", "events payment_succeed", "events revenue",
                                       "events SEND_REVENUE", "remote in_app_purchase_custom", "remote all_revenue"}));
    const auto first = std::ranges::find(names, "attribution event");
    ASSERT_NE(first, names.end());
    // From the first attribution line on, the six must follow one another with nothing between
    // them.
    EXPECT_THAT(std::vector(first, first + 6),
                ElementsAre("attribution event", "events payment_succeed", "events revenue", "events SEND_REVENUE",
                            "remote in_app_purchase_custom", "remote all_revenue"));
    EXPECT_THAT(Logged(), Contains(R"(remote all_revenue {"value":4.99,"currency":"EUR"})"));
    EXPECT_THAT(Logged(), Contains(HasSubstr(R"("productId":"gems_500")")));
}

TEST_F(AnalyticsServicesTest, AnUnreadableReceiptIsReportedAsAnErrorAndSendsNoRevenue) {
    Begin();
    // In turn: no payload, a payload without its json field, no JSON at all, and a json field that
    // holds a number where text belongs.
    for (const std::string receipt :
         {R"({"Store":"TestStore"})", R"({"Payload":"{}"})", "not json", R"({"Store":"x","Payload":"{\"json\":1}"})"}) {
        SCOPED_TRACE(receipt);
        Mark();
        SendPurchase(Purchase(receipt));
        const std::vector<std::string> events = LoggedBy("events");
        // Stops the test if the count is wrong, because both entries are indexed next.
        ASSERT_EQ(events.size(), 2);
        EXPECT_THAT(events[0], HasSubstr("payment_succeed"));
        EXPECT_THAT(events[1], HasSubstr(R"("message":"ProcessPurchaseRevenue")"));
    }
    Mark();
    // An empty receipt is not treated as a broken one: the payment is reported, with neither
    // revenue nor an error.
    SendPurchase(Purchase(""));
    EXPECT_THAT(LoggedBy("events"), ElementsAre(HasSubstr("payment_succeed")));
}

TEST_F(AnalyticsServicesTest, AdRevenueIsAttributedOnlyWhenThereIsSome) {
    Begin();
    Mark();
    Send(GameEvents::RevenuePaidEvent, {"Rewarded", "unit-1", Argument::Record(Ad(0))});
    EXPECT_THAT(LoggedBy("attribution"), IsEmpty());

    Mark();
    // The odd spelling shows that ad_format is passed on unchanged, and the tiny amount that
    // revenue is not rounded away.
    Send(GameEvents::RevenuePaidEvent, {"Interstitial", "unit-1", Argument::Record(Ad(0.0003, "InTeR"))});
    const std::string impression =
        R"({"ad_platform":"test-ads","ad_source":"Net","ad_unit_name":"unit-1","ad_format":"InTeR","value":0.0003,"currency":"USD"})";
    EXPECT_THAT(
        Logged(),
        ElementsAre(
            R"(attribution adRevenue {"source":"test-ads","revenue":0.0003,"currency":"USD","network":"Net","unit":"unit-1","placement":"VideoBoost"})",
            R"(events adRevenue {"amount":0.0003,"currency":"USD","adType":"Interstitial","adNetwork":"Net","adUnitName":"unit-1"})",
            "remote ad_impression " + impression, "remote uac_revenue " + impression,
            R"(remote all_revenue {"value":0.0003,"currency":"USD"})"));

    Mark();
    // A kind of ad outside the named ones goes to the event service as "Other".
    Send(GameEvents::RevenuePaidEvent, {"Native", "unit-1", Argument::Record(Ad(0.01, "NATIVE"))});
    EXPECT_THAT(LoggedBy("events"), ElementsAre(HasSubstr(R"("adType":"Other")")));
}

TEST_F(AnalyticsServicesTest, TheSwitchesHaveNoValueBeforeTheFetchAndTheirDefaultsAfterAFailedOne) {
    struct Case {
        TestServiceBehaviour behaviour;
        std::optional<bool> atLoad;
        std::optional<bool> later;
    };
    // One switch is sent as a boolean and one as text; both must read as true.
    GetFiles().Write(TestRemoteConfig::ServerFile, R"({"banner": true, "IsUpgradeFromTask": "true"})");
    // No value means that the fetch has not ended. A failed fetch gives false, a late one nothing
    // at load and true afterwards.
    for (const Case& test :
         {Case{TestServiceBehaviour::Stalls, {}, {}}, Case{TestServiceBehaviour::Fails, false, false},
          Case{TestServiceBehaviour::Late, {}, true}, Case{TestServiceBehaviour::Normal, true, true}}) {
        SCOPED_TRACE(EnumName(test.behaviour));
        // Values activated in an earlier round would otherwise still be in force and hide the
        // behaviour under test.
        GetFiles().Delete(TestRemoteConfig::ActiveFile);
        GetPlatform().GetRemoteConfig().SetBehaviour(test.behaviour);
        Begin();
        const AnalyticsSystem& analytics = Resolve<AnalyticsSystem>();
        EXPECT_EQ(analytics.getRemoteConfigParam("banner"), test.atLoad);
        // One second beyond the delay of a late service, so that its answer has arrived.
        Play(StoredBehaviour::LateSeconds + 1);
        EXPECT_EQ(analytics.getRemoteConfigParam("banner"), test.later);
        EXPECT_EQ(analytics.getRemoteConfigParam("IsUpgradeFromTask"), test.later);
        // Asks whether later holds a value, not whether it is true. A switch the server never sent
        // is false once the fetch has ended, even a failed one, and has no value before that.
        EXPECT_EQ(analytics.getRemoteConfigParam("never-sent"), test.later ? std::optional(false) : test.later);
    }
    // What was activated stays in force when a later fetch fails.
    GetPlatform().GetRemoteConfig().SetBehaviour(TestServiceBehaviour::Fails);
    // The active file from the last round, with the normal service, is deliberately left in place
    // this time.
    Begin();
    EXPECT_EQ(Resolve<AnalyticsSystem>().getRemoteConfigParam("banner"), true);
    EXPECT_THAT(GetPlatform().GetEventAnalytics().Log().Lines(),
                Contains(HasSubstr(R"("attributes":{"IsUpgradeFromTask":"true","banner":"true"})")));
}

TEST_F(AnalyticsServicesTest, TheServicesCanStartLateOrNotAtAll) {
    // How a service starts is decided in Begin, so its behaviour is set beforehand.
    GetPlatform().GetAttribution().SetBehaviour(TestServiceBehaviour::Late);
    GetPlatform().GetEventAnalytics().SetBehaviour(TestServiceBehaviour::Fails);
    Begin();
    Mark();
    SendPurchase(Purchase(Receipt));
    // The remote lines come through although the other two services are silent.
    EXPECT_THAT(Logged(), ElementsAre("remote in_app_purchase_custom {}", HasSubstr("remote all_revenue")));

    // The attribution service sends what it was told once it has started.
    Play(StoredBehaviour::LateSeconds + 1);
    // Uses Logged because LoggedBy would drop the start line. The held-back event is numbered when
    // it is finally sent, so it follows the remote lines.
    EXPECT_THAT(Logged(), ElementsAre("remote in_app_purchase_custom {}", HasSubstr("remote all_revenue"),
                                      HasSubstr("attribution start"), HasSubstr("attribution event")));

    GetPlatform().GetAttribution().SetBehaviour(TestServiceBehaviour::Fails);
    Begin();
    Mark();
    SendPurchase(Purchase(Receipt));
    EXPECT_THAT(LoggedBy("attribution"), IsEmpty());
}

TEST_F(AnalyticsServicesTest, ALogKeepsUnderItsSizeByDroppingTheOldestAndReadsWhatWasWrittenBefore) {
    FolderFiles& files = GetFiles();
    {
        JsonLinesLog log(files, "log.jsonl", 1000);
        for (int i = 0; i < 100; ++i) {
            // Passes a bare field without braces; the log completes the line and puts the field
            // last, which is why the checks below look for "i":99}.
            log.Append(fmt::format(R"("i":{})", i));
            // Checked after each append, as the limit must hold all the time and not just at the
            // end.
            EXPECT_LE(log.Bytes(), 1000);
        }
        EXPECT_THAT(log.Lines().back(), HasSubstr(R"("i":99})"));
        // A log that emptied itself on reaching the limit would also stay small, so a fair number
        // of lines has to survive.
        EXPECT_GT(log.Lines().size(), 20);
    }
    files.Flush();
    // The first log is gone and its writes are flushed, so this one can know the old lines only
    // from the file.
    JsonLinesLog again(files, "log.jsonl", 1000);
    EXPECT_THAT(again.Lines().back(), HasSubstr(R"("i":99})"));
    again.Append(R"("i":100)");
    EXPECT_THAT(again.Lines().back(), HasSubstr(R"("i":100})"));
    EXPECT_LE(again.Bytes(), 1000);
}

} // namespace

} // namespace qa
