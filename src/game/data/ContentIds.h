#pragma once

#include <array>

#include "game/data/types/GameEvents.h"

// The rows of the balance that the code knows by their id, each because some rule of the game hangs on that very row.
// The game and check-content both read them from here, and check-content refuses a balance that lacks a row the game
// needs. A designer who renumbers one of these rows changes its id here too.

namespace qa {

/// Offers.csv, by `Id`.
namespace OfferIds {

/// A box's id is its tier, in Offers.csv and in a `Box-<tier>` reward alike. The first box, the rare one, is free for
/// an ad a few times a day; the store and its badge count on that.
inline constexpr int FreeBox = 1;
/// The epic box: bought with its free uses, then for gems.
inline constexpr int EpicBox = 2;
/// The legendary box, the highest tier there is.
inline constexpr int LastBox = 3;
/// Gems free for an ad, a few times a day, with their own countdown.
inline constexpr int FreeHard = 7;
/// The researcher and the builder of the crew, which the shortage windows sell when a job waits for them.
inline constexpr int Researcher = 20;
inline constexpr int Builder = 21;
/// The pack that the starter window sells.
inline constexpr int StarterPack = 40;
/// Sold for money, and paid by their own systems rather than by the store.
inline constexpr int GrowthFund = 998;
inline constexpr int PiggyBank = 999;

/// The box that a finished corpse order pays, by its tier.
inline constexpr int OrderBox = FreeBox;
/// The row whose `Value` and `Value1` are the fewest and most duplicates of a card in the daily quests' box.
inline constexpr int DailyQuestsBox = FreeBox;

/// Named in the analytics of the welcome-back window and of the watch-an-ad window when they show. Neither has a row
/// in the present balance, and then nothing is reported; give them one to have them reported.
inline constexpr int OfflineEarnings = 16;
inline constexpr int AdPlacement = 18;

/// The rows that the game cannot do without.
inline constexpr std::array Required{FreeBox, EpicBox,     LastBox,    FreeHard, Researcher,
                                     Builder, StarterPack, GrowthFund, PiggyBank};

constexpr bool IsBox(int id) {
    return id >= FreeBox && id <= LastBox;
}

/// Had for an ad, so many times a day.
constexpr bool IsFree(int id) {
    return id == FreeBox || id == FreeHard;
}

/// The three ways to skip time for gems.
constexpr bool IsSkipTime(int id) {
    return id >= 13 && id <= 15;
}

/// The three handfuls of buried corpses for gems.
constexpr bool IsCorpses(int id) {
    return id >= 35 && id <= 37;
}

} // namespace OfferIds

/// Tutorial.csv, by `Id`: the tutorials that the code starts, or asks whether they run, by their id.
namespace TutorialIds {

/// Starts on the first level, and the main tutorials follow it.
inline constexpr int First = 1;
/// Started by the task action `RunCemeteryTutorial`; while it runs the graves are dug in a few seconds.
inline constexpr int Burial = 2;
/// Started by the task action `RunFinishTutorial`; while it runs the main window offers nothing but the free gems.
inline constexpr int Finish = 3;
/// The timeline's first free gems, once the ad offers open.
inline constexpr int FirstHard = 15;
/// The managers: started by the task action `RunCardTutorial` and by the timeline once the tutorial is over. While it
/// runs the store's first box is free and holds the same cards every time.
inline constexpr int Cards = 100;
/// Started by the task action `RunGardenerTutorial`.
inline constexpr int Gardener = 101;
/// Started once, when the crematorium and the cryogenic room are first bought; their orders wait for the tutorial.
inline constexpr int Cremation = 103;
inline constexpr int Cryogenic = 104;
/// Started by the tutorial-launch condition of the same `ID` (TutorialConditions.csv), which waits while the player
/// is idle and no other tutorial runs.
inline constexpr int Idle = 114;
/// Upgrading a manager: the timeline starts it once the card `CardIds::UpgradeShown` could go up a level, and its
/// steps check the card and the manager.
inline constexpr int CardUpgrade = 116;
/// The skills of the event town, started by the event task action `StartTutorialSkill`; its graves too are dug in a
/// few seconds.
inline constexpr int Skill = 1002;

/// Each needs its steps in Tutorial.csv.
inline constexpr std::array Started{First,     Burial,      Finish,    Cards, Gardener, Cremation,
                                    Cryogenic, CardUpgrade, FirstHard, Idle,  Skill};

} // namespace TutorialIds

/// Cards.csv, by `Id`.
namespace CardIds {

/// What a legendary box holds when no card of the location can be drawn.
inline constexpr int LegendaryFallback = 1;
/// What the other boxes hold then.
inline constexpr int Fallback = 5;
/// The manager that the first box of the managers' tutorial always holds.
inline constexpr int FirstBox = 3;
/// The card whose upgrade the tutorial `TutorialIds::CardUpgrade` shows: the one that the first box gave.
inline constexpr int UpgradeShown = FirstBox;

/// Each needs its row.
inline constexpr std::array Required{LegendaryFallback, FirstBox, Fallback};

} // namespace CardIds

/// Tasks.csv, by `ID`, which is also the place of a task in its location's chain.
namespace TaskIds {

/// The tasks of the first location at which a hint points at a button of the HUD: the store's box, the orders that
/// pay tokens, the cards.
inline constexpr int OpenBox = 30;
inline constexpr int GetTokens = 31;
inline constexpr int UpgradeCard = 32;

/// The kind of goal each of them has, for check-content to see that the hint still points the right way.
struct Hinted {
    int Id;
    GameEvents Type;
};
inline constexpr std::array HintedTasks{Hinted{OpenBox, GameEvents::BoxOpened},
                                        Hinted{GetTokens, GameEvents::GotTokens},
                                        Hinted{UpgradeCard, GameEvents::UpgradeCard}};

} // namespace TaskIds

/// Items.csv, by `ItemId` within the cemetery.
namespace CemeteryItems {

/// The training of the grave diggers and of the gardeners: they stand for the cemetery's staff in tasks, in the
/// statistics and in the hints of the event town, and a location reached later starts with a digger.
inline constexpr int Diggers = 1;
inline constexpr int Gardeners = 2;
/// The first grave plot: this and every later item of the cemetery is a plot, numbered from here.
inline constexpr int FirstGravePlot = 3;

} // namespace CemeteryItems

/// Items.csv, by `ItemId` within the garage and within the visitors' parking: the places whose cars the tutorial
/// follows.
namespace GarageItems {
inline constexpr int Car = 1;
} // namespace GarageItems
namespace ParkingItems {
inline constexpr int Bay = 1;
} // namespace ParkingItems

/// Boosts.csv, by `Id`.
namespace BoostIds {

/// How many corpses a burial counts; without the row, as in the present balance, a burial counts one.
inline constexpr int CorpsesPerBurial = 40;

} // namespace BoostIds

} // namespace qa
