/*
 * Checks the collections: how an item is won, carried to its monument and kept, and how its extra
 * boost is rented and renewed. The fixture adds a second town that repeats the items and map
 * points of the first under another location id, so tests can tell whether an item is looked up by
 * its id together with its town. Tests act mostly by tapping through scripts, play time until the
 * car and the porters are done, and then compare the collection, the monuments, the windows and
 * the boosts. Several end the game straight after a purchase to see that what was paid and what
 * was bought are saved together.
 */
#include "check-content/CollectionChecks.h"
#include "check-content/Mistakes.h"
#include "engine/content/ContentLibrary.h"
#include "engine/ui/text/Text.h"
#include "game/characters/vehicles/CarView.h"
#include "game/characters/vehicles/VehicleFactory.h"
#include "game/core/CoreTest.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/levels/LevelSystem.h"
#include "game/data/CollectionItem.h"
#include "game/data/Reward.h"
#include "game/data/text/PrettyPrint.h"
#include "game/events/map/CollectionCarBehaviour.h"
#include "game/events/map/MapEventPointView.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/collections/CollectionInfoWindow.h"
#include "game/progression/collections/CollectionsWindow.h"
#include "game/progression/maps/LocationsWindow.h"
#include "game/progression/maps/MapsWindow.h"
#include "game/save/MainRecords.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/LevelView.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/points/CollectionGraveView.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {
namespace {

using enum GameParamType;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

/// Location 1 once more, under another id, with a collection of its own whose items come with the same points.
constexpr LevelInfoData SecondTown{98, LevelType::Main};

// Reuses the whole of Level 1 and changes only the location. The 98 here must stay the same as
// SecondTown.Id, or the level and the balance would speak of different towns.
constexpr std::string_view SecondTownLevel = R"(<content>
  <node id="Levels/Level 98" use="Levels/Level 1"><LevelView location="98"/></node>
</content>)";

class CollectionsTest : public CoreTest {
protected:
    // Set in the constructor, so a test body can still replace or wrap _editBalance before it
    // calls Begin.
    CollectionsTest() {
        Set("SkipTutorial", "true");
        _editBalance = [](BalanceConfig& balance) {
            Resolve<ContentLibrary>().AddText(SecondTownLevel, "second-town.xml");
            balance.MapConfigs.push_back({.Id = SecondTown.Id});
            // The count is taken before the loop because the list grows while it is walked;
            // comparing with size() would never end. Each item is copied out first and keeps its
            // Id, so both towns have an item 1, an item 2 and so on.
            for (std::size_t i = 0, count = balance.Collections.size(); i < count; ++i) {
                CollectionItemConfig item = balance.Collections[i];
                item.Region = SecondTown.Id;
                balance.Collections.push_back(item);
            }
            for (std::size_t i = 0, count = balance.MapEventPoints.size(); i < count; ++i) {
                MapEventPointConfig point = balance.MapEventPoints[i];
                point.Region = SecondTown.Id;
                // Nothing has to be built in the second town, so a point bought there gives its
                // item without waiting.
                point.BuildingTime = 0;
                balance.MapEventPoints.push_back(point);
            }
            // The burials that the tests give would start an offer, whose window would cover the locations'.
            balance.TimeOfferSpawn.clear();
        };
    }

