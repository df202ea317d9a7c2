/*
 * Follows corpses through the funeral home, from embalming and the farewell to burial, cremation
 * or cryogenics, together with the staff who handle them. The tests add corpses in a chosen state,
 * hire the workers they need and play until an event is heard or a state is reached. Porters share
 * one transport that claims embalmed corpses, so tests about other stations remove it first.
 * Several tests block places or set tutorial flags to force the waiting that they are about.
 */
#include "engine/ui/text/Text.h"
#include "game/characters/FuneralHomeTest.h"
#include "game/characters/porters/CorpsePorterTransport.h"
#include "game/characters/vehicles/VehicleFactory.h"
#include "game/characters/work/CorpseOrderVisitorBehaviour.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/ContentIds.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/ui/framework/feedback/TextFxView.h"
#include "game/world/corpses/CorpseOrder.h"
#include "game/world/corpses/CorpseView.h"
#include "game/world/points/FarewellPoints.h"
#include "game/world/points/OrderPoints.h"

namespace qa {

namespace {

using GraveState = GravePointView::State;
using Emotion = CharacterView::EmotionType;

class WorkTest : public FuneralHomeTest {
protected:
    void SetUp() override {
        FuneralHomeTest::SetUp();
        SendEverybodyHome();
    }

    void HirePorters(int count) {
        for (int i = 0; i < count; ++i) {
            Hire(RoomType::CorpsePorter);
        }
    }

    static CorpsePorterTransport& Transport() {
        return *Resolve<Scene>().Root().FindInChildren<CorpsePorterTransport>();
    }

    /// The porters would otherwise claim the first embalmed corpse, even with nobody to carry it.
    static void RemoveTransport() {
        CorpsePorterTransport& transport = Transport();
        // The factory must let go of the transport before its node is destroyed.
        Resolve<VehicleFactory>().RemoveVehicle(transport);
        transport.GetNode().Destroy();
    }

    static int CorpsesInSight() { return std::ssize(Resolve<Scene>().Root().FindAllInChildren<CorpseView>()); }

    template <class T>
    T& FirstPoint(MapPoints::Type type, RoomType room) {
        // The cast is to a reference, so a point of another type throws instead of giving null.
        return dynamic_cast<T&>(*_points->GetAnyPoint(type, room));
    }
};

TEST_F(WorkTest, TheEmbalmerTakesTheOldestAndWaitsWhenTheStoragesAreFull) {
    RemoveTransport();
    const auto storages = _points->GetAllPoints(MapPoints::Type::CorpsePlace, RoomType::Embalming, true);
    // With all storages taken the embalmer can finish a corpse but has nowhere to put it.
    for (PointView* storage : storages) {
        storage->SetAvailable(false);
    }
    AddCorpse(CorpseState::Delivered);
    AddCorpse(CorpseState::Delivered);
    // A copy, because the factory's own list changes as the embalmer works. The shared pointers
    // keep both corpses in reach, oldest first.
    const std::vector<SharedCorpse> delivered = _corpses->DeliveredCorpses;
    ASSERT_EQ(delivered.size(), 2U);
    const CharacterView& embalmer = Hire(RoomType::Embalming);

    PlayUntil([&] { return embalmer.CurrentEmotion() == Emotion::WaitStorage; });
    // Only the first corpse has been worked on. The second stays plain, since the embalmer is
    // still holding on to the first.
    EXPECT_EQ(delivered[0]->SkinId, CorpseObject::EmbalmedSkin);
    EXPECT_EQ(delivered[1]->SkinId, CorpseObject::PlainSkin);
    // The event stands for a stored corpse, not for the finished work, so it has not been heard
    // yet.
    EXPECT_EQ(Heard(GameEvents::EmbalmCorpses), 0);

    MapPointsFactory::FreePoint(storages[0]);
    PlayUntil([&] { return !_corpses->EmbalmedCorpses.empty(); });
    EXPECT_EQ(_corpses->EmbalmedCorpses[0], delivered[0]);
    EXPECT_EQ(delivered[0]->AttachedPoint, storages[0]);
    EXPECT_NE(storages[0]->GetNode().FindInChildren<CorpseView>(), nullptr);
    EXPECT_EQ(Heard(GameEvents::EmbalmCorpses), 1);
}

TEST_F(WorkTest, AnEmbalmerHeldByTheTutorialStaysAtTheTableUntilReleased) {
    AddCorpse(CorpseState::Delivered);
    const SharedCorpse corpse = _corpses->DeliveredCorpses[0];
    CharacterView& embalmer = Hire(RoomType::Embalming);
    // The corpse has left the delivered list and the embalmer is walking, so the block falls on
    // the way to the table with the work still ahead.
    PlayUntil([&] { return embalmer.IsMoving() && _corpses->DeliveredCorpses.empty(); });
    embalmer.Block();
    Play(60);
    // The block does not stop the work itself, only what follows: the corpse is embalmed but not
    // put away.
    EXPECT_EQ(corpse->SkinId, CorpseObject::EmbalmedSkin);
    EXPECT_EQ(Heard(GameEvents::EmbalmCorpses), 0);

    embalmer.UnBlock();
    // The embalmer is released first and then told to go on; the step must not come while the
    // block is still in place.
    embalmer.NextBehaviourStep();
    PlayUntil([&] { return Heard(GameEvents::EmbalmCorpses) == 1; });
}

/// Whether a tutorial, about something else, begins while a corpse lies on the bier.
class BierTest : public WorkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BierTest, TheNextFarewellWaitsUntilThePortersHaveClearedTheBier) {
    Build(RoomType::Farewell);
    auto& place = FirstPoint<FarewellWorkPointView>(MapPoints::Type::WorkPlace, RoomType::Farewell);
    int ceremonies = 0;
    place.CorpseAdded += {&_owner, [&] {
                              ++ceremonies;
                              // The flag is set from within the first ceremony, when a corpse
                              // already lies on the bier. With the parameter false no tutorial
                              // starts at all.
                              if (GetParam() && ceremonies == 1) {
                                  _flags->Set(GameFlag::TutorialRunning);
                              }
                          }};
    AddCorpse(CorpseState::Embalmed); // The porters claim this one.
    AddCorpse(CorpseState::Embalmed);
    PlayUntil([&] { return ceremonies == 1; });
    // The second corpse is on the bier and the first is claimed, so this third one is the one that
    // must wait. With no porters hired, nothing clears the bier for 90 s.
    AddCorpse(CorpseState::Embalmed);
    Play(90);
    EXPECT_EQ(ceremonies, 1);

