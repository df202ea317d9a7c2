/*
 * Plays the town's ad events from start to end: the visitor with cash, the reaper and the sexton.
 * Each test sets the periods, begins the town, lets game time pass and then ends an ad through
 * RunAdEvent. It follows an event by its State and by counting the characters that currently have
 * the matching behaviour. The two can differ, since a character may still be walking off when its
 * event is over.
 */
#include <algorithm>

#include "game/characters/CharactersFactory.h"
#include "game/characters/view/CharacterView.h"
#include "game/events/TownTest.h"
#include "game/events/ads/AdEventBehaviour.h"
#include "game/events/ads/LevelAdEvent.h"
#include "game/monetization/adwindows/AdPlacementWindow.h"
#include "game/monetization/offers/MainWindowOffer.h"
#include "game/monetization/offers/OffersFactory.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/world/points/MapPointsFactory.h"

namespace qa {
namespace {

/// Location 1 after the tutorial, where the visitor, the reaper and the sexton come when the test says.
class AdEventsTest : public TownTest {
protected:
    AdEventsTest() {
        // The earlier edit is copied first and called from the new one; its values are set before
        // these, so these win.
        const auto town = _editBalance;
        _editBalance = [this, town](BalanceConfig& balance) {
            town(balance);
            balance.AdCashPeriod = 100;
            balance.ReaperPeriod = _reaperPeriod;
            balance.GraveCleanerEventTime = _cleanerPeriod;
            balance.MainWindowOfferDuration = 24 * 3600;
            balance.ReaperCorpseCount = 2.5F;
            balance.AdCashTokensReward = 15;
            balance.AdCasshHardReward = 5;
        };
    }

    // A day is far longer than any test plays, so these two stay away unless a test shortens the
    // period. The values are read when the balance is edited, so a test must change them before
    // Begin.
    float _reaperPeriod = 24 * Hour;
    float _cleanerPeriod = 24 * Hour;

    // Finds the event by its class. It throws rather than giving null, so a test stops at a
    // missing event at once.
    template <class T>
    T& Event() {
        for (const auto& event : _events->AdEvents()) {
            if (auto* found = dynamic_cast<T*>(event.get())) {
                return *found;
            }
        }
        throw std::runtime_error("no such event");
    }

    // Counts by current behaviour, so a character that has changed to another one is no longer
    // counted. Handles of removed characters are null and are passed over.
    template <class T>
    static int CountWith() {
        const auto& all = Resolve<CharactersFactory>().Characters();
        return static_cast<int>(std::ranges::count_if(all, [](const Handle<CharacterView>& character) {
            return character != nullptr && dynamic_cast<T*>(character->CurrentBehaviour()) != nullptr;
        }));
    }