    static CollectionFactory& Collections() { return Resolve<CollectionFactory>(); }
    static qa::Boost& BoostOf(int id) { return *Resolve<BoostSystem>().GetBoostById(id); }
    /// A part of a window, which must be there.
    static Node& In(std::string_view window, std::string_view path) {
        // Both lookups may fail, and either failure throws with the window and the path in the
        // message. That tells more than a crash on a null node.
        Node* windowNode = Resolve<Scene>().Root().Find(fmt::format("Windows/{}", window));
        Node* part = windowNode != nullptr ? windowNode->Find(path) : nullptr;
        if (part == nullptr) {
            throw std::runtime_error(fmt::format("{} has no {}", window, path));
        }
        return *part;
    }
    // False means that the part exists but is hidden. A part that isn't there throws, so a
    // mistyped path can't pass for a hidden button.
    static bool IsShown(std::string_view window, std::string_view path) { return In(window, path).IsActive(); }
    static std::string TextOf(std::string_view window, std::string_view path) {
        return In(window, path).Get<Text>()->GetText();
    }
    // Goes through the burial places of the cemetery and picks the collection grave with this id,
    // which is the id of the item it is for. Other kinds of point fail the cast and are passed
    // over.
    static CollectionGraveView& Monument(int id) {
        for (PointView* point : Resolve<MapPointsFactory>().GetAllPoints(
                 MapPoints::Type::CorpsePlace, CharacterType::CollectionService, RoomType::Cemetery, false)) {
            if (auto* grave = dynamic_cast<CollectionGraveView*>(point); grave != nullptr && grave->Id() == id) {
                return *grave;
            }
        }
        throw std::runtime_error("no such monument");
    }

    // GetCar gives null while no such car is on the map; the tests use that to see it come and go.
    Inject<VehicleFactory> _vehicles;

    // Hides the base fixture's Tap and goes through a script instead, with half a second after
    // each tap for windows to react.
    void Tap(std::string_view path) { RunScript(fmt::format("tap {}\nwait 0.5", path)); }
    // Closes everything first, so that the window is opened anew and shows the item's present
    // state even if it was already open.
    void OpenInfo(CollectionItem& item) {
        Resolve<WindowsSystem>().CloseAllWindows();
        Play(0.5);
        Resolve<WindowsSystem>().OpenWindow<CollectionInfoWindow>({&item});
        Play(0.5);
    }
    // Asks before it plays, so a condition that already holds costs no time and returns 0.
    // Otherwise it plays in steps of 0.1 s and throws once the limit is passed, so the test can't
    // hang.
    double PlayUntil(const std::function<bool()>& holds, double limit) {
        double seconds = 0;
        for (; !holds(); seconds += 0.1) {
            if (seconds > limit) {
                throw std::runtime_error("what the test waits for has not happened");
            }
            Play(0.1);
        }
        return seconds;
    }
};

TEST_F(CollectionsTest, BuyingAPointGrantsOnlyThatTownsItemOnceAndThePortersBuryIt) {
    Begin();
    MoveTo(SecondTown);
    // Enough to pay for any point that the tests unlock.
    Param(Corpses).SetValue(1000);
    RunScript("tap LocationsButton\nwait 1");
    // The fourth in the list is the theatre.
    EXPECT_TRUE(IsShown("Locations", "Point4/Details/Offer/Reward"));
    // The monument stands empty before the purchase, so what it holds later comes from this item.
    EXPECT_FALSE(Monument(3).GetCollectionItem());
    Tap("Point4/Details/Offer/Unlock");

    // Both towns have an item 3, and only the one of the town where the point was bought may be
    // granted.
    EXPECT_NE(Collections().GetItem(3, SecondTown.Id), nullptr);
    EXPECT_EQ(Collections().GetItem(3, FirstLocation.Id), nullptr);
    EXPECT_EQ(Collections().GetData().size(), 1U);
    // The item's own boost runs from the moment it is granted, before the burial is over.
    EXPECT_TRUE(BoostOf(Collections().GetItem(3, SecondTown.Id)->Config().BoostId).IsActive());
    EXPECT_THAT(_analytics, Contains(StartsWith("CollectionItemAdded [Task, GREAT_GRIMALDI, Epic, main]")).Times(1));
    EXPECT_TRUE(Resolve<WindowsSystem>().GetWindow<LocationsWindow>()->IsClosed()) << "the show is watched";

    // The catafalque comes, the porters carry the coffin to the monument, and everybody leaves.
    ASSERT_NE(_vehicles->GetCar<CollectionCarBehaviour>(), nullptr);
    // Reset is the state the monument reaches once the coffin is in place.
    PlayUntil([] { return Monument(3).CurrentState() == GravePointView::State::Reset; }, 120);
    // Item 4 is not owned, so its monument must still be waiting: the porters served only the one
    // they were sent to.
    EXPECT_EQ(Monument(4).CurrentState(), GravePointView::State::Wait);
    PlayUntil([&] { return _vehicles->GetCar<CollectionCarBehaviour>() == nullptr; }, 120);

    // A second grant only complains; the button that buys the point again has nothing left to do.
    Collections().AddItem(3, CollectionFactory::CurrentRegion, "Task");
    EXPECT_EQ(Collections().GetData().size(), 1U);
    RunScript("tap LocationsButton\nwait 1");
    EXPECT_FALSE(IsShown("Locations", "Point4/Details/Info/Claim"));

    Quit();
    Begin();
    EXPECT_NE(Collections().GetItem(3, SecondTown.Id), nullptr);
    // No time is played first: after a restart the monument is finished at once, with no second
    // ride.
    EXPECT_EQ(Monument(3).CurrentState(), GravePointView::State::Reset);
    EXPECT_EQ(Collections().GetData().size(), 1U);
}

