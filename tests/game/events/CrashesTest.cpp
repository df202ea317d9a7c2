/*
 * Plays crashes out on the town map: a crash starts, drops its corpses on their places, shows an
 * offer card, and ends when hearses have taken the corpses or its time is up. The fixture sets the
 * corpse count, duration and period in the balance and begins the game before each test. The tests
 * then start a crash, move time on with Play and PlayUntil, and read the event state, the scene
 * and the queue of hearse calls.
 */
#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/characters/vehicles/CarView.h"
#include "game/events/TownTest.h"
#include "game/events/crashes/HelicopterCrashView.h"
#include "game/monetization/offers/OneTimeEventOffer.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/world/corpses/CorpseView.h"

namespace qa {
namespace {

/// Location 1, where the draw of crashes is left to the test.
class CrashesTest : public TownTest {
protected:
    // The earlier edit is copied because the assignment replaces _editBalance; a lambda that
    // called the member would call itself. The town's edit runs first, so the three values below
    // win.
    CrashesTest() {
        const auto town = _editBalance;
        _editBalance = [town](BalanceConfig& balance) {
            town(balance);
            balance.OneTimeEventCorpses = 3;
            balance.OneTimeEventDuration = 60;
            balance.OneTimeEventPeriod = 24 * Hour;
        };
    }

    void SetUp() override { Begin(); }

    static OneTimeEventOffer* Card() { return Resolve<Scene>().Root().FindInChildren<OneTimeEventOffer>(); }

