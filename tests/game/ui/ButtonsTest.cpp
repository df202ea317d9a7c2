/*
 * Clicks and touches buttons placed by a small layout and checks what the rest of the game hears
 * of it. Callbacks, the global click event and the sound event all write into one list, so their
 * order can be compared as well as their presence. The last test redraws a strip of buttons with
 * different prices, tickets and ad limits and reads its labels back.
 */
#include "engine/scene/FrameClock.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/text/Text.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/ui/WindowsTest.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/buttons/ProgressReduceButton.h"

namespace qa {
namespace {

using ::testing::ElementsAre;

class ButtonsTest : public WindowsTest {
protected:
    void SetUp() override {
        BeginWith(R"(
          <widget use="Kit/Button" name="Plain"/>
          <widget use="Kit/Button" name="Client" pos="0 200"><AvatarButton replaces="BaseButton" clickSound="Tap"/></widget>
          <widget use="Kit/Button" name="Coins" pos="0 400"><CurrencyButton replaces="BaseButton"/></widget>
          <widget use="Kit/ReduceStrip" name="Strip" size="1000 300" pos="0 -400"/>)");
        BaseButton::AnyButtonClickedEvent() +=
            {&_owner, [this](const BaseButton& button) { _heard.push_back(button.GetNode().Name()); }};
        Resolve<SoundEvents>().SoundEvent +=
            {&_owner, [this](GameSoundType type) { _heard.push_back(EnumName(type)); }};
    }

    // A label on a hidden node reads as empty, so comparing with an empty string also tells that
    // the label is not shown.
    static std::string Shown(std::string_view path) {
        const Text* text = Named("Strip").Find(path)->FindInChildren<Text>();
        return text->GetNode().IsActive() ? text->PlainText() : "";
    }

    std::vector<std::string> _heard;
};

TEST_F(ButtonsTest, AClickRunsTheCallbackThenTellsTheGameUnlessItIsRefused) {
    BaseButton& plain = Part<BaseButton>("Plain").SetCallback({&_owner, [this] { _heard.emplace_back("callback"); }});
    const Image& front = Part<Image>("Plain/Face/Front");
    const Color green = front.GetColor();
    plain.SetInteractable(false);
    EXPECT_NE(front.GetColor(), green);
    plain.SimulateClick();
    // Without this flag the currency button refuses the click, and the flag stays off for the rest
    // of the test.
    _flags->Remove(GameFlag::TutorialFinished);
    Part<BaseButton>("Coins").SimulateClick();

    plain.SetInteractable(true);
    EXPECT_EQ(front.GetColor(), green);
    BaseButton::SetAllowedButton(&plain);
    Tap("Client");
    // The refused button still looks pressed, but neither its click event nor its sound is heard.
    EXPECT_TRUE(Part<AvatarButton>("Client").IsPressed());
    EXPECT_THAT(_heard, ElementsAre());

    Tap("Plain");
    Tap("Client");
    EXPECT_THAT(_heard, ElementsAre("callback", "Plain", "ButtonClick", "Client", "Tap"));
}

TEST_F(ButtonsTest, TheWorldCanTellThatAFingerIsOnAButton) {
    Resolve<Input>().FingerDown(0, {620, 1102});
    Step();
    EXPECT_TRUE(BaseButton::IsOver());
    EXPECT_EQ(BaseButton::LastInteractionFrame(), Resolve<FrameClock>().FrameCount());
    // The finger is still down here, so hiding the button alone must end the hover.
    Named("Plain").SetActive(false);
    EXPECT_FALSE(BaseButton::IsOver());
}

TEST_F(ButtonsTest, TheReduceStripOffersAnAdOrATicket) {
    auto& strip = Part<ProgressReduceButton>("Strip");
    // With no tickets the strip shows the plain skip and its price. The 90 seconds read as 90 / 60
    // = 1.5 minutes.
    strip.RedrawButtons("02m", 0, 3, 90, true, AdPlacement::RoomInfo);
    EXPECT_EQ(Shown("Default"), "Skip 1.5min.");
    EXPECT_EQ(Shown("Detail"), "[Hard]3");
    EXPECT_EQ(Shown("Time"), "[CycleDelay]02m");

    _params->AdParams() = {{AdPlacement::RoomInfo, 4}};
    const std::vector<std::tuple<int, AdPlacement, std::string>> cases = {
        {5, AdPlacement::RoomInfo, "Skip 5min.\nAds 4/5"},
        {-1, AdPlacement::RoomInfo, "Skip 5min.\nAds"},
        {5, AdPlacement::None, "Skip 5min."}};
    // The limit changes only the ad line: 4 watched of 5 gives "Ads 4/5", -1 drops the numbers,
    // and no placement drops the line.
    for (const auto& [limit, placement, text] : cases) {
        Resolve<GameBalanceConfigs>().EditBalance().MaxAdCount = limit;
        strip.RedrawButtons("02m", 2, 3, 300, true, placement);
        EXPECT_EQ(Shown("Default"), "");
        EXPECT_EQ(Shown("Count"), "1/2");
        EXPECT_EQ(Shown("Tickets/Label"), text);
    }
}

} // namespace
} // namespace qa