TEST_F(CollectionsTest, APointBoughtWithoutItsItemOffersToClaimItOnce) {
    Begin();
    Param(Corpses).SetValue(1000);
    RunScript("tap LocationsButton\nwait 1");
    Tap("Point1/Details/Offer/Unlock");
    // As in a game saved before the town had its collection.
    Collections().LoadFromData(std::vector<CollectionItemData>{});
    Resolve<WindowsSystem>().CloseAllWindows();
    RunScript("wait 1\ntap LocationsButton\nwait 1");
    // The first point is bought but lacks its item; the second was never bought, so it has nothing
    // to claim.
    ASSERT_TRUE(IsShown("Locations", "Point1/Details/Info/Claim"));
    EXPECT_FALSE(IsShown("Locations", "Point2/Details/Info/Claim"));

    Tap("Point1/Details/Info/Claim");
    // The first place in the list is the power station.
    EXPECT_NE(Collections().GetItem(2, FirstLocation.Id), nullptr);
    // The claim gives one item, and the button has to be gone when the list is opened again, or
    // the item could be claimed over and over.
    EXPECT_EQ(Collections().GetData().size(), 1U);
    RunScript("wait 1\ntap LocationsButton\nwait 1");
    EXPECT_FALSE(IsShown("Locations", "Point1/Details/Info/Claim"));
}

TEST_F(CollectionsTest, APointAndItsItemAndABoostAndItsGemsAreKeptTogetherByAKillAtOnce) {
    Begin();
    Param(Corpses).SetValue(1000);
    Param(Hard).SetValue(100);
    RunScript("tap LocationsButton\nwait 1");
    Tap("Point1/Details/Offer/Unlock");
    // Comes right after the purchase, so the point and its item must both be saved by then.
    Kill();
    Begin();
    // The first place in the list is the power station.
    CollectionItem* sparky = Collections().GetItem(2, FirstLocation.Id);
    // Stops the test here, as everything below uses the item.
    ASSERT_NE(sparky, nullptr);
    // The boost's id is copied out because the item belongs to the game that the next Kill ends.
    const int boost = sparky->Config().ExtraBoostId;

    OpenInfo(*sparky);
    Tap("Actions/PayHard");
    Kill();
    Begin();
    // Boost and payment are checked as a pair: 100 - 20 = 80 gems with the boost running. Gems
    // gone without a boost, or a boost with all 100 gems left, would mean that only half was
    // saved.
    EXPECT_TRUE(BoostOf(boost).IsActive());
    EXPECT_EQ(Value(Hard), 80);
}