    _flags->Remove(GameFlag::TutorialRunning);
    BuyPlots(3);
    HirePorters(4);
    // Three corpses need three graves. All of them must arrive, including the one that lay on the
    // bier during the tutorial.
    PlayUntil([&] { return GravesIn(GraveState::ReadyToWork) == 3; }, 300);
    EXPECT_EQ(CorpsesInSight(), 0);
}

// Runs the test twice, without and with a tutorial in between.
INSTANTIATE_TEST_SUITE_P(Tutorial, BierTest, ::testing::Bool());

TEST_F(WorkTest, TheTutorialsFarewellsNeedNoCorpseAndLeaveNonePiledUp) {
    RemoveTransport();
    _flags->Set(GameFlag::TutorialRunning);
    Build(RoomType::Farewell);
    auto& place = FirstPoint<FarewellWorkPointView>(MapPoints::Type::WorkPlace, RoomType::Farewell);
    int ceremonies = 0;
    place.CorpseAdded += {&_owner, [&] { ++ceremonies; }};
    // Two ceremonies take place although no corpse was ever added.
    PlayUntil([&] { return ceremonies == 2; });
    _flags->Remove(GameFlag::TutorialRunning);
    Play(60);
    // The two ceremonies leave one corpse in sight, not two, even a minute after the tutorial.
    EXPECT_EQ(CorpsesInSight(), 1);
}

TEST_F(WorkTest, ACoffinNeedsFourPortersAndAFreeGrave) {
    // Both plots are filled by the two corpses waiting in graves, so the embalmed one has nowhere
    // to go.
    BuyPlots(2);
    AddCorpse(CorpseState::WaitInGrave);
    AddCorpse(CorpseState::WaitInGrave);
    AddCorpse(CorpseState::Embalmed);
    HirePorters(3);
    const Vec3 start = Transport().GetNode().Position();
    Play(30);
    // Three porters have joined the transport, but it does not leave its place until a fourth is
    // there.
    EXPECT_EQ(Transport().CharacterCount(), 3);
    EXPECT_EQ(Transport().GetNode().Position(), start);

    HirePorters(1);
    // Cleared so that the entry checked below can only come from the time after the fourth porter
    // was hired.
    _tasks.clear();
    PlayUntil([&] { return Heard(GameEvents::RoomQueueFill) > 0; });
    EXPECT_THAT(_tasks, ::testing::Contains("RoomQueueFill [8, 1]"));
    PlayUntil([&] { return !Transport().IsMoving(); });
    // Remembered now, because the transport gets a new target as soon as a grave is free, and the
    // old place must then be released.
    PointView& queuePlace = *Transport().TargetPoint;
    EXPECT_EQ(queuePlace.Type(), MapPoints::Type::Queue);

    // The freed grave is the signal to go on from the queue.
    Grave(2).Clear();
    PlayUntil([&] { return !Transport().IsWorking(); });
    EXPECT_EQ(Grave(2).CurrentState(), GraveState::ReadyToWork);
    EXPECT_TRUE(queuePlace.IsAvailable());
    // The porters have left the transport, so no character hangs under its node any more.
    EXPECT_EQ(Transport().GetNode().FindInChildren<CharacterView>(), nullptr);
}

TEST_F(WorkTest, WithNoPlaceInTheQueueEitherThePortersWaitWhereTheyAre) {
    // All free places in the cemetery's queue are blocked, which leaves the transport nowhere to
    // wait but where it stands.
    for (PointView* place : _points->GetAllPoints(MapPoints::Type::Queue, RoomType::Cemetery, true)) {
        place->SetAvailable(false);
    }
    AddCorpse(CorpseState::WaitInGrave);
    AddCorpse(CorpseState::WaitInGrave);
    AddCorpse(CorpseState::Embalmed);
    HirePorters(4);
    Play(60);
    EXPECT_FALSE(Transport().IsMoving());
    // The clearing alone must get the porters going, although they never reached the queue.
    Grave(1).Clear();
    PlayUntil([&] { return Grave(1).CurrentState() == GraveState::ReadyToWork; });
}

TEST_F(WorkTest, TwoDiggersBuryACoffinEachAndArePaidOnTheSpot) {
    // Paid in full, shown in whole dollars.
    Resolve<GameParamFactory>().UpdateParamValue(*_rooms->GetRoomItem(RoomType::Cemetery, 1), GameParamType::Income,
                                                 12.9F);
    BuyPlots(2);
    AddCorpse(CorpseState::WaitInGrave);
    AddCorpse(CorpseState::WaitInGrave);
    const CharacterView& first = Hire(RoomType::Cemetery);
    // The pause lets the first digger start before the second is hired, so that the two do not set
    // out in step.
    Play(3);
    const CharacterView& second = Hire(RoomType::Cemetery);
    PlayUntil([&] { return !first.CurrentItems().empty() && !second.CurrentItems().empty(); });
    EXPECT_NE(first.CurrentItems()[0], second.CurrentItems()[0]) << "each has a shovel of his own";

    float before = 0;
    // The condition also notes the money on every call until the burial is heard, so the last
    // value is the one from just before the payment. If the money goes from 100 to 112.9, the last
    // noted value is 100 and the difference 12.9.
    PlayUntil([&] {
        const bool isBuried = Heard(GameEvents::CorpseBuried) == 1;
        before = isBuried ? before : Value(GameParamType::Soft);
        return isBuried;
    });
    EXPECT_NEAR(Value(GameParamType::Soft) - before, 12.9F, 0.01F);
    std::vector<std::string> shown;
    for (const TextFxView* fx : Resolve<Scene>().Root().FindAllInChildren<TextFxView>()) {
        shown.emplace_back(fx->GetNode().FindInChildren<Text>()->GetText());
    }
    // The 12.9 is cut down to 12 in the text and not rounded up to 13.
    EXPECT_THAT(shown, ::testing::Contains("+$12"));
    PlayUntil([&] { return Heard(GameEvents::CorpseBuried) == 2; });
    EXPECT_EQ(Value(GameParamType::Corpses), 2);
    EXPECT_EQ(GravesIn(GraveState::Reset), 2);
    EXPECT_TRUE(first.CurrentItems().empty());
}

TEST_F(WorkTest, TheCremationTutorialBurnsInThreeSeconds) {
    RemoveTransport();
    Build(RoomType::Cremation);
    Play(10);
    // Orders that have come in meanwhile are dropped, so that the corpse goes to the order made
    // here.
    _corpses->ClearOrders();
    CorpseOrder& order = *_corpses->CreateNewOrder(RoomType::Cremation);
    _corpses->StartOrder(order);
    // The tutorial runs before there is a corpse, so the burning starts under its rules.
    Resolve<TutorialSystem>().StartTutorial(TutorialIds::Cremation, 0, true);
    AddCorpse(CorpseState::Embalmed);
    PlayUntil([&] { return order.State() == CorpseOrderState::InProgress; });
    // The first wait ends when the burning begins, so the 3 s do not include bringing the corpse.
    EXPECT_NEAR(PlayUntil([&] { return order.State() == CorpseOrderState::Completed; }), 3, 0.1);
}

TEST_F(WorkTest, AGardenerTendsThreeGravesInARound) {
    BuyPlots(4);
    const CharacterView& gardener = Hire(RoomType::Cemetery, CharacterType::Gardener);
    Play(5);
    // The handle turns null when this behaviour is replaced, which marks the end of the round.
    const Handle<EntityBehaviourBase> round = gardener.CurrentBehaviour();
    for (int plot = 1; plot <= 4; ++plot) {
        Grave(plot).SetAvailable(false); // As a digger leaves it.
        Grave(plot).StartReset(true);
    }
    PlayUntil([&] { return round == nullptr; });
    std::vector<int> cares;
    for (int plot = 1; plot <= 4; ++plot) {
        cares.push_back(Grave(plot).GraveCares);
    }
    // The fourth grave is just as ready as the others, but the round ends after three, so it has
    // no care yet.
    EXPECT_THAT(cares, ::testing::ElementsAre(1, 1, 1, 0));
}

TEST_F(WorkTest, AGardenerHearsOfABurialAndLeavesAClearedGraveToWhoeverTookIt) {
    const CharacterView& gardener = Hire(RoomType::Cemetery, CharacterType::Gardener);
    Play(5);
    Grave(1).SetAvailable(false);
    Grave(1).StartReset(true);
    // The gardener must be standing at the grave with the watering begun, so that the clearing
    // below falls in the middle of the care.
    PlayUntil([&] { return gardener.PointAnimation() == "watering" && !gardener.IsMoving(); }, 20);

    // Plays the part of someone who takes the grave the moment it is free. The second handler
    // removes the first once the grave is taken, so this happens a single time.
    Grave(1).OnAvailable += {&_owner, [&] { Grave(1).SetAvailable(false); }};
    Grave(1).OnUnavailable += {&_owner, [&] { Grave(1).OnAvailable.Clear(); }};
    const float before = Value(GameParamType::Soft);
    Grave(1).Clear();
    // The care already given is paid for although the clearing interrupts it.
    EXPECT_GT(Value(GameParamType::Soft), before);
    // If the gardener freed the grave when leaving, it would be available again and the new holder
    // would lose it.
    EXPECT_FALSE(Grave(1).IsAvailable());
}

TEST_F(WorkTest, AnOrderIsWorkedAndHandedToItsClient) {
    // The transport would otherwise claim the embalmed corpse before the order could have it.
    RemoveTransport();
    for (const auto& [room, served] : {std::pair(RoomType::Cremation, GameEvents::CremationEnded),
                                       std::pair(RoomType::Cryogenic, GameEvents::CryogenEnded)}) {
        SCOPED_TRACE(EnumName(room));
        Build(room);
        Play(10);
        _corpses->ClearOrders();
        CorpseOrder& order = *_corpses->CreateNewOrder(room);
        _corpses->StartOrder(order);
        Play(20);
        // A started order does not move on by itself: after 20 s it is still preparing, for want
        // of a corpse.
        EXPECT_EQ(order.State(), CorpseOrderState::Preparing) << "there is no corpse yet";

        AddCorpse(CorpseState::Embalmed);
        PlayUntil([&] { return order.State() == CorpseOrderState::InProgress; });
        PlayUntil([&] { return order.State() == CorpseOrderState::Completed; }, 300);
        // Passers-by may have come meanwhile, so the client is told by what it does.
        const auto clients = std::ranges::find_if(_characters->Characters(), [](const CharacterView* character) {
            return character != nullptr &&
                   dynamic_cast<CorpseOrderVisitorBehaviour*>(character->CurrentBehaviour()) != nullptr;
        });
        ASSERT_NE(clients, _characters->Characters().end());
        // A handle instead of the plain pointer, because the end of the test waits for this
        // character to be destroyed.
        const Handle<CharacterView> client = *clients;
        _corpses->RemoveCorpseOrder(order); // The player need not wait for the hand-over.

        PlayUntil([&] { return CorpsesInSight() == 0; });
        // The times follow on from each other: the event comes 0.5 s after the corpse is out of
        // sight, and the client is gone 4.5 s later, 5 s in all.
        EXPECT_NEAR(PlayUntil([&, event = served] { return Heard(event) == 1; }), 0.5, 0.05);
        EXPECT_NEAR(PlayUntil([&] { return client == nullptr; }), 4.5, 0.05);
        // Nothing may be left behind for the next order: no corpse at the point and nobody in the
        // queue.
        EXPECT_TRUE(FirstPoint<CorpseOfferCyclePointView>(MapPoints::Type::RoomCycle, room).IsEmpty());
        EXPECT_EQ(_points->QueueLength(), 0);
    }
}

} // namespace

} // namespace qa
