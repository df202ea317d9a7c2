/*
 * Checks how places in the yard are offered, taken, waited for and given back, how graves go
 * through their states, and how the parking meter collects and pays. Places are asked for through
 * _points and given back with FreePoint, which also serves those who wait. Graves run on timed
 * progresses, so the tests move them on with Play or SkipTime and then read the state. The
 * callbacks bound to _owner only count, so a number above the expected one means that an event was
 * repeated.
 */
#include "game/world/PointsTest.h"

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "check-content/PointChecks.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/text/Text.h"
#include "game/characters/CharactersFactory.h"
#include "game/characters/points/VisitorPoints.h"
#include "game/characters/view/CharacterView.h"
#include "game/core/events/AppEventProvider.h"
#include "game/core/levels/LevelSystem.h"
#include "game/ui/framework/feedback/CollectPopup.h"
#include "game/ui/framework/feedback/TextFxView.h"
#include "game/world/LevelView.h"
#include "game/world/camera/InputSystem.h"
#include "game/world/points/DonationPointView.h"

namespace qa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr RoomType Toilet = RoomType::ToiletService;

/// Asks for a place in the toilet, and stays where it is.
struct Customer : EntityBehaviourBase {
    // The room answers with a work place, with a queue place when it is full, or with null when
    // the queue is full too; each is set as the target as it comes.
    void RunNextStep() override {
        SetTargetPoint(Points->GetRoomPoint(*this, *Resolve<RoomsFactory>().GetRoom(Toilet), true));
    }
};

std::shared_ptr<Customer> SpawnCustomer() {
    auto customer = MakeBehaviour<Customer>();
    Resolve<CharactersFactory>().SpawnCustomCharacter(customer);
    return customer;
}

TEST_F(PointsTest, APointIsOfferedOnlyOnceItsItemIsBought) {
    RoomPointView& forSale = PointOf(Toilet, 2);
    int offers = 0;
    forSale.OnAvailable += {&_owner, [&] { ++offers; }};
    // Taking and freeing the point would announce it if its item were bought; at level 0 the count
    // has to stay at 0.
    forSale.SetAvailable(false);
    MapPointsFactory::FreePoint(&forSale);
    EXPECT_EQ(offers, 0);
    EXPECT_THAT(_points->GetAllPoints(Kind::WorkPlace, Toilet, true), ElementsAre(&PointOf(Toilet, 1)));

    Item(Toilet, 2).Upgrade(true, false, 1);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(_points->GetPoint(Kind::WorkPlace, RoomType::None, false), nullptr) << "exactly no room";
    // Unlike the call above, this overload takes None as any room. It also takes place 1, so the
    // next call is left with place 2 and after that the toilet has none.
    EXPECT_EQ(_points->GetPoint(Kind::WorkPlace, CharacterType::Default, RoomType::None, true), &PointOf(Toilet, 1));
    EXPECT_EQ(_points->GetPoint(Kind::WorkPlace, Toilet, true), &forSale);
    EXPECT_FALSE(_points->IsFreeRoomPoint(Room(Toilet))) << "the point of an item without a row stays unbound";
    const auto* bay = Resolve<LevelSystem>().CurrentLevel()->GetNode().Find("StrayBay")->Get<VisitorParkingPointView>();
    EXPECT_EQ(bay->Item(), nullptr);
    EXPECT_FALSE(bay->IsAvailable());
}