TEST_F(CollectionsTest, ATasksItemIsBroughtStraightToTheCemetery) {
    // A copy of the fixture's edit, so that the new one can add to it. Calling _editBalance from
    // inside its own replacement would recurse without end.
    const auto edit = _editBalance;
    _editBalance = [edit](BalanceConfig& balance) {
        edit(balance);
        // Index 4 is the item with the Id 5. It is changed after the towns were copied, so only
        // the first town's item becomes a task's reward.
        balance.Collections.at(4).Place = CollectionPlace::FinishTask;
    };
    Begin();
    Reward reward;
    reward.Type = CollectionCard;
    reward.Id = 5;
    EXPECT_FALSE(_system->IsCollectedReward(reward, CollectionFactory::CurrentRegion));
    // An amount of 1 and the item's id 5, the same item that the Reward above describes.
    _system->ClaimReward(CollectionCard, 1, GetCurrencyPlace::Quest, 5);
    EXPECT_TRUE(_system->IsCollectedReward(reward, CollectionFactory::CurrentRegion));
    // The same id in the other town still counts as not collected.
    EXPECT_FALSE(_system->IsCollectedReward(reward, SecondTown.Id));

    // It sets out from the edge of town, not from the golf club, whose point the item no longer comes with.
    const CarView* car = _vehicles->GetCar<CollectionCarBehaviour>();
    ASSERT_NE(car, nullptr);
    const PointView* spawn =
        Resolve<MapPointsFactory>().GetPoint(MapPoints::Type::CarSpawn, RoomType::FuneralVisitorParking, false);
    // No time has been played since the claim, so the car must still be where it set out.
    EXPECT_LT(glm::distance(car->GetNode().Position(), spawn->GetNode().Position()), 0.5F);
    // The camera is over the car at once, and follows it from there.
    const GameCamera& camera = Resolve<GameCamera>();
    // The camera is kept within bounds and may not be able to stand right over a car at the edge
    // of town, so the car's position is put through the same bounds. Only x and z are compared,
    // since height doesn't matter on the ground.
    const Vec3 overCar = camera.GetBounded(car->GetNode().Position());
    EXPECT_LT(glm::distance(Vec2(camera.GroundPoint().x, camera.GroundPoint().z), Vec2(overCar.x, overCar.z)), 0.01F);
    PlayUntil([] { return Monument(5).CurrentState() == GravePointView::State::Reset; }, 120);
}

