/*
 * Opens the game's windows in turn at three screen sizes and collects what looks wrong in them:
 * text that overflows or was left raw, placeholder pictures and buttons off the screen. Show picks
 * an opening from the table by class name, or falls back to a plain Open, and then lets the game
 * run until the window has settled. FlawsOf walks the window's tree and returns a line for each
 * flaw, so a failing expectation names the nodes. Later pages and the welcome after an absence
 * need steps of their own and have separate tests.
 */
#include <functional>
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/state/GameSystem.h"
#include "game/core/timers/GameProgressFactory.h"
#include "game/core/values/GameParamFactory.h"
#include "game/data/CollectionItem.h"
#include "game/data/text/Localization.h"
#include "game/data/types/AdPlacement.h"
#include "game/meta/tutorial/TutorialWindow.h"
#include "game/monetization/adwindows/ReturnToGameWindow.h"
#include "game/monetization/timeoffers/TimeOffersFactory.h"
#include "game/progression/cards/CardsFactory.h"
#include "game/progression/collections/CollectionFactory.h"
#include "game/progression/improvements/ImprovementItem.h"
#include "game/progression/improvements/ImprovementsSystem.h"
#include "game/ui/framework/LocalizedText.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/windows/WindowTabView.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/CemeteryWindow.h"
#include "game/ui/rooms/CorpseOrdersWindow.h"
#include "game/ui/system/TipsWindow.h"
#include "game/world/corpses/CorpseFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "support/GameTest.h"

