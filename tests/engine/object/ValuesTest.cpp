/*
 * Covers the small value helpers: enum names, argument lists, number conversion, rotations and the
 * container. Most checks sit at the edges, where a wrong kind, a bad text or a number out of range
 * must give an empty or fixed result. The container tests depend on Resolve finding the container
 * that is currently alive, so each of them creates its own before it resolves.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/object/Arguments.h"
#include "engine/object/Container.h"
#include "engine/object/Math.h"
#include "engine/object/Numbers.h"

namespace qa {
namespace {

QA_ENUM(Weather, Sun, Rain = 4, Fog, Unknown = -1);
QA_ENUM(Mood, Calm);

TEST(Enum, GivesNamesBothWays) {
    EXPECT_EQ(EnumName(Weather::Fog), "Fog");
    // Rain is 4 and Fog follows with 5, so 2 has no name and is printed as a number.
    EXPECT_EQ(EnumName(static_cast<Weather>(2)), "2");
    EXPECT_EQ(ParseEnum<Weather>("Unknown"), Weather::Unknown);
    EXPECT_EQ(ParseEnum<Weather>("fog"), std::nullopt);
    EXPECT_EQ(ParseEnum<Weather>("fog", LetterCase::Ignore), Weather::Fog);
}

TEST(Arguments, KeepKindsApartAndMissSafely) {
    auto object = std::make_unique<Object>();
    const Arguments arguments{3, 1.5F, "text", Weather::Sun, object.get(), Argument::Record(std::vector{1, 2})};
    EXPECT_EQ(arguments.Get<int>(0), 3);
    EXPECT_EQ(arguments.Get<std::string>(2), "text");
    EXPECT_EQ(arguments.Get<Weather>(3), Weather::Sun);
    EXPECT_EQ(arguments.GetObject<Object>(4), object.get());
    EXPECT_EQ(arguments.Get<std::vector<int>>(5), (std::vector{1, 2}));

    object.reset();
    // Nothing is converted between kinds: the int 3 is not readable as a float, nor an enum as an
    // int. Weather::Sun and Mood::Calm are both 0 but remain different types.
    EXPECT_FALSE(arguments.Get<float>(0) || arguments.Get<int>(1) || arguments.Get<int>(3) || arguments.Get<Mood>(3));
    // The object has been destroyed, 6 is one past the last index and -1 lies before the first.
    EXPECT_FALSE(arguments.GetObject<Object>(4) || arguments.Get<int>(6) || arguments.Get<int>(-1));
}

TEST(Numbers, RoundAndTruncateWithoutUndefinedCases) {
    constexpr int Smallest = std::numeric_limits<int>::min();
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2, while ToInt cuts towards zero.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5), ToInt(-1.9)}),
                testing::ElementsAre(0, 2, 2, -2, -1));
    // A plain cast of these values is undefined in C++. The last is the largest int plus one, the
    // first whole number that no longer fits.
    for (const double value : {HUGE_VAL, -HUGE_VAL, std::nan(""), 2147483648.0}) {
        EXPECT_EQ(ToInt(value), Smallest) << value;
    }
}

TEST(Numbers, PrintShortestAndParseWholeTextsOnly) {
    EXPECT_EQ(PrintNumber(0.1F), "0.1");
    EXPECT_EQ(ParseFloat(" +1e3 "), 1000);
    // The whole text has to be one finite number: 1e99 is too large for a float, and a comma or a
    // second sign is refused.
    for (const char* text : {"", "1,5", "2x", "inf", "nan", "1e99", "+-1"}) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseInt("99999999999"), std::nullopt);
}

TEST(Math, TurnsAboutZThenXThenY) {
    const Quat camera = FromEuler({30, -135, 0});
    // A pitch of 30 gives y = -0.5 and leaves 0.866 along the ground, which the turn of -135
    // splits into -0.6124 on both x and z.
    EXPECT_LT(glm::distance(camera * AxisForward, Vec3(-0.6124F, -0.5F, -0.6124F)), 1e-3F);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_GT(std::abs(glm::dot(LookRotation(camera * AxisForward), camera)), 0.9999F);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 140, -65})), Vec3(20, 140, -65)), 1e-2F);
    // Looking straight up leaves no sideways direction to derive from the up axis, so this case
    // needs care of its own.
    EXPECT_LT(glm::distance(LookRotation(AxisUp) * AxisForward, AxisUp), 1e-5F);
}

// Declared ahead because the two types refer to each other; Inject has to accept a type that is
// not complete yet.
struct Hen;
struct Egg {
    Inject<Hen> hen;
};
struct Hen {
    Inject<Egg> egg;
    int laid = 0;
};

TEST(Container, ResolvesCyclesAndStartsEachGameClean) {
    for (int game = 0; game < 2; ++game) {
        Container container;
        EXPECT_THROW(Resolve<Hen>(), std::logic_error);
        container.Bind<Hen>();
        container.Bind<Egg>();
        // The walk from hen to egg and back ends at a count of 1 in both rounds, so the second
        // game gets a new hen.
        EXPECT_EQ(++Resolve<Hen>().egg->hen->laid, 1);
    }
}

struct Counter {
    virtual ~Counter() = default;
    virtual int Count() const = 0;
};
struct Clicker : Counter {
    static inline int built = 0;
    // Numbers the instances in the order they are built, so a second one would show up as 2.
    int clicks = ++built;
    int Count() const override { return clicks; }
};

TEST(Container, ReachesABindingThroughItsInterfaceWithoutASecondInstance) {
    // The static outlives a test, so it is reset before counting.
    Clicker::built = 0;
    Container container;
    container.Bind<Clicker>();
    container.BindAs<Counter, Clicker>();
    EXPECT_EQ(Resolve<Counter>().Count(), 1);
    EXPECT_EQ(&Resolve<Counter>(), static_cast<Counter*>(&Resolve<Clicker>()));
    container.BuildAll();
    EXPECT_EQ(Clicker::built, 1);
    EXPECT_THROW((container.BindAs<Counter, Clicker>()), std::logic_error);
}

} // namespace
} // namespace qa
