/*
 * Checks how boosts stack, expire and combine, first on a bare Boost and then through BoostSystem
 * in a running game. The system tests add their rows to the balance before launch, start them by
 * id, and read the result as a factor on Seats. Bonuses of one group add up, and the room group is
 * then multiplied with the global one.
 */
#include "game/core/CoreTest.h"
#include "game/core/boosts/BoostSystem.h"

namespace qa {

namespace {

BoostConfig Row(float factor, float duration, int maxCount) {
    BoostConfig row;
    row.ParamType = GameParamType::Seats;
    row.K = factor;
    row.Duration = duration;
    row.MaxCount = maxCount;
    return row;
}

// The cap of 300 equals Duration times MaxCount, 100 * 3. The first pass of the loop climbs there
// from the 150 seconds set by hand, and the second starts at the cap and must not pass it.
TEST(BoostTest, TimeStacksUpToItsCap) {
    BoostConfig row = Row(2, 100, 3);
    row.NextDurationDelta = 50;
    row.IncludePrevDuration = true;
    Boost boost(row);
    boost.Play();
    EXPECT_EQ(boost.LeftDuration(), 100);
    boost.SetParams(Boost::BoostState::Active, 150, 0);
    for (int run = 0; run < 2; ++run) {
        boost.Play();
        EXPECT_EQ(boost.LeftDuration(), 300);
    }
    EXPECT_EQ(boost.GetBoostValue(), 2);
}

// The value falls by 0.1 for each counted start: 1 - 3 * 0.1 = 0.7, so the fourth start adds
// nothing. It still sets the time back to 60, since Update takes its ten seconds before Play.
TEST(BoostTest, CountStacksAndRestartsItsTime) {
    const BoostConfig row = Row(0.9F, 60, 3);
    Boost boost(row);
    for (int run = 0; run < 4; ++run) {
        boost.Update(10);
        boost.Play();
    }
    EXPECT_NEAR(boost.GetBoostValue(), 0.7, 1e-5);
    EXPECT_EQ(boost.LeftDuration(), 60);
}

class BoostSystemTest : public CoreTest {
protected:
    static constexpr int FirstId = 9000;

    /// Starts the game with these rows more, numbered from `FirstId`, and runs them.
    void BeginWith(const std::vector<BoostConfig>& rows) {
        // The rows are captured by value because the function is kept and applied at a later
        // launch, when the caller's temporary list may be gone.
        _editBalance = [rows](BalanceConfig& balance) {
            for (int id = FirstId; const BoostConfig& row : rows) {
                balance.Boosts.emplace_back(row).Id = id++;
            }
        };
        Begin();
        for (int i = 0; i < std::ssize(rows); ++i) {
            _boosts->RunIdBoost(FirstId + i);
        }
    }

    Inject<BoostSystem> _boosts;
};

// The second row runs twice, so the sum is 1 + 1 + 0.1 + 0.1 = 2.2, and 1.2 once the six seconds
// are over. The handler is added after the starts, so the one change counted is the expiry.
TEST_F(BoostSystemTest, ATimedBoostRunsOutAndAPermanentOneStays) {
    BeginWith({Row(2, 6, 0), Row(1.1F, 0, 5)});
    _boosts->RunIdBoost(FirstId + 1);
    int changes = 0;
    _boosts->BoostStateChangedEvent += {&_owner, [&] { ++changes; }};
    Play(5.9);
    EXPECT_NEAR(_boosts->GetBoostValue(GameParamType::Seats), 2.2, 1e-5);
    Play(1);
    EXPECT_NEAR(_boosts->GetBoostValue(GameParamType::Seats), 1.2, 1e-5);
    EXPECT_EQ(changes, 1);
}

TEST_F(BoostSystemTest, ARoomsBoostsAddUpAndMultiplyWithGlobalOnes) {
    std::vector rows = {Row(1.5F, 0, 0), Row(1.2F, 0, 0), Row(2, 0, 0)};
    rows[0].RoomType = rows[1].RoomType = RoomType::Hall;
    BeginWith(rows);
    _boosts->GetBoostById(FirstId)->SetOwner(&_owner);
    _boosts->GetBoostById(FirstId + 1)->SetOwner(&_owner);
    _params->CreateParam(_owner, GameParamType::Seats, 10);
    EXPECT_NEAR(_params->GetParamValue(_owner, GameParamType::Seats), 10 * 1.7 * 2, 1e-4);
    // An owner that neither room boost was given to gets the global factor alone.
    EXPECT_EQ(_params->BoostValue(GameParamType::Seats, TestOwner()), 2);
}

// The boost runs, yet the factor stays at the neutral 1 instead of 3.
TEST_F(BoostSystemTest, TheBoostOfAnAbsentRoomAppliesToNothing) {
    BoostConfig row = Row(3, 0, 0);
    row.RoomType = RoomType::Cryogenic;
    BeginWith({row});
    MoveTo(Village);
    ASSERT_TRUE(_boosts->GetBoostById(FirstId)->IsActive());
    EXPECT_EQ(_params->BoostValue(GameParamType::Seats, _owner), 1);
}

} // namespace

} // namespace qa