TEST_F(CollectionsTest, ABoostIsRentedOneAtATimeAndRenewedOnlyNearItsEnd) {
    Begin();
    // Puts both items straight into the collection, without buying a point.
    Collections().LoadFromData(1, FirstLocation.Id);
    Collections().LoadFromData(2, FirstLocation.Id);
    CollectionItem& matron = *Collections().GetItem(1, FirstLocation.Id);
    CollectionItem& sparky = *Collections().GetItem(2, FirstLocation.Id);
    qa::Boost& matronsBoost = BoostOf(matron.Config().ExtraBoostId);
    Param(Hard).SetValue(100);

    OpenInfo(matron);
    Tap("Actions/PayHard");
    EXPECT_TRUE(matronsBoost.IsActive());
    // The rent is 20 gems, and paying it closes the window.
    EXPECT_EQ(Value(Hard), 80);
    EXPECT_TRUE(Resolve<WindowsSystem>().GetWindow<CollectionInfoWindow>()->IsClosed());
    EXPECT_EQ(Collections().GetActiveItem(), &matron);

    // Renewal is offered from 900 s left on, in both windows.
    for (const auto& [left, shown] : {std::pair(1000.0F, false), std::pair(899.0F, true)}) {
        SCOPED_TRACE(left);
        // Sets the time left directly instead of playing it away. 1000 s lies above the limit of
        // 900 and 899 s just below it, so one round must hide the renewal and the other must show
        // it.
        matronsBoost.SetParams(qa::Boost::BoostState::Active, left, 1);
        OpenInfo(matron);
        EXPECT_EQ(IsShown("CollectionInfo", "Content/Actions/PayHard"), shown);
        EXPECT_EQ(IsShown("CollectionInfo", "Content/Actions/WatchAd"), shown);
        // An item is never blocked by its own running boost, only by that of another.
        EXPECT_FALSE(IsShown("CollectionInfo", "Content/Blocked"));
        if (shown) {
            EXPECT_THAT(TextOf("CollectionInfo", "Content/Actions/PayHard/Face/Front/Labels/Label"),
                        HasSubstr(PrettyPrint::ToLocalized("RENEW_BOOST")));
        }
        Resolve<WindowsSystem>().CloseAllWindows();
        // The album is opened afresh in each round, so that its panel reflects the time just set.
        RunScript("wait 0.5\ntap CollectionsButton\nwait 1");
        EXPECT_TRUE(IsShown("Collections", "Active/Content"));
        EXPECT_EQ(IsShown("Collections", "Active/Content/Renew"), shown);
    }

    // Another item waits until the first one's boost is over, gems or not.
    OpenInfo(sparky);
    EXPECT_TRUE(IsShown("CollectionInfo", "Content/Blocked"));
    EXPECT_EQ(TextOf("CollectionInfo", "Content/Blocked/Label"), PrettyPrint::ToLocalized("CANT_ACTIVE_BOOST"));
    // Both ways to pay are tried while the item is blocked. Neither may start the boost, and the
    // gems must stay at 80.
    Tap("Actions/PayHard");
    Tap("Actions/WatchAd");
    EXPECT_FALSE(BoostOf(sparky.Config().ExtraBoostId).IsActive());
    EXPECT_EQ(Value(Hard), 80);

    // Ends the first boost at once, which is what frees the second item.
    matronsBoost.Stop();
    OpenInfo(sparky);
    EXPECT_FALSE(IsShown("CollectionInfo", "Content/Blocked"));
    Tap("Actions/WatchAd");
    // The boost starts only after the ad is through: the script waits for the Collect button and
    // taps it.
    RunScript("wait-for Collect 6\ntap Collect\nwait 0.5");
    EXPECT_TRUE(BoostOf(sparky.Config().ExtraBoostId).IsActive()) << "the ad button works again once nothing blocks it";
}

TEST_F(CollectionsTest, ThePanelRenewsForGemsOrAnAdAndAWindowClosedDuringItsAdStillGetsTheBoost) {
    Begin();
    Collections().LoadFromData(1, FirstLocation.Id);
    Collections().LoadFromData(2, FirstLocation.Id);
    CollectionItem& matron = *Collections().GetItem(1, FirstLocation.Id);
    qa::Boost& matronsBoost = BoostOf(matron.Config().ExtraBoostId);
    Param(Hard).SetValue(100);
    // 100 s left is well below 900, so the panel offers the renewal from the start.
    matronsBoost.SetParams(qa::Boost::BoostState::Active, 100, 1);
    const auto openPanel = [this] {
        Resolve<WindowsSystem>().CloseAllWindows();
        RunScript("wait 0.5\ntap CollectionsButton\nwait 1");
    };

    openPanel();
    Tap("Active/Content/Renew/PayHard");
    EXPECT_EQ(Value(Hard), 80);
    // A renewal has to lift the time left above the limit, so that the offer disappears again.
    EXPECT_GT(matronsBoost.LeftDuration(), 900);
    EXPECT_THAT(_analytics, Contains("CurrencySpend [hard, Hard, CollectionWindow, Collection, 20, 80]"));

    // Put back to 100 s, because after the renewal for gems the panel would no longer offer the
    // ad.
    matronsBoost.SetParams(qa::Boost::BoostState::Active, 100, 1);
    openPanel();
    Tap("Active/Content/Renew/WatchAd");
    RunScript("wait-for Collect 6\ntap Collect\nwait 0.5");
    EXPECT_GT(matronsBoost.LeftDuration(), 900);
    // The ad replaces the payment, so the gems stay at 80.
    EXPECT_EQ(Value(Hard), 80);

    // The item's window is closed while its ad plays: the boost that was watched for runs all the same, once.
    matronsBoost.Stop();
    CollectionItem& sparky = *Collections().GetItem(2, FirstLocation.Id);
    OpenInfo(sparky);
    Tap("Actions/WatchAd");
    // The ad is still running here. Its reward must not depend on the window that started it.
    Resolve<WindowsSystem>().CloseAllWindows();
    RunScript("wait-for Collect 6\ntap Collect\nwait 0.5");
    EXPECT_TRUE(BoostOf(sparky.Config().ExtraBoostId).IsActive());
    EXPECT_TRUE(Resolve<WindowsSystem>().GetWindow<CollectionInfoWindow>()->IsClosed());
    // Two finished ads, one from the panel and one from the closed window. The renewal for gems
    // doesn't count, and a reward given twice would make it three.
    EXPECT_THAT(_analytics, Contains(StartsWith("RewardFinish [CollectionExtraBoost")).Times(2));
}