    static int WaitingGraves() {
        return Resolve<MapPointsFactory>().GetAvailableGravesCount(GravePointView::State::Wait);
    }
};

using State = LevelAdEvent::EventState;

TEST_F(AdEventsTest, TheFirstVisitorComesAfterTwicePeriodAndPaysEvenIfItHasGone) {
    Begin();
    auto& cash = Event<AdCashLevelEvent>();
    // PlayUntil gives the time it took. With a period of 100 the first visit is due at 200, and
    // 300 is only the limit of waiting.
    EXPECT_NEAR(PlayUntil([&] { return cash.State == State::Spawned; }, 300), 200, 0.1);
    ASSERT_EQ(CountWith<AdCashBehaviour>(), 1);

    // Its card ran out while the ad played, and it has been sent home.
    CharacterView* visitor = Resolve<CharactersFactory>().GetCharacter(
        [](CharacterView& character) { return dynamic_cast<AdCashBehaviour*>(character.CurrentBehaviour()); });
    // Removing the character resets its event to None, so the reward below is paid with no visitor
    // present.
    Resolve<CharactersFactory>().RemoveCharacterView(*visitor);
    EXPECT_EQ(cash.State, State::None);
    const float hard = Value(GameParamType::Hard);
    const float tokens = Value(GameParamType::Tokens);
    _events->RunAdEvent(cash.Placement);
    // The visitor offers either 5 hard or 15 tokens; the test accepts both, as it does not set
    // which.
    EXPECT_TRUE(Value(GameParamType::Hard) == hard + 5 || Value(GameParamType::Tokens) == tokens + 15);
    EXPECT_EQ(cash.State, State::None);

    // And the next one comes after one period.
    EXPECT_NEAR(PlayUntil([&] { return cash.State == State::Spawned; }, 300), 100, 0.1);
}

TEST_F(AdEventsTest, ATapOnTheWaitingVisitorOpensTheAdOfWhatItOffers) {
    Begin();
    auto& cash = Event<AdCashLevelEvent>();
    // The visitor can be tapped to open the ad once its card is on the main window, so the test
    // waits for the card and not just for the spawn.
    const auto cardShown = [&] {
        const auto& cards = Resolve<OffersFactory>().MainWindowItems();
        return std::ranges::any_of(cards, [&](const Handle<MainWindowOffer>& card) {
            return card != nullptr && card->Placement == cash.Placement && !card->IsHidden();
        });
    };
    PlayUntil(cardShown, 400);
    auto* window = Resolve<WindowsSystem>().GetWindow<AdPlacementWindow>();
    ASSERT_NE(window, nullptr);
    // The window exists before it is shown; this makes sure that the tap is what opens it.
    ASSERT_FALSE(window->IsOpened());

    CharacterView* visitor = Resolve<CharactersFactory>().GetCharacter(
        [](CharacterView& character) { return dynamic_cast<AdCashBehaviour*>(character.CurrentBehaviour()); });
    ASSERT_NE(visitor, nullptr);
    visitor->OnTouched();
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(window->Placement(), cash.Placement);
    EXPECT_EQ(cash.State, State::Spawned) << "it waits while the ad is offered";
}

TEST_F(AdEventsTest, AReaperWithoutGravesToFillTriesAgainAndLetsTheVisitorIn) {
    _reaperPeriod = 10;
    Begin();
    auto& reaper = Event<ReaperLevelEvent>();
    auto& cash = Event<AdCashLevelEvent>();
    // Puts a corpse into each waiting grave, on inactive nodes too, so the reaper finds none to
    // fill.
    for (GravePointView* grave : At(".").FindAllInChildren<GravePointView>(Inactive::Include)) {
        if (grave->CurrentState() == GravePointView::State::Wait) {
            grave->SetCorpse(std::make_shared<CorpseObject>());
        }
    }
    ASSERT_EQ(WaitingGraves(), 0);
    // The reaper's first step sends it away at once; it must not be left as if it waited.
    Play(11);
    EXPECT_EQ(reaper.State, State::None);
    EXPECT_EQ(CountWith<AdReaperBehaviour>(), 0);
    // 11 seconds are already played, so 189 are left of the visitor's 200: the failed reaper has
    // not delayed it.
    EXPECT_NEAR(PlayUntil([&] { return cash.State == State::Spawned; }, 300), 200 - 11, 0.5);
}

TEST_F(AdEventsTest, AWaitingReaperHoldsTheVisitorBackAndBringsItsPeopleToTheGraves) {
    _reaperPeriod = 10;
    Begin();
    ASSERT_GT(WaitingGraves(), 0);
    auto& reaper = Event<ReaperLevelEvent>();
    auto& cash = Event<AdCashLevelEvent>();
    PlayUntil([&] { return reaper.State == State::Spawned; }, 20);
    // Well past the 200 at which the visitor would have come by itself.
    Play(300);
    EXPECT_EQ(cash.State, State::None) << "the visitor waits while the reaper does";

    int people = 0;
    _events->RunAdEvent(AdPlacement::ReaperEvent);
    PlayUntil(
        [&] {
            // The people vanish one by one as they are buried, so the highest number seen is kept,
            // not the last.
            people = std::max(people, CountWith<CorpseBehaviour>());
            return reaper.State == State::None;
        },
        120);
    // The balance asks for 2.5 corpses, which makes 3 people.
    EXPECT_EQ(people, 3);
    // The visitor is long overdue, so it comes within about 30 seconds and does not wait for a
    // whole new period.
    EXPECT_NEAR(PlayUntil([&] { return cash.State == State::Spawned; }, 100), 0, 30.1);
}

TEST_F(AdEventsTest, AReaperWhoseCardRanOutStillBuriesItsPeopleWhenTheAdEndsBeforeItHasGone) {
    _reaperPeriod = 10;
    Begin();
    auto& reaper = Event<ReaperLevelEvent>();
    // Looks the card up again at each call, as the list may hold empty entries and hidden cards.
    const auto card = [] {
        for (MainWindowOffer* offer : Resolve<OffersFactory>().MainWindowItems()) {
            if (offer != nullptr && offer->Placement == AdPlacement::ReaperEvent && !offer->IsHidden()) {
                return offer;
            }
        }
        return static_cast<MainWindowOffer*>(nullptr);
    };
    PlayUntil([&] { return card() != nullptr; }, 120);
    ASSERT_NE(card(), nullptr);
    // The card runs out under the open ad window, and the ad ends while the reaper is on its way out.
    card()->Hide();
    // Long enough for the event to be over, but the reaper has not left yet; the ad has to end in
    // between.
    Play(4.5F);
    ASSERT_EQ(reaper.State, State::None);
    _events->RunAdEvent(AdPlacement::ReaperEvent);
    int people = 0;
    // The state was None when the ad ended, and the loop below stops at None, so the event gets a
    // second to start again first.
    Play(1);
    PlayUntil(
        [&] {
            people = std::max(people, CountWith<CorpseBehaviour>());
            return reaper.State == State::None;
        },
        120);
    EXPECT_EQ(people, 3);
    EXPECT_EQ(CountWith<AdReaperBehaviour>(), 0);
}

TEST_F(AdEventsTest, ASextonWhoLeftUnpaidIsFollowedByAnother) {
    _cleanerPeriod = 10;
    Begin();
    auto& cleaner = Event<GraveCleanerEvent>();
    // The sexton needs something to clean, so one grave is filled by hand.
    Resolve<MapPointsFactory>()
        .GetGravePlace(GravePointView::State::Wait, false)
        ->SetCorpse(std::make_shared<CorpseObject>());
    ASSERT_GT(Resolve<MapPointsFactory>().GetNoEmptyGraves(), 0);

    // During the tutorial it turns back at once.
    _flags->Remove(GameFlag::TutorialFinished);
    Play(10);
    EXPECT_EQ(cleaner.State, State::None);
    EXPECT_EQ(CountWith<GravesCleanerBehaviour>(), 0);

    _flags->Set(GameFlag::TutorialFinished);
    // One more period of 10 brings the next sexton; the one that turned back has not ended the
    // event for good.
    Play(10);
    EXPECT_EQ(cleaner.State, State::Spawned);
    EXPECT_EQ(CountWith<GravesCleanerBehaviour>(), 1);

    _events->RunAdEvent(AdPlacement::GravesCleaner);
    // The graves are empty as soon as the ad is over, before the sexton has walked away.
    EXPECT_EQ(Resolve<MapPointsFactory>().GetNoEmptyGraves(), 0);
    // Gives the sexton time to leave, after which no character has its behaviour.
    Play(6);
    EXPECT_EQ(CountWith<GravesCleanerBehaviour>(), 0);
}

} // namespace
} // namespace qa