    /// The names of the places on which its corpses lie, in the order in which they fell.
    static std::vector<std::string> Places(const OneTimeEvent& event) {
        std::vector<std::string> names;
        for (const CorpseView* corpse : event.GetNode().FindAllInChildren<CorpseView>()) {
            names.push_back(corpse->GetNode().Parent()->Name());
        }
        return names;
    }
};

TEST_F(CrashesTest, TheHelicopterRunsDryFallsAndItsPassengersLandOnTheirPlacesLastFirst) {
    HelicopterCrashView* crash = _events->InitTutorialCrashEvent();
    ASSERT_NE(crash, nullptr);
    EXPECT_EQ(crash->State(), OneTimeEvent::EventState::Playing);
    const float flying = crash->HelicopterTransform().Position().y;

    Play(5.1);
    EXPECT_NEAR(crash->HelicopterTransform().Position().y, flying, 0.01);
    Play(0.5);
    EXPECT_LT(crash->HelicopterTransform().Position().y, flying);

    // 5.1 + 0.5 seconds have been played, so 9 - 5.6 = 3.4 more put the first corpse at 9 seconds.
    // The other two follow within 0.6 and the card 0.3 later, at about 9.9.
    EXPECT_NEAR(PlayUntil([&] { return crash->CorpseCount() == 1; }), 9 - 5.6, 0.05);
    EXPECT_NEAR(PlayUntil([&] { return crash->CorpseCount() == 3; }), 0.6, 0.05);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_NEAR(PlayUntil([&] { return Card() != nullptr; }), 0.3, 0.05);
    EXPECT_EQ(crash->State(), OneTimeEvent::EventState::Ended);
    // Five places, three corpses.
    std::vector<std::string> places = Places(*crash);
    std::ranges::sort(places);
    EXPECT_THAT(places, testing::ElementsAre("Fallen0", "Fallen1", "Fallen2"));
}

TEST_F(CrashesTest, TheCardCallsAHearseForEachCorpseAheadOfTheQueue) {
    HelicopterCrashView* crash = _events->InitTutorialCrashEvent();
    PlayUntil([] { return Card() != nullptr; }, 15);
    // Queued before the card is tapped, so it ends up last only if the card's calls go in front of
    // it.
    _events->AddEventToQueue(*At("Incident2").Get<MapEventPointView>());
    Card()->GetButton().SimulateClick();
    Play(0.1);
    ASSERT_NE(Card(), nullptr) << "it slides out first";
    // A second tap while the card slides out must not call more hearses: the total below is still
    // 3.
    Card()->GetButton().SimulateClick();
    Play(0.2);
    EXPECT_EQ(Card(), nullptr) << "its work is done";
    // The idle hearse may have taken the first at once.
    const auto& queue = _events->EventsQueue();
    // The crash stands in the queue once per corpse. When a hearse has already taken one call, the
    // crash is unavailable and stands for the missing one: 3 + 0 or 2 + 1.
    const auto waiting = std::ranges::count_if(queue, [&](MapEventPointView* point) { return point == crash; });
    EXPECT_EQ(waiting + (crash->IsAvailable() ? 0 : 1), 3);
    ASSERT_EQ(queue.size(), static_cast<std::size_t>(waiting) + 1);
    EXPECT_EQ(queue.back(), At("Incident2").Get<MapEventPointView>());

    // The hearses load them one after another, and the last one ends the crash.
    PlayUntil([&] { return crash->State() == OneTimeEvent::EventState::None; }, 600);
    EXPECT_EQ(crash->CorpseCount(), 0);
    EXPECT_TRUE(std::ranges::none_of(queue, [&](MapEventPointView* point) { return point == crash; }));
}

TEST_F(CrashesTest, AnUntappedCrashIsClearedAwayAndTheNextHasItsOwnCorpses) {
    HelicopterCrashView* crash = _events->InitTutorialCrashEvent();
    PlayUntil([] { return Card() != nullptr; }, 15);
    // The configured duration runs from the moment the card shows, and the limit of 61 leaves a
    // second to spare.
    EXPECT_NEAR(PlayUntil([&] { return crash->State() == OneTimeEvent::EventState::None; }, 61), 60, 0.1);
    EXPECT_TRUE(Places(*crash).empty());
    Play(0.3);
    EXPECT_EQ(Card(), nullptr);

    _events->InitTutorialCrashEvent();
    PlayUntil([] { return Card() != nullptr; }, 15);
    // The second crash plays on the same view, so 3 and not 6 shows that the first one's corpses
    // are gone.
    EXPECT_EQ(crash->CorpseCount(), 3);
    EXPECT_EQ(Places(*crash).size(), 3U);
}

TEST_F(CrashesTest, ACarCrashLeavesItsPassengersAndAHearseTooLateGoesHomeEmpty) {
    auto& crash = *At("CarCrash").Get<OneTimeEvent>();
    crash.StartEvent();
    PlayUntil([&] { return crash.State() == OneTimeEvent::EventState::Ended; }, 10);
    EXPECT_EQ(crash.CorpseCount(), 3);

    // The card ran out while the hearse was on its way.
    crash.EndEvent();
    CarView& car = _vehicles->SpawnVehicle();
    int visitsEnded = 0;
    // The visit has to report its end exactly once even though there is nothing left to load.
    crash.OnCompleteAnimation += {&_owner, [&] { ++visitsEnded; }};
    crash.OnCarArrived(car);
    EXPECT_EQ(visitsEnded, 1);
    EXPECT_EQ(car.GetNode().FindInChildren<CorpseView>(), nullptr);
}

TEST_F(CrashesTest, AMoveTakesTheCardOfAWaitingCrashAwayAndTheNextCrashHasOneAgain) {
    const LevelInfoData home = Resolve<SaveSystem>().GetCurrentLocation();
    _events->InitTutorialCrashEvent();
    PlayUntil([] { return Card() != nullptr; }, 15);
    MoveTo(Village);
    EXPECT_EQ(Card(), nullptr);
    MoveTo(home);
    Play(1);
    EXPECT_EQ(Card(), nullptr);
    HelicopterCrashView* crash = _events->InitTutorialCrashEvent();
    ASSERT_NE(crash, nullptr);
    PlayUntil([] { return Card() != nullptr; }, 15);
    EXPECT_EQ(Card()->EventPoint(), crash);
    ASSERT_NE(Card()->ShowProgress(), nullptr);
    EXPECT_FALSE(Card()->ShowProgress()->IsPaused()) << "it counts down";
    // No time is played after the tap, so the calls must be queued or taken by the time the click
    // returns.
    Card()->GetButton().SimulateClick();
    const auto& queue = _events->EventsQueue();
    const auto waiting = std::ranges::count_if(queue, [&](MapEventPointView* point) { return point == crash; });
    EXPECT_EQ(waiting + (crash->IsAvailable() ? 0 : 1), 3) << "the tap calls the hearses to the new crash";
}

} // namespace
} // namespace qa
