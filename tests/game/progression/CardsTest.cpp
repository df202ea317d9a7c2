#include "game/core/CoreTest.h"
#include "game/progression/cards/CardsFactory.h"

namespace qa {
namespace {

using enum GameParamType;

class CardsTest : public CoreTest {
protected:
    static constexpr int TokensPerLevel = 10;

    void SetUp() override {
        _editBalance = [](BalanceConfig& balance) { balance.CardTokensUpgradePrice = TokensPerLevel; };
        Begin();
    }

    static CardUI& Embalmer() { return *Resolve<CardsFactory>().GetCard(3); }
};

TEST_F(CardsTest, EachLevelNeedsMoreDuplicatesAndTokens) {
    struct Case {
        int level, duplicates;
        float tokens;
    };
    for (const Case& step : std::vector<Case>{{0, 1, 0}, {1, 2, 10}, {2, 5, 20}, {3, 10, 30}, {4, 15, 40}}) {
        Embalmer().SetCardParams(0, step.level, false);
        EXPECT_EQ(Embalmer().GetAmountUpgrade(), step.duplicates) << step.level;
        EXPECT_EQ(Embalmer().GetPriceUpgrade(), step.tokens) << step.level;
    }

    Embalmer().SetCardParams(15, 4, false);
    Param(Tokens).SetValue(39);
    EXPECT_FALSE(Embalmer().CouldBeUpgraded());
    Param(Tokens).SetValue(40);
    EXPECT_TRUE(Embalmer().CouldBeUpgraded());
}

TEST_F(CardsTest, TheFirstDuplicatesMakeTheCardThePlayers) {
    Embalmer().SetCardParams(0, 0, false);
    Resolve<CardsFactory>().AddCard(3, 2);
    EXPECT_EQ(Embalmer().Level(), 1);
    EXPECT_EQ(Embalmer().Amount(), 2);
    EXPECT_FALSE(Embalmer().CouldBeUpgraded()) << "a card of level 1 needs tokens";
    EXPECT_THAT(_analytics, testing::Contains("OpenCharacter [1, Quiet Acres, 3, EMBALMER, 2, 2, case]"));

    Resolve<CardsFactory>().AddCard(999, 2);
    Resolve<CardsFactory>().Clear();
    EXPECT_EQ(Embalmer().Level(), 0);
    EXPECT_EQ(Embalmer().Amount(), 0);
}

} // namespace
} // namespace qa
