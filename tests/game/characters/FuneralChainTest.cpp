/*
 * Lets the whole funeral business run by itself and checks that it neither stalls nor piles
 * anything up. SetUp adds the missing rooms, plots and cemetery staff to the started game and then
 * subscribes two counters. One test compares those counters and the size of the scene over an hour
 * in equal spells; the other keeps leaving the location and then waits for new burials.
 */
#include <map>

#include "game/characters/FuneralHomeTest.h"
#include "game/world/corpses/CorpseView.h"

namespace qa {

namespace {

/// The whole business left to itself: hearse, garage, embalming, farewell, porters, grave, burial.
class FuneralChainTest : public FuneralHomeTest {
protected:
    void SetUp() override {
        FuneralHomeTest::SetUp();
        for (const RoomType room : {RoomType::Farewell, RoomType::ToiletService, RoomType::FuneralVisitorParking}) {
            Build(room);
        }
        BuyPlots(4);
        Hire(RoomType::Cemetery);
        Hire(RoomType::Cemetery, CharacterType::Gardener);
        // Subscribed after building and hiring, so events raised by that work are not counted.
        Resolve<AppEventProvider>().Channel(AppEventType::Tutorial) +=
            {&_owner, [this](GameEvents event, const Arguments& /*list*/) { ++_seen[event]; }};
        _corpses->DeliveredCorpseAdded += {&_owner, [this] { ++_delivered; }};
    }

    // Counts the node itself too, so a leaf gives 1.
    static int CountNodes(const Node& node) {
        int count = 1;
        for (const auto& child : node.Children()) {
            count += CountNodes(*child);
        }
        return count;
    }

    std::map<GameEvents, int> _seen;
    int _delivered = 0;
};

TEST_F(FuneralChainTest, BurialsGoOnForAnHourAndNoCorpseIsLost) {
    constexpr int Spells = 6;
    // Two in the garage and in the storages, and one each with the embalmer, the celebrant, the porters and a digger.
    constexpr int MostOnTheirWay = 8;
    int nodesAtHalfTime = 0;
    for (int spell = 1; spell <= Spells; ++spell) {
        SCOPED_TRACE(spell);
        // A copy, because `_seen` goes on counting during Play. Each stage has to happen again in
        // every spell, so a chain that stops halfway is noticed.
        const std::map<GameEvents, int> before = _seen;
        Play(Hour / Spells);
        for (const GameEvents event :
             {GameEvents::CorpseDelivered, GameEvents::EmbalmCorpses, GameEvents::FarewellCycleEnded,
              GameEvents::CorpseDeliveredToGrave, GameEvents::CorpseBuried}) {
            EXPECT_GT(_seen[event], before.contains(event) ? before.at(event) : 0) << EnumName(event);
        }
        const int buried = Heard(GameEvents::CorpseBuried);
        EXPECT_EQ(Value(GameParamType::Corpses), buried);
        // Those delivered but not buried are still on their way: 30 delivered and 22 buried leave
        // 8, which just passes.
        EXPECT_LE(_delivered - buried, MostOnTheirWay);
        EXPECT_LE(std::ssize(Resolve<Scene>().Root().FindAllInChildren<CorpseView>()), MostOnTheirWay);
        EXPECT_LE(_points->QueueLength(), 5);
        if (spell == Spells / 2) {
            nodesAtHalfTime = CountNodes(Resolve<Scene>().Root());
        }
    }
    // After half an hour the scene may grow by one percent: 2000 nodes may become 2020.
    EXPECT_LE(CountNodes(Resolve<Scene>().Root()), nodesAtHalfTime + nodesAtHalfTime / 100);
}

TEST_F(FuneralChainTest, ItSurvivesLeavingTheLocationInTheMiddleOfAnything) {
    // The growing spells make each departure fall at a different moment of the work.
    for (const double seconds : {35, 50, 65, 80, 95}) {
        Play(seconds);
        MoveTo(Village);
        MoveTo(FirstLocation);
    }
    // Counted after the last return, so only three fresh burials satisfy the wait; otherwise
    // PlayUntil throws.
    const int buried = Heard(GameEvents::CorpseBuried);
    PlayUntil([&] { return Heard(GameEvents::CorpseBuried) >= buried + 3; }, 600);
}

} // namespace

} // namespace qa