namespace qa {
namespace {

template <class T>
T& Window() {
    return *Resolve<WindowsSystem>().GetWindow<T>();
}

/// How to show the windows that need more than an `Open` without arguments, by class name.
const std::map<std::string, std::function<void(BaseWindow&)>> Openings = {
    {"AdPlacementWindow", [](BaseWindow& window) { window.Open({AdPlacement::FastCash}); }},
    {"NotEnoughImprovementWindows",
     [](BaseWindow& window) {
         // The timer has to run before the window opens, so that it finds an improvement still
         // being built.
         Resolve<GameProgressFactory>().CreateProgress(*Resolve<ImprovementsSystem>().Items().back(),
                                                       GameParamType::BuildingTimer, 600);
         window.Open({});
     }},
    {"NotEnoughWorkersWindows",
     [](BaseWindow& window) {
         // As above, but with a room under construction in place of an improvement.
         Resolve<GameProgressFactory>().CreateProgress(*Resolve<RoomsFactory>().GetRoom(RoomType::Farewell),
                                                       GameParamType::BuildingTimer, 600);
         window.Open({});
     }},
    // Shown after an absence, by its own test.
    {"ReturnToGameWindow", [](BaseWindow&) {}},
    // Opened by the start of its offer.
    {"TimeOffersWindow",
     [](BaseWindow& /*window*/) {
         // The flag is set before the offer starts, as the offer belongs to a game whose tutorial
         // is over. Nothing opens the window here directly.
         Resolve<GameFlags>().Set(GameFlag::TutorialFinished);
         Resolve<TimeOffersFactory>().StartTimeOffer(101);
     }},
    {"BuyImprovementWindow", [](BaseWindow& window) { window.Open({Resolve<ImprovementsSystem>().Items().back()}); }},
    {"BuyNewCardsWindow", [](BaseWindow& window) { window.Open({Resolve<CardsFactory>().GetCard(1)}); }},
    {"CardInfoWindow",
     [](BaseWindow& window) {
         window.Open({Resolve<CardsFactory>().GetCard(1), false});
     }},
    {"CaseOpeningWindow",
     [](BaseWindow& window) {
         // Two kinds of reward are handed over, a card and a currency, so that both ways of
         // showing one are measured.
         window.Open({Argument::Record(CardsWindow::RewardConfig(GameParamType::Card, 2, 1)),
                      Argument::Record(CardsWindow::RewardConfig(GameParamType::Tokens, 20))});
     }},
    {"CollectionInfoWindow",
     [](BaseWindow& window) {
         // With another item's boost running, so that the window says why its own cannot start.
         auto& collections = Resolve<CollectionFactory>();
         collections.LoadFromData(1, 1);
         collections.LoadFromData(2, 1);
         Resolve<BoostSystem>().RunIdBoost(collections.GetItem(2, 1)->Config().ExtraBoostId);
         window.Open({collections.GetItem(1, 1)});
     }},
    // Only while a gift is due.
    {"DailyRewardsWindow",
     [](BaseWindow& window) {
         Resolve<GameParamFactory>().GetParam<GameSystem>(GameParamType::DailyRewardReceived)->SetValue(0);
         window.Open({});
     }},
    {"ConfirmChangeLocationWindow", [](BaseWindow& window) { window.Open({2}); }},
    {"LoadingWindow", [](BaseWindow& window) { window.GetNode().SetActive(true); }},
    {"NewBuildingWindow",
     [](BaseWindow& window) { window.Open({Resolve<RoomsFactory>().GetRoom(RoomType::Farewell)}); }},
    {"RoomInfoWindow", [](BaseWindow& window) { window.Open({Resolve<RoomsFactory>().GetRoom(RoomType::Embalming)}); }},
    {"TipsWindow",
     [](BaseWindow&) {
         // The doubled backslash puts a backslash and an n into the text, not a line break, so the
         // window has to turn the pair into one itself.
         Window<TipsWindow>().ShowText("A line.\\nAnd another.", {1200, 900});
     }},
    {"TutorialWindow", [](BaseWindow&) { Window<TutorialWindow>().Open("Meet the %1staff%2.", TutorialType::None); }},
};

/// A word with an underscore, a token whose text reads otherwise, or a slot or a tag left as it was typed.
bool IsRaw(const std::string& text) {
    // Finds "M_T" in ITEM_TITLE, a slot such as "{0}", or the start of a sprite or color tag.
    // Lower-case names such as small_icon do not match the first part.
    static const std::regex leftover(R"([A-Z0-9]_[A-Z0-9]|\{\d\}|<(sprite|color|/color))");
    const Localization& texts = Resolve<Localization>();
    // Has comes first, so that only known tokens are looked up. A token whose text differs from it
    // just in case or outer spaces passes, because the player could not tell the two apart.
    return std::regex_search(text, leftover) || (texts.Has(text) && !EqualsIgnoringCase(Trim(texts.Get(text)), text));
}

/// Lists may run off the screen, and so may a ground that covers it.
bool IsOffScreen(const Button& button) {
    // One unit of slack on each side: a button starting at -0.5 still counts as on the screen, one
    // at -2 does not.
    constexpr float Rounding = 1;
    const Rect rect = RectTransform::Require(button).WorldRect();
    const Rect screen{Vec2(-Rounding), Resolve<Screen>().Size() + Rounding};
    // Both the lower and the upper corner of the screen must lie inside the button, each moved in
    // by the slack. Touching one corner is not enough to count as a ground.
    const bool covers = rect.Contains(Vec2(Rounding)) && rect.Contains(Resolve<Screen>().Size() - Rounding);
    const bool scrolls = button.GetNode().FindInParents<ScrollView>() != nullptr;
    return !covers && !scrolls && !(screen.Contains(rect.min) && screen.Contains(rect.max));
}

// Gathers the flaws instead of stopping at the first, so one run lists everything to mend in a
// window. An empty result means that nothing was found.
std::vector<std::string> FlawsOf(const Node& window) {
    std::vector<std::string> flaws;
    for (const Text* text : window.FindAllInChildren<Text>()) {
        if (text->Overflows()) {
            flaws.push_back(fmt::format("{} overflows: {}", text->GetNode().Path(), text->GetText()));
        }
        // A localized label is checked as it loads, and may well read like some other token.
        if (text->GetNode().Get<LocalizedText>() == nullptr && IsRaw(text->PlainText())) {
            flaws.push_back(fmt::format("{} is raw: {}", text->GetNode().Path(), text->GetText()));
        }
    }
    for (const Image* image : window.FindAllInChildren<Image>()) {
        if (image->GetSprite().Name().starts_with("Placeholder")) {
            flaws.push_back(image->GetNode().Path() + " is a placeholder");
        }
    }
    for (const Button* button : window.FindAllInChildren<Button>()) {
        if (IsOffScreen(*button)) {
            flaws.push_back(button->GetNode().Path() + " is off the screen");
        }
    }
    return flaws;
}

// The parameter is the screen size in pixels, width first. It has to reach the options before
// Start.
class EveryWindowTest : public GameTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Seconds played after opening, closing or switching a tab, so that measurements are not taken
    // in the middle of a movement.
    static constexpr double SettleSeconds = 0.6;