TEST_F(CollectionsTest, ATileOfAnItemNotFoundLeadsToWhereItIsFound) {
    Begin();
    RunScript("wait 2\ntap CollectionsButton\nwait 1");
    EXPECT_EQ(TextOf("Collections", "Item1_1/Face/Name"), PrettyPrint::ToLocalized("NOT_FOUND"));
    // The tile's name holds the location and then the item's id, so this is item 1 of the first
    // town, where the game now is. That is why its tap opens the list of places in this town.
    Tap("Item1_1");
    EXPECT_TRUE(Resolve<WindowsSystem>().GetWindow<LocationsWindow>()->GetNode().IsActive()) << "found here";

    Resolve<WindowsSystem>().CloseAllWindows();
    MoveTo(SecondTown);
    RunScript("wait 2\ntap CollectionsButton\nwait 1");
    // The same tile as before, but seen from the second town. The item can't be won here, so the
    // tap opens the maps instead.
    Tap("Item1_1");
    EXPECT_TRUE(Resolve<WindowsSystem>().GetWindow<MapsWindow>()->GetNode().IsActive()) << "found elsewhere";
}

TEST_F(CollectionsTest, ContentIsRefusedThatWouldLoseAnItemOrItsBoost) {
    // Replaces the fixture's edit altogether, so there is no second town and the indexes count the
    // first town's items alone. Each item gets one fault of its own, which keeps the reported
    // lines apart.
    _editBalance = [](BalanceConfig& balance) {
        balance.Collections.at(0).Id = 0;
        balance.Collections.at(1).Region = 77;
        balance.Collections.at(2).ExtraBoostId = 9999;
        // The extra boost becomes the same as the item's own boost, though the two are meant to
        // run independently.
        balance.Collections.at(3).ExtraBoostId = balance.Collections.at(3).BoostId;
        balance.Collections.at(4).Place = CollectionPlace::FinishTask;
    };
    Begin();
    // The game still starts, and the album and the map leave out what they cannot show.
    RunScript(
        "wait 2\ntap CollectionsButton\nwait 1\ntap Collections/Window/Header/Close\nwait 1\ntap MapButtons\nwait 1");
    // Neither the section of the unknown location 77 nor the tile of the item moved there may be
    // drawn.
    EXPECT_EQ(Resolve<Scene>().Root().Find("Windows/Collections")->Find("Location77"), nullptr);
    EXPECT_EQ(Resolve<Scene>().Root().Find("Windows/Collections")->Find("Item77_2"), nullptr);
    Mistakes mistakes;
    CheckCollections(mistakes);
    // Further lines are allowed, as one wrong value may break more than one rule; these six must
    // be among them.
    EXPECT_THAT(mistakes.Lines(), testing::IsSupersetOf({HasSubstr("PlaceId"), HasSubstr("location 77 needs"),
                                                         HasSubstr("9999"), HasSubstr("more than 900"),
                                                         HasSubstr("must not have the Id"), HasSubstr("point 1 of")}));
}

} // namespace
} // namespace qa
