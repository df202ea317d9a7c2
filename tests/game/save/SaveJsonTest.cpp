/*
 * Checks how save records go to JSON text and back: the samples must return letter for letter,
 * finite floats with the same value, and bad input is mended rather than refused. Read passes the
 * fixture's _mended to FromJson, and the tests look there for what had to be changed.
 */
#include <bit>
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "SaveSamples.h"
#include "engine/object/Rng.h"
#include "game/save/GameData.h"
#include "game/save/LevelData.h"
#include "game/save/MainData.h"
#include "game/save/SaveJson.h"

namespace qa {
namespace {

using testing::ElementsAre;

class SaveJsonTest : public testing::Test {
protected:
    template <class Record>
    Record Read(std::string_view text) {
        Record record;
        FromJson(text, record, _mended);
        return record;
    }

    std::vector<std::string> _mended;
};

TEST_F(SaveJsonTest, WritesBackEveryKeyAsItWasRead) {
    EXPECT_EQ(ToJson(Read<MainData>(MainSample)), MainSample);
    EXPECT_EQ(ToJson(Read<GameData>(GameSample)), GameSample);
    EXPECT_EQ(ToJson(Read<LevelData>(LevelSample)), LevelSample);
    EXPECT_THAT(_mended, ElementsAre());
}

TEST_F(SaveJsonTest, EveryFloatReadsBackTheSame) {
    using Float = std::numeric_limits<float>;
    // The first is the one that a plain conversion from a double gets wrong.
    std::vector<float> values{7.038531e-26F, 0.1F, 16777216, Float::max(), Float::min(), Float::denorm_min()};
    Rng rng(1);
    while (values.size() < 5000) {
        // From 0 up to the bits of infinity lie the finite floats from zero up, so drawing bits
        // instead of values covers tiny and huge magnitudes alike.
        values.push_back(std::bit_cast<float>(rng.Range(0, std::bit_cast<int>(Float::infinity()))));
    }
    GameData data;
    for (const float value : values) {
        data.Params.push_back({GameParamType::Soft, value});
    }
    data.Params.push_back({GameParamType::Soft, Float::infinity()});
    data.Params.push_back({GameParamType::Soft, Float::quiet_NaN()});
    // JSON has no infinity or NaN, so they are expected as the largest float and 0. As nothing is
    // mended on reading, ToJson has to make the change.
    values.insert(values.end(), {Float::max(), 0});

    const auto read = Read<GameData>(ToJson(data));
    ASSERT_EQ(read.Params.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(read.Params[i].Value, values[i]);
    }
    EXPECT_THAT(_mended, ElementsAre());
}

TEST_F(SaveJsonTest, MendsWhatIsOutOfRangeAndLeavesOutWhatIsUnknown) {
    const auto level = Read<LevelData>(R"({"Soft":{"Type":1,"Value":-5},"LastTaskId":1e30,"Future":[1],"TimeStr":null,
        "Rooms":[{"Type":99,"Level":1},{"Type":2,"Level":-7},{"Type":3,"Level":99999999999999999999}]})");

    EXPECT_EQ(level.Soft.Value, 0);
    EXPECT_EQ(level.LastTaskId, 1'000'000'000);
    ASSERT_EQ(level.Rooms.size(), 2U);
    EXPECT_EQ(level.Rooms[0].Level, 0);
    EXPECT_EQ(level.Rooms[1].Level, 3);
    // Soft, LastTaskId, the dropped room of type 99 and the two levels make five; the Future key
    // and the null TimeStr add none.
    EXPECT_EQ(_mended.size(), 5U);
}

TEST(SavedBuildingSecondsTest, WorkThatHasJustBegunIsNotSavedAsNone) {
    // A 0 is raised to 1, while 7.9 is cut to 7.
    EXPECT_EQ(SavedBuildingSeconds(0), 1);
    EXPECT_EQ(SavedBuildingSeconds(7.9F), 7);
}

} // namespace
} // namespace qa