    void SetUp() override {
        Options().size = {GetParam().first, GetParam().second};
        Start();
    }

    void Show(BaseWindow& window) {
        // The typeid of a reference to a polymorphic class gives the actual window class, so the
        // key is the derived name and not BaseWindow. Renaming a window class means renaming its
        // row as well.
        const auto opening = Openings.find(TypeName(typeid(window)));
        if (opening != Openings.end()) {
            opening->second(window);
        } else if (window.IsClosed()) {
            window.Open({});
        }
        Play(SettleSeconds);
    }

    // Goes through the tabs one at a time, since the flaws of a page may appear only once it is
    // selected and laid out.
    void CheckEachTab(BaseWindow& window) {
        for (WindowTabView* tab : window.GetNode().FindAllInChildren<WindowTabView>()) {
            window.SelectTab(*tab);
            Play(SettleSeconds);
            EXPECT_THAT(FlawsOf(window.GetNode()), ::testing::IsEmpty());
        }
    }
};

TEST_P(EveryWindowTest, FitsTheScreenAndShowsNothingUnfinished) {
    for (BaseWindow* window : Resolve<WindowsSystem>().AllWindows()) {
        // Adds the window's path to any failure below, as the checks are the same for each window.
        SCOPED_TRACE(window->GetNode().Path());
        Show(*window);
        // Its row does nothing, so the window is not expected to be active here.
        if (typeid(*window) == typeid(ReturnToGameWindow)) {
            continue;
        }
        EXPECT_TRUE(window->GetNode().IsActive()) << "it may need a row in Openings";
        EXPECT_THAT(FlawsOf(window->GetNode()), ::testing::IsEmpty());
        CheckEachTab(*window);
        // Closed and given time to leave, so that it does not lie over the next window.
        window->Close();
        Play(SettleSeconds);
    }
}

TEST_P(EveryWindowTest, SoDoTheLaterPagesOfTheCemeteryAndTheOrders) {
    // Show does not reopen these windows, as they have no row in the table. It only lets the page
    // settle before the flaws are read.
    const auto check = [this](BaseWindow& window) {
        Show(window);
        EXPECT_THAT(FlawsOf(window.GetNode()), ::testing::IsEmpty());
    };
    auto& cemetery = Window<CemeteryWindow>();
    Show(cemetery);
    cemetery.ItemsButton().SimulateClick();
    check(cemetery);

    auto& orders = Window<CorpseOrdersWindow>();
    // The orders are made before the window is first shown, so that it opens with something to
    // list and an arrow to turn.
    Resolve<CorpseFactory>().CreateNewTutorialOrders(RoomType::Cryogenic);
    check(orders);
    orders.GetRightArrowButton().SimulateClick();
    check(orders);
    RunScript("tap Accept");
    check(orders);
}

TEST_P(EveryWindowTest, SoDoesTheWelcomeAfterAnAbsence) {
    // Something must earn while the player is away.
    Resolve<RoomsFactory>().GetRoomItems(RoomType::Embalming).front()->Upgrade(true, false, 5);
    Play(5);
    Restart(3600);
    // The loading, then the window's turn.
    Play(3);
    const auto& window = Window<ReturnToGameWindow>();
    // Stops here if the window did not come, because the flaws of a hidden window would prove
    // nothing.
    ASSERT_TRUE(window.GetNode().IsActive());
    EXPECT_THAT(FlawsOf(window.GetNode()), ::testing::IsEmpty());
}

// Width to height these are 9:16, 3:7 and 3:4, so both a tall and a wide layout are covered.
INSTANTIATE_TEST_SUITE_P(Screens, EveryWindowTest,
                         ::testing::Values(std::pair(540, 960), std::pair(540, 1260), std::pair(768, 1024)));

} // namespace
} // namespace qa
