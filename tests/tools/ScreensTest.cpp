#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "engine/content/ContentLibrary.h"
#include "engine/scene/Templates.h"
#include "game/core/SceneData.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "platform/DateTime.h"
#include "playtest/Layout.h"
#include "playtest/Sheet.h"
#include "support/GameTest.h"

// Every window of the sheet that `scripts/screens` draws, at its four sizes and in its three moments of play, checked
// as a player would see it: text in its box and large enough, nothing overlapping, no raw token, no dead button and
// nothing blank. The faults that are known and not mended yet are listed by name, each with its reason.

namespace qa {
namespace {

/// A panel of the game on a canvas of its own, with one of each fault and one of each thing that is allowed.
class LayoutFlawsTest : public GameTest {
protected:
    LayoutFlawsTest() {
        Start();
        Resolve<ContentLibrary>().AddText(R"(<content>
          <widget id="Panel"><Canvas order="1000"/>
            <widget name="Long" size="200 60" pos="-300 600"><Text text="Far too long for its box" size="40" minSize="40"/></widget>
            <widget name="Tiny" size="400 60" pos="-300 400"><Text text="Fine print" size="12"/></widget>
            <widget name="Raw" size="400 60" pos="-300 200"><Text text="ROOM_NAME" size="40"/></widget>
            <widget name="Left" size="300 120" pos="200 600"><Button/>
              <widget name="Label" anchor="fill"><Text text="Left" size="40"/></widget>
              <widget name="Badge" size="60 60" anchor="top-right"><Image/><Text text="3" size="30"/></widget>
            </widget>
            <widget name="Right" size="300 120" pos="300 560"><Button/></widget>
            <widget name="Dead" size="300 120" pos="200 200"><BaseButton/><Button/></widget>
          </widget>
          <widget id="Empty"><Canvas order="1000"/><widget name="Nothing" size="100 100"/></widget>
        </content>)",
                                          "panel.xml");
        _panel = &Resolve<Templates>().Instantiate("Panel");
        Step();
    }

    Handle<Node> _panel;
};

TEST_F(LayoutFlawsTest, NamesEachFaultAndLetsWhatIsAllowedBe) {
    using ::testing::HasSubstr;
    const std::vector<std::string> flaws = LayoutFlaws(*_panel);
    // The label on its own button and the badge that stands on the other are let be.
    EXPECT_THAT(
        flaws,
        ::testing::UnorderedElementsAre(
            HasSubstr("Panel/Long \"Far too long for its box\" does not fit its box"),
            ::testing::ContainsRegex("Panel/Tiny \"Fine print\" is [0-9.]+ px high"),
            HasSubstr("Panel/Raw \"ROOM_NAME\" shows a raw token"), HasSubstr("Panel/Left overlaps Panel/Right"),
            HasSubstr("Panel/Left/Label \"Left\" overlaps Panel/Right"), HasSubstr("Panel/Dead answers no tap")));

    const Node& empty = Resolve<Templates>().Instantiate("Empty");
    Step();
    EXPECT_THAT(LayoutFlaws(empty), ::testing::ElementsAre(HasSubstr("is blank")));
}

enum class Moment { NewGame, AfterAnHour, EventTown };

std::string ToString(Moment moment) {
    switch (moment) {
        case Moment::NewGame:
            return "NewGame";
        case Moment::AfterAnHour:
            return "AfterAnHour";
        case Moment::EventTown:
            return "EventTown";
    }
    return "";
}

struct Known {
    std::regex flaw; ///< Matched against "PICTURE: FLAW", the picture being "main" for the main screen.
    const char* reason;
};

const std::vector<Known>& KnownFlaws() {
    static const std::vector<Known> known = {};
    return known;
}

class ScreensTest : public GameTest, public ::testing::WithParamInterface<std::tuple<glm::ivec2, Moment>> {
protected:
    void SetUp() override {
        const auto [size, moment] = GetParam();
        Options().size = size;
        // A day on which the event's town is open.
        DateTime now;
        ParseText("2026-12-29 12:00:00", now);
        GetClock().Set(now);
        if (moment != Moment::EventTown) {
            Set("SkipTutorial", "false");
        }
        Start();
        switch (moment) {
            case Moment::NewGame:
                RunScript("wait 5");
                break;
            case Moment::AfterAnHour:
                RunScript("wait 5\nautoplay 3600\nexpect location == 1");
                break;
            case Moment::EventTown:
                // A second visit, so that the town has its own file and a time away there is welcomed back.
                for (int visit = 0; visit < 2; ++visit) {
                    RunScript(
                        "wait 5\nclose\ntap EventButton/Event/Button\nwait-for Event/Relocate 3\nwait 1\n"
                        "tap Event/Relocate\nwait 15\nexpect location == 100");
                    if (visit == 0) {
                        RunScript("close\ntap EventHome\nwait 15\nexpect location == 1");
                    }
                }
                RunScript("autoplay 600\nexpect location == 100");
                break;
        }
        RunScript("close\nwait 1");
    }
};

TEST_P(ScreensTest, EveryWindowOpensAndShowsNoUnknownFault) {
    std::vector<std::string> flaws;
    for (const std::string& flaw : LayoutFlaws(Resolve<SceneData>().UI())) {
        flaws.push_back("main: " + flaw);
    }
    const Sheet sheet = TakeSheet(*this, nullptr);
    EXPECT_THAT(sheet.unopened, ::testing::IsEmpty());
    EXPECT_GE(sheet.pictures.size(), 40U);
    if (std::get<1>(GetParam()) != Moment::NewGame) {
        EXPECT_THAT(sheet.pictures, ::testing::Contains("ReturnToGameWindow")) << "the welcome back, in its currency";
    }
    for (const auto& [picture, list] : sheet.flaws) {
        for (const std::string& flaw : list) {
            flaws.push_back(picture + ": " + flaw);
        }
    }
    std::vector<std::string> unknown;
    for (const std::string& flaw : flaws) {
        if (std::ranges::none_of(KnownFlaws(),
                                 [&](const Known& known) { return std::regex_search(flaw, known.flaw); })) {
            unknown.push_back(flaw);
        }
    }
    EXPECT_THAT(unknown, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sheet, ScreensTest,
                         ::testing::Combine(::testing::Values(glm::ivec2(540, 960), glm::ivec2(720, 1560),
                                                              glm::ivec2(768, 1024), glm::ivec2(360, 640)),
                                            ::testing::Values(Moment::NewGame, Moment::AfterAnHour, Moment::EventTown)),
                         [](const auto& info) {
                             const glm::ivec2 size = std::get<0>(info.param);
                             return ToString(std::get<1>(info.param)) + "_" + std::to_string(size.x) + "x" +
                                    std::to_string(size.y);
                         });

} // namespace
} // namespace qa
