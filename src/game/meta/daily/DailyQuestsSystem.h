#pragma once

#include <vector>

#include "engine/object/Delegate.h"
#include "engine/object/Inject.h"
#include "engine/object/Object.h"
#include "game/progression/cards/CardsWindow.h"

namespace qa {

class CalculationComponent;
class CardsFactory;
class GameBalanceConfigs;
class GameParam;
class GameParamFactory;
class GameSystem;
class GameTask;
class SaveSystem;
struct Reward;
enum class GameParamType : int;

/// The pay of the day's quests: a quest claimed brings its gems, its reward and its points; the points pay three stars
/// on the way to the day's target, and a box at it. The quests themselves are `TaskSystem`'s, the counters
/// `GameSystem`'s values, and each pay is saved with the mark that it was taken.
class DailyQuestsSystem : public Object {
public:
    static constexpr int StarCount = 3;
    using BoxItems = std::vector<CardsWindow::RewardConfig>;

    /// The points that a quest brings, and its gems.
    static int Points(const GameTask& quest);
    static int Gems(const GameTask& quest);
    /// The income of that many seconds, or `fallback` while there is none.
    static float IncomeOr(double seconds, float fallback);
    /// What a quest's soft reward pays.
    static float SoftOf(const Reward& reward);

    /// The points collected towards the box, and the day's target of them.
    float PointsCount() const;
    int TargetPoints() const;
    /// The share of the target that the points make, not capped; 0 for a target of none.
    float PointsShare() const;
    /// How many stars have been paid.
    int StarsReceived() const;
    /// The stars that the points have passed and that are not paid yet, lowest first.
    std::vector<int> DueStars() const;
    /// The points have reached the target and the box is not taken yet.
    bool IsBoxReady() const;

    /// Pays a quest whose goal is reached and marks it paid; false for any other.
    bool Claim(GameTask& quest);
    /// The ad of a watch-ad quest was watched: the quest's goal is reached.
    bool CompleteByAd(GameTask& quest);
    /// Pays that star (from 1) when it is the next one due; false otherwise.
    bool ReceiveReward(int star);
    /// Takes the box once it is ready: marks it taken, rolls it, lets `show` show what it holds and grants that. False
    /// when the box may not be taken or has no offer to roll it.
    bool OpenBox(const Delegate<const BoxItems&>& show);

private:
    GameParam& Value(GameParamType type) const;

    Inject<CardsFactory> _cards;
    Inject<GameBalanceConfigs> _balance;
    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<SaveSystem> _save;
};

} // namespace qa