TEST_F(PointsTest, AnUpgradeShortensTheRunningCycleWhichEndsOnce) {
    RoomPointView& point = PointOf(Toilet, 1);
    int ends = 0;
    point.CycleDelayComplete += {&_owner, [&] { ++ends; }};
    point.StartCycle();
    const float before = point.GetCycleProgress()->TargetValue();
    Item(Toilet, 1).Upgrade(true, false, 1);
    EXPECT_LT(point.GetCycleProgress()->TargetValue(), before);
    // More than twice the old length, so an end at the old target or a second cycle would show up
    // as a second call.
    Play(2 * before + 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(point.GetCycleProgress(), nullptr);
}

TEST_F(PointsTest, WorkersQueueForAFullRoomAndTakeTheirTurns) {
    const auto first = SpawnCustomer();
    const auto second = SpawnCustomer();
    const auto third = SpawnCustomer();
    // One bought place and one queue place serve two customers, so the third gets null and waits
    // without a place.
    RoomPointView& place = PointOf(Toilet, 1);
    EXPECT_EQ(first->TargetPoint(), &place);
    EXPECT_EQ(second->TargetPoint()->Type(), Kind::Queue);
    EXPECT_EQ(third->TargetPoint(), nullptr);
    const std::string room = std::to_string(static_cast<int>(Toilet));
    EXPECT_THAT(_tasks, ElementsAre("RoomQueueFill [" + room + ", 0]", "RoomQueueFill [" + room + ", 1]"));

    // A work place left behind as its target is not the third one's to free.
    third->SetTargetPoint(&place);
    // The freed place goes straight to the second customer, whose queue place goes to the third,
    // which leaves a queue of 1. Had the third one freed the place on giving up its target, it
    // would be on offer with somebody in it.
    MapPointsFactory::FreePoint(&place);
    EXPECT_EQ(second->TargetPoint(), &place);
    EXPECT_FALSE(place.IsAvailable());
    EXPECT_EQ(third->TargetPoint()->Type(), Kind::Queue);
    EXPECT_EQ(_points->QueueLength(), 1);

    // Those who wait belong to the yard, so leaving it must empty the queue.
    MoveTo(Village);
    EXPECT_EQ(_points->QueueLength(), 0);
}

TEST_F(PointsTest, AWaitForStorageIsAnsweredOnce) {
    int calls = 0;
    const QueueElement::QueueEvent onFree{&_owner, [&] { ++calls; }};
    PointView* first = _points->GetStoragePoint(onFree, RoomType::Garage);
    PointView* second = _points->GetStoragePoint(onFree, RoomType::Garage);
    EXPECT_EQ(_points->GetStoragePoint(onFree, RoomType::Garage), nullptr);
    // The two gurneys were taken, so the third request left a wait behind. The first gurney to
    // come free answers and ends that wait, and the second finds nobody to call.
    MapPointsFactory::FreePoint(first);
    MapPointsFactory::FreePoint(second);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(_points->QueueLength(), 0);
}

TEST_F(PointsTest, AGraveGoesRoundItsStates) {
    GravePointView& grave = Grave(3);
    int cleared = 0;
    grave.Cleared += {&_owner, [&] { ++cleared; }};
    // The second round shows that a cleared grave can be used again: its burial takes the count
    // from 1 to 2, and the old flower and visitor are gone.
    for (int round = 1; round <= 2; ++round) {
        ASSERT_EQ(_points->GetGravePlace(State::Wait, true), &grave);
        grave.PrepareForCorpse();
        grave.SetCorpse(NewCorpse());
        EXPECT_TRUE(Shows(grave, "Coffin") && Shows(grave, "Visitor0"));
        EXPECT_THAT(_analytics, Contains("CemeteryFull [1]"));

        // With false the reset counts the coffin as a burial and takes it off CemeteryCorpses;
        // with true, as in other tests, it begins without a burial to count.
        grave.StartReset(false);
        grave.GraveCare();
        EXPECT_EQ(Value(GameParamType::Corpses), round);
        EXPECT_TRUE(_corpses->CemeteryCorpses.empty());
        EXPECT_TRUE(Shows(grave, "Mound") && Shows(grave, "Flower0") && !Shows(grave, "Flower1"));

        Play(grave.GetCycleProgress()->TargetValue() + 1);
        EXPECT_EQ(cleared, round);
        EXPECT_TRUE(Shows(grave, "Waiting") && !Shows(grave, "Flower0") && !Shows(grave, "Visitor0"));
        EXPECT_TRUE(_corpses->CemeteryProgresses.empty());
    }
}

TEST_F(PointsTest, GardenersGetTheLeastTendedGraveThatIsNotAboutToEnd) {
    for (const int plot : {3, 4}) {
        Grave(plot).StartReset(true);
        Grave(plot).GetCycleProgress()->SetTarget(100);
    }
    // Both are untended, so the tie goes to the first plot; the list of tended graves then rules
    // that one out.
    EXPECT_EQ(_points->GetGravePlace(State::Reset, false), &Grave(3));
    const std::vector<Handle<GravePointView>> tended{&Grave(3)};
    EXPECT_EQ(_points->GetGravePlace(State::Reset, false, nullptr, tended), &Grave(4));
    Grave(3).GraveCare();
    // At 70 of 100 seconds grave 4 is still offered, being the less tended one. At 70.1 it counts
    // as about to end and the choice falls back to grave 3.
    Grave(4).SkipTime(70);
    EXPECT_EQ(_points->GetGravePlace(State::Reset, false), &Grave(4));
    Grave(4).SkipTime(0.1F);
    EXPECT_EQ(_points->GetGravePlace(State::Reset, false), &Grave(3));
}

TEST_F(PointsTest, NoCoffinGoesUncounted) {
    GravePointView& grave = Grave(3);
    grave.StartReset(true);
    grave.SetCorpse(NewCorpse());
    // Longer than the 100 seconds of the reset that was running when the coffin came, so that
    // reset would have ended by now.
    Play(120);
    EXPECT_EQ(grave.CurrentState(), State::ReadyToWork) << "the old reset must not empty it";

    // The new coffin pushes the old one out, which is counted at this moment; the new one stays in
    // the list uncounted.
    grave.SetCorpse(NewCorpse());
    EXPECT_EQ(Value(GameParamType::Corpses), 1);
    EXPECT_EQ(_corpses->CemeteryCorpses.size(), 1U);

    Grave(4).StartReset(true);
    // Adds one for the coffin in grave 3. Grave 4 is only resetting, holds no coffin and adds
    // nothing.
    _points->ClearAllGraves();
    EXPECT_EQ(Value(GameParamType::Corpses), 2);
    EXPECT_EQ(_points->GetNoEmptyGraves(), 0);
    EXPECT_TRUE(_corpses->CemeteryCorpses.empty());
}

TEST_F(PointsTest, ACoffinLaidInAFullGraveCountsAndShowsWhatABoostMakesOfIt) {
    constexpr int CorpsesPerBurialBoost = 40;
    // The yard's own edit has to run first, since it adds the level and the rows; the boost is put
    // on top of it.
    _editBalance = [edit = _editBalance](BalanceConfig& balance) {
        edit(balance);
        BoostConfig& boost = balance.Boosts.emplace_back();
        boost.Id = CorpsesPerBurialBoost;
        boost.K = 3;
    };
    // SetUp has already entered the yard with the old balance, so it is entered again for the
    // boost to count.
    EnterYard();
    GravePointView& grave = Grave(3);
    grave.PrepareForCorpse();
    grave.SetCorpse(NewCorpse());
    // The second coffin counts the first one as 1 x 3, and a single popup shows that 3.
    grave.SetCorpse(NewCorpse());
    EXPECT_EQ(Value(GameParamType::Corpses), 3);
    std::vector<std::string> shown;
    for (const TextFxView* fx : Resolve<Scene>().Root().FindAllInChildren<TextFxView>()) {
        shown.emplace_back(fx->GetNode().FindInChildren<Text>()->GetText());
    }
    EXPECT_THAT(shown, ElementsAre(HasSubstr("+ 3")));
}

TEST_F(PointsTest, ABlockedGraveWaitsForTheTutorial) {
    GravePointView& grave = Grave(3);
    grave.Block();
    grave.StartReset(true);
    Play(120);
    grave.StartTutorialReset();
    // The tutorial's reset takes five seconds instead of 100: it still runs at 4.9 and is over at
    // 5.1.
    Play(4.9);
    EXPECT_EQ(grave.CurrentState(), State::Reset);
    Play(0.2);
    EXPECT_EQ(grave.CurrentState(), State::Wait);
}

TEST_F(PointsTest, TheMeterFillsToItsLimitAndPaysOnATap) {
    auto& meter = dynamic_cast<DonationPointView&>(*_points->GetAnyPoint(Kind::PayParking));
    GameProgress& cash = *_timers->GetProgressGameSystem(GameParamType::ParkingClickableCash);
    const Node& popup = Resolve<CollectPopup>().GetNode();
    // The popup rounds a half to the even number, so 12.5 shows as 12 and 13.5 as 14. The second
    // pass tops up the same cash, which is why the tap below pays 13.5 and not the sum of both.
    for (const auto& [limit, shown] : {std::pair{12.5F, "12<"}, std::pair{13.5F, "14<"}}) {
        cash.SetTarget(limit);
        for (int i = 0; i < 50; ++i) {
            meter.AddCash();
        }
        EXPECT_FLOAT_EQ(cash.CurrentValue(), limit);
        EXPECT_THAT(popup.FindInChildren<Text>()->GetText(), StartsWith(shown));
    }

    const float before = Value(GameParamType::Soft);
    EXPECT_TRUE(meter.Touch());
    EXPECT_FLOAT_EQ(Value(GameParamType::Soft), before + 13.5F);
    EXPECT_FALSE(meter.Touch());

    meter.AddCash();
    ASSERT_TRUE(popup.IsActive());
    const Vec2 pixel = PixelOf(meter.GetNode().Position() + Vec3(0, 0.3F, 0));
    RunScript(fmt::format("tap {} {}", pixel.x, pixel.y));
    EXPECT_EQ(cash.CurrentValue(), 0);
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(PointsTest, AHoldOnTheMeterCollectsOnceAndLiftsTheRestrictionOnlyWhenItPays) {
    auto& meter = dynamic_cast<DonationPointView&>(*_points->GetAnyPoint(Kind::PayParking));
    int announced = 0;
    Resolve<AppEventProvider>().Channel(AppEventType::Tutorial) +=
        {&_owner, [&](GameEvents event, const Arguments& /*arguments*/) {
             announced += event == GameEvents::CollectDonates ? 1 : 0;
         }};
    const auto hold = [&] {
        auto& fingers = Resolve<Input>();
        const Vec2 pixel = PixelOf(meter.GetNode().Position() + Vec3(0, 0.3F, 0));
        fingers.FingerDown(0, pixel);
        Play(1);
        fingers.FingerUp(0, pixel);
        Step();
    };
    // The empty meter comes first: a press that pays nothing must leave the restriction in place
    // for the press that does.
    for (const bool pays : {false, true}) {
        if (pays) {
            meter.AddCash();
        }
        _input->SetAllowedToTouch(&meter);
        // Read after AddCash, so a rise can only come from the hold.
        const float before = Value(GameParamType::Soft);
        hold();
        EXPECT_EQ(_input->AllowedToTouch(), pays ? nullptr : &meter) << pays;
        EXPECT_EQ(Value(GameParamType::Soft) > before, pays);
    }
    EXPECT_EQ(announced, 2) << "once for each press";
}

TEST_F(PointsTest, CheckContentFindsMissingAndUnreachablePoints) {
    Mistakes mistakes;
    const LevelView& level = *Resolve<LevelSystem>().CurrentLevel();
    CheckPoints(level, mistakes);
    CheckWalks(level, mistakes);
    // The yard lacks these things on purpose, and other mistakes may be listed beside them. The
    // point under item 9, which has no row, must not be among them.
    EXPECT_THAT(mistakes.Lines(),
                testing::IsSupersetOf({HasSubstr("Garage: needs 1 Exit"), HasSubstr("needs an ItemPlace with a gurney"),
                                       HasSubstr("needs an oven or a capsule"), HasSubstr("nobody can walk to")}));
    EXPECT_THAT(mistakes.Lines(), testing::Not(Contains(HasSubstr("Unlisted"))));
}

} // namespace
} // namespace qa
