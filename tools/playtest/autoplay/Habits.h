#pragma once

// What the player of `autoplay` does. A habit looks at the game, does one small thing if there is cause, and says
// whether it did. It starts from whatever is on the screen and may leave any window open. A feature adds its habit
// here, in a file of its own, and to the list in Autoplay.cpp.

namespace qa {

class Player;

/// While a tutorial runs: reads its tips, presses what it points at, and otherwise waits. Nothing else happens then.
bool FollowTutorial(Player& player);

bool ClaimTask(Player& player);
/// Takes the gift of the day when its window shows.
bool TakeDailyGift(Player& player);
/// Claims a met daily quest, or the day's box once the points are there.
bool ClaimDailyQuest(Player& player);
/// Spins the wheel while a free spin is to be had; the spin pays when it stops or when the window closes.
bool SpinWheel(Player& player);
/// Taps through what a box held.
bool OpenBox(Player& player);
/// Puts a won manager to work in the room, or raises one a level when the task asks or tokens are plentiful; else
/// `RaiseWaitedForManager`.
bool LookAfterManagers(Player& player);
/// Buys with gems what a manager's next level lacks, when a room or one of its items waits for that level.
bool RaiseWaitedForManager(Player& player);
/// Goes to the event's town while it is open, for ten minutes at a time and a seventh of the play meanwhile, and
/// collects what it paid at the end.
bool VisitEventTown(Player& player);
/// In the event town: the reward of a finished task, and the skills that can be paid for.
bool ClaimEventTask(Player& player);
bool LearnEventSkill(Player& player);

bool ApplyFinishedBuilding(Player& player);
/// Makes the `NextPurchase` once there is cash for it.
bool BuySomething(Player& player);

/// Hires, trains or buys a grave plot.
bool DevelopCemetery(Player& player);
/// Accepts a client's order, or collects the pay for one.
bool ServeOrders(Player& player);

/// The cheapest that can be started.
bool StartResearch(Player& player);
bool UnlockTownPoint(Player& player);
/// To the next main location, as soon as enough have been buried.
bool MoveOn(Player& player);

/// Buys a point again whose collection item went missing.
bool ClaimCollectible(Player& player);
/// Rents the best owned item's boost for gems, when none runs and gems are plentiful.
bool RentCollectionBoost(Player& player);

} // namespace qa
