#include <gmock/gmock.h>

#include "game/services/analytics/AnalyticsSystem.h"
#include "support/ExpectedErrors.h"

namespace qa {

namespace {

using testing::ElementsAre;

class Recorder : public IAnalyticsWrapper {
public:
    explicit Recorder(std::vector<std::string>& sent) : _sent(&sent) {}

    void Init(const ProjectSettings& /*settings*/) override {}
    void SendEvent(GameEvents eventType, const Arguments& parameters) override {
        _sent->push_back(EnumName(eventType) + " " + parameters.ToString());
    }

private:
    std::vector<std::string>* _sent;
};

TEST(AnalyticsSystemTest, OneTimeEventsPassOnceADayButAFullCemeteryOnceForGood) {
    std::vector<std::string> sent;
    AnalyticsSystem analytics;
    analytics.AddWrapper(std::make_unique<Recorder>(sent));
    // Sends one fixed batch and returns what got through. The exchange empties the list, so a
    // second call shows its own batch only.
    const auto sendAll = [&] {
        analytics.SendEvent(GameEvents::Prog1);
        analytics.SendEvent(GameEvents::Prog5);
        analytics.SendEvent(GameEvents::ShowOffer, {"a"});
        analytics.SendEvent(GameEvents::ShowOffer, {"b"});
        analytics.SendEvent(GameEvents::CemeteryFull, {8});
        analytics.SendEvent(GameEvents::Launch);
        return std::exchange(sent, {});
    };
    // Only an offer's record is told apart by its shop id.
    analytics.LoadFromData({{GameEvents::ShowOffer, "b"}, {GameEvents::Prog1, "b"}});
    EXPECT_THAT(sendAll(), ElementsAre("Prog5 []", "ShowOffer [a]", "CemeteryFull [8]", "Launch []"));
    EXPECT_THAT(sendAll(), ElementsAre("Launch []"));
    analytics.ResetSaveData();
    // The reset clears the daily records but keeps the one for a cemetery of 8. A cemetery of 9
    // counts as another record, so it may still be sent.
    EXPECT_THAT(sendAll(), ElementsAre("Prog1 []", "Prog5 []", "ShowOffer [a]", "ShowOffer [b]", "Launch []"));
    EXPECT_TRUE(analytics.CanSend(GameEvents::CemeteryFull, {9}));
}

TEST(AnalyticsSystemTest, AFailingServiceDoesNotSilenceTheOthers) {
    struct Broken : IAnalyticsWrapper {
        void Init(const ProjectSettings& /*settings*/) override {}
        void SendEvent(GameEvents /*eventType*/, const Arguments& /*parameters*/) override {
            throw std::runtime_error("down");
        }
    };
    const ExpectedErrors errors;
    std::vector<std::string> sent;
    AnalyticsSystem analytics;
    analytics.AddWrapper(std::make_unique<Broken>());
    analytics.AddWrapper(std::make_unique<Recorder>(sent));
    // Recorder still gets the event although Broken throws, and the message of the exception ends
    // up among the expected errors.
    analytics.SendEvent(GameEvents::Launch);
    EXPECT_THAT(sent, ElementsAre("Launch []"));
    EXPECT_THAT(errors.Lines(), ElementsAre("down"));
}

} // namespace

} // namespace qa
