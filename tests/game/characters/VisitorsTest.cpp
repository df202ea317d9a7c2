/*
 * Sends single visitors into a funeral home with a farewell hall and follows them by what can be
 * seen: weeping, hiding, leaving and donating. Each test makes a behaviour, lets the character
 * factory spawn a character for it, and then plays until its state changes. Places are used up or
 * graves prepared beforehand to steer where the visitor goes.
 */
#include "game/characters/FuneralHomeTest.h"
#include "game/characters/visitors/FarewellVisitors.h"
#include "game/characters/visitors/Passengers.h"
#include "game/world/effects/WorldEffects.h"

namespace qa {

namespace {

class VisitorsTest : public FuneralHomeTest {
protected:
    void SetUp() override {
        FuneralHomeTest::SetUp();
        Build(RoomType::Farewell);
        SendEverybodyHome();
        Resolve<AppEventProvider>().Channel(AppEventType::Tutorial) +=
            {&_owner, [this](GameEvents event, const Arguments& /*list*/) {
                 _donations += event == GameEvents::VisitorDonated ? 1 : 0;
             }};
    }

    template <class T>
    std::shared_ptr<T> SpawnOnTheStreet() {
        // The behaviour is returned and not the character, because the tests call it directly; its
        // Character can be used after the spawn.
        auto visitor = MakeBehaviour<T>(*_points->GetAnyPoint(MapPoints::Type::Exit, RoomType::Hall));
        _characters->SpawnCustomCharacter(visitor);
        return visitor;
    }

    static bool Weeps(const EntityBehaviourBase& visitor) {
        return visitor.Character->GetNode().FindInChildren<CryFxView>() != nullptr;
    }

    int _donations = 0;
};

TEST_F(VisitorsTest, AMournerWeepsGoesHomeAndComesAgain) {
    const auto mourner = SpawnOnTheStreet<JustVisitorBehaviour>();
    PlayUntil([&] { return Weeps(*mourner); });
    const PointView& place = *mourner->TargetPoint();
    EXPECT_EQ(place.RoomType(), RoomType::Farewell);
    EXPECT_FALSE(place.IsAvailable());
    // The tolerance lets the time vary by about a second either way, from 9.95 to 12.05 s.
    EXPECT_NEAR(PlayUntil([&] { return !Weeps(*mourner); }), 11, 1.05);
    EXPECT_TRUE(place.IsAvailable());
    PlayUntil([&] { return mourner->Character->IsHidden(); });
    EXPECT_NEAR(PlayUntil([&] { return !mourner->Character->IsHidden(); }), 11, 1.05);
}

TEST_F(VisitorsTest, ACarPassengerGoesToAGraveOnlyWhenTheHallIsFull) {
    Grave(1).StartReset(true);
    const auto early = SpawnOnTheStreet<ParkingVisitorBehaviour>();
    early->OnCarArrived();
    EXPECT_EQ(early->TargetPoint()->RoomType(), RoomType::Farewell);

    // Each call claims the place it returns, so the empty loop fills the hall and ends when
    // nothing is free.
    while (_points->GetPoint(MapPoints::Type::WorkPlace, CharacterType::Visitor, RoomType::Farewell, true) != nullptr) {
    }
    const auto late = SpawnOnTheStreet<ParkingVisitorBehaviour>();
    late->OnCarArrived();
    EXPECT_EQ(late->TargetPoint()->RoomType(), RoomType::Cemetery);
    PlayUntil([&] { return early->Character->IsHidden() && late->Character->IsHidden(); });
}

TEST_F(VisitorsTest, ABusPassengerDonatesOnceHoweverTheVisitEnds) {
    const auto visitor = SpawnOnTheStreet<VisitorBehaviour>();
    EXPECT_TRUE(visitor->Spawn());
    EXPECT_TRUE(visitor->View()->IsHidden()) << "there is no grave to visit";

    Grave(1).StartReset(true);
    // With its cycle paused the grave cannot run out during the visit, which would cut the weeping
    // short.
    Grave(1).GetCycleProgress()->Pause();
    EXPECT_TRUE(visitor->Spawn());
    // A visit is already under way, so a second start is refused.
    EXPECT_FALSE(visitor->Spawn());
    PlayUntil([&] { return Weeps(*visitor); });
    EXPECT_NEAR(PlayUntil([&] { return !Weeps(*visitor); }), 10, 0.05);
    PlayUntil([&] { return visitor->View()->IsHidden(); });
    EXPECT_EQ(_donations, 1);

    visitor->Spawn();
    PlayUntil([&] { return Weeps(*visitor); });
    Grave(1).GetCycleProgress()->Play();
    Grave(1).Clear();
    // Clearing the grave ends the weeping at once, with no time played in between.
    EXPECT_FALSE(Weeps(*visitor));
    // At the meter before the visit's time would have been up.
    visitor->View()->EndMoving();
    // Long enough for a second payment for the same visit to show: the total must be exactly one
    // more than before.
    Play(120);
    EXPECT_EQ(_donations, 2);
}

TEST_F(VisitorsTest, TheTutorialsMournersAreGoneAfterEightSecondsOrAtOnceWithoutAPlace) {
    const Handle<CharacterView> mourner = _characters->SpawnCustomCharacter(MakeBehaviour<TutorialVisitorBehaviour>());
    const PointView& place = *mourner->TargetPoint;
    // The handle turns null when the character is destroyed, so this measures its whole life.
    EXPECT_NEAR(PlayUntil([&] { return mourner == nullptr; }), 8, 0.05);
    EXPECT_TRUE(place.IsAvailable());

    while (_points->GetPoint(MapPoints::Type::WorkPlace, CharacterType::Visitor, RoomType::Farewell, true) != nullptr) {
    }
    // With the hall full there is no character at all, and nobody is left waiting in a queue
    // either.
    EXPECT_EQ(_characters->SpawnCustomCharacter(MakeBehaviour<TutorialVisitorBehaviour>()), nullptr);
    EXPECT_EQ(_points->QueueLength(), 0);
}

} // namespace

} // namespace qa
