#pragma once

#include "engine/object/Inject.h"
#include "engine/object/Object.h"

namespace qa {

class GameBalanceConfigs;
class GameParam;
class GameParamFactory;
class GameSystem;
class SaveSystem;
struct DailyRewardConfig;
enum class GameParamType : int;

/// The login ladder of fourteen days: the day whose gift is due, whether today's is taken, and the taking of it. Both
/// are `GameSystem`'s saved values; the change of day sets today's gift due again.
class DailyRewardsSystem : public Object {
public:
    /// After the last day the ladder starts again.
    static constexpr int DaysInLadder = 14;

    /// The balance has days.
    bool HasLadder() const;
    /// The day whose gift is due.
    int CurrentDay() const;
    /// Today's gift is taken.
    bool IsReceived() const;
    /// The balance's row of that day, if it has one.
    const DailyRewardConfig* RowOfDay(int day) const;

    /// Once the last day's gift is taken, the first day is due next.
    void RestartLadderIfDone();
    /// Takes today's gift, unless it is taken: grants the day's reward, if the day has one, and moves on to the next
    /// day. False when there was nothing to take.
    bool Receive();

private:
    GameParam& Value(GameParamType type) const;

    Inject<GameBalanceConfigs> _balance;
    Inject<GameParamFactory> _params;
    Inject<GameSystem> _game;
    Inject<SaveSystem> _save;
};

} // namespace qa
