/*
 * Spawns the short-lived feedback of the game through one UI factory and checks how much of it
 * appears, where it goes and when it leaves. The tests play time forward in small amounts and
 * count the nodes found in the scene, so the durations around each spawn matter. One fixture runs
 * on a changed copy of the content, to show what happens when a currency has no flying icon, both
 * in the game and in the content check.
 */
#include "check-content/HudChecks.h"
#include "check-content/Mistakes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/core/CoreTest.h"
#include "game/core/SceneData.h"
#include "game/data/GameResources.h"
#include "game/ui/framework/feedback/Bubble.h"
#include "game/ui/framework/feedback/MessageUI.h"
#include "game/ui/framework/feedback/PoofFx.h"
#include "game/ui/framework/feedback/ProgressBarView.h"
#include "game/ui/framework/feedback/ResourceBubbleUI.h"
#include "game/ui/framework/feedback/TextFxView.h"
#include "game/ui/framework/feedback/UIFactory.h"
#include "support/TestFiles.h"

namespace qa {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class FeedbackTest : public CoreTest {
protected:
    void SetUp() override {
        Begin();
        // Whatever the level showed as it came is gone by then.
        Play(4.1);
    }

    template <class T>
    static std::vector<T*> Shown() {
        return Resolve<Scene>().Root().FindAllInChildren<T>();
    }

    // Puffs are looked for under the pools alone, not in the whole scene.
    static std::vector<PoofFx*> Puffs() { return Resolve<Scene>().Root().Find("Pools")->FindAllInChildren<PoofFx>(); }

    static std::vector<float> ToastHeights() {
        std::vector<float> heights;
        for (const MessageUI* toast : Shown<MessageUI>()) {
            heights.push_back(toast->GetNode().LocalPosition().y);
        }
        return heights;
    }

    Inject<UIFactory> _ui;
};

TEST_F(FeedbackTest, ToastsStackUpAndLeave) {
    for (const char* text : {"first", "second", "third"}) {
        _ui->SpawnMessage(text);
    }
    Play(1.9);
    // The oldest toast has been pushed highest, and each newer one sits 120 lower: 360, 240, 120.
    EXPECT_THAT(ToastHeights(), ElementsAre(FloatNear(360, 0.1F), FloatNear(240, 0.1F), FloatNear(120, 0.1F)));
    Play(0.3);
    // Spawned 2.2 seconds in, while the first three are on their way out. It takes the lowest
    // place and is alone there 0.6 seconds later.
    _ui->SpawnMessage("while the others leave");
    Play(0.6);
    EXPECT_THAT(ToastHeights(), ElementsAre(FloatNear(120, 0.1F)));
    Play(2);
    EXPECT_THAT(ToastHeights(), IsEmpty());
}

TEST_F(FeedbackTest, TheNumberOfFlyingIconsFollowsTheAmount) {
    // The count grows with the amount but stops at ten. The value 1e20 is beyond a 64-bit integer,
    // so it also covers a cap that has to hold before any conversion. A loss of 1 still shows one
    // icon, and zero shows none.
    for (const auto& [amount, icons] :
         {std::pair(5.0F, 1), {25.0F, 2}, {250.0F, 10}, {1e20F, 10}, {-1.0F, 1}, {0.0F, 0}}) {
        _ui->SpawnResourceBubble(GameParamType::Soft, amount);
        EXPECT_THAT(Shown<ResourceBubbleUI>(), SizeIs(icons)) << amount;
        // Without this the icons of one amount would be counted again with the next.
        _ui->RemoveAllResourceBubble();
    }
    _ui->SpawnResourceBubble(GameParamType::Box, 5);
    EXPECT_THAT(Shown<ResourceBubbleUI>(), IsEmpty());
    // A conversion of 0 cannot be divided by, and gives a single icon.
    EXPECT_EQ(ResourceBubbleSetup{.Conversion = 0}.IconsFor(50), 1);
}

TEST_F(FeedbackTest, AnIconLandsOnItsCounterAndShakesIt) {
    const Node& picture = *Resolve<SceneData>().UI().Find("Riches/Hard/Icon");
    _ui->SpawnResourceBubble(GameParamType::Hard, 1, {600, 900});
    // The handle turns empty once the icon is destroyed, which is how the loop below notices the
    // landing. The node may be read only while the handle holds.
    const Handle<ResourceBubbleUI> icon = Shown<ResourceBubbleUI>().at(0);
    const Node& node = icon->GetNode();
    EXPECT_LT(glm::distance(node.Position(), Vec3(600, 900, 0)), 0.1F);
    Vec3 last{0};
    for (int step = 0; icon && step < 120; ++step) {
        // Stored before the step, so that it keeps the last position the icon had before it went.
        // The limit of 120 steps ends the loop if it never lands.
        last = node.Position();
        Step();
    }
    EXPECT_FALSE(icon);
    EXPECT_LT(glm::distance(last, picture.Position()), 150);
    // The counter's picture is caught in the middle of its shake, and 0.4 seconds later it must be
    // back at exactly full size.
    EXPECT_LT(picture.LocalScale().x, 1);
    Play(0.4);
    EXPECT_EQ(picture.LocalScale().x, 1);
}

TEST_F(FeedbackTest, CancelledIconsNeverReportAnArrival) {
    int arrivals = 0;
    const Delegate<> count{&_owner, [&] { ++arrivals; }};
    Node& target = Resolve<SceneData>().UI();
    _ui->SpawnPiggyBubble(target, count);
    _ui->RemoveAllResourceBubble();
    _ui->SpawnPiggyBubble(target, count);
    Play(2);
    // Ten icons come from the second spawn alone. Had the cancelled ones reported too, the count
    // would be higher.
    EXPECT_EQ(arrivals, 10);
}

/// The scene as authored, less the gems that fly.
class NoGemsFeedbackTest : public CoreTest {
protected:
    void SetUp() override {
        std::filesystem::copy(ContentFolder(), _content.Path(), std::filesystem::copy_options::recursive);
        std::string scene = _content.Read("scene.xml");
        const std::string gems = R"(<resourceBubble type="Hard" icon="Hard"/>)";
        // Replacing at npos would throw, so a changed line in the scene ends the setup here with a
        // clear failure.
        ASSERT_NE(scene.find(gems), std::string::npos);
        _content.Write("scene.xml", scene.replace(scene.find(gems), gems.size(), ""));
        // The changed copy has to be in place and named before Begin loads the content.
        Options().game.contentFolder = _content.Path();
        Begin();
    }

    TempFolder _content;
};

TEST_F(NoGemsFeedbackTest, GemsWithNothingToFlyAreNotShown) {
    int arrivals = 0;
    Resolve<UIFactory>().SpawnPiggyBubble(Resolve<SceneData>().UI(), {&_owner, [&] { ++arrivals; }});
    Resolve<UIFactory>().SpawnResourceBubble(GameParamType::Hard, 5);
    Play(2);
    EXPECT_EQ(arrivals, 0);
    EXPECT_THAT(Resolve<Scene>().Root().FindAllInChildren<ResourceBubbleUI>(), IsEmpty());

    Mistakes mistakes;
    CheckHud(mistakes);
    // The same gap is a mistake for the content check, and the only one, so the rest of the copied
    // scene still passes.
    EXPECT_THAT(mistakes.Lines(), ElementsAre(::testing::EndsWith("no resourceBubble flies to the counter Hard")));
}

TEST_F(FeedbackTest, TextsAndPuffsGoInTimeOrWithTheLevel) {
    const auto spawnBoth = [this] {
        _ui->SpawnTextFx("+5", Vec3(1));
        _ui->SpawnPoofFx(Vec3(1));
    };
    spawnBoth();
    MoveTo(Village);
    EXPECT_THAT(Shown<TextFxView>(), IsEmpty());
    EXPECT_THAT(Puffs(), IsEmpty());
    // After 1.9 seconds both are there, after 3.9 only the puff is left, and after 4.1 neither.
    spawnBoth();
    Play(1.9);
    EXPECT_THAT(Shown<TextFxView>(), SizeIs(1));
    Play(2);
    EXPECT_THAT(Shown<TextFxView>(), IsEmpty());
    EXPECT_THAT(Puffs(), SizeIs(1));
    Play(0.2);
    EXPECT_THAT(Puffs(), IsEmpty());
}

TEST_F(FeedbackTest, AnEmotionShowsWhatIsWaitedFor) {
    using Emotion = UIFactory::EmotionType;
    const auto& resources = Resolve<GameResources>();
    // An angry visitor shows a picture that depends on the room, while waiting for a trolley needs
    // no room at all.
    for (const auto& [emotion, room, sprite] :
         {std::tuple(Emotion::Angry, RoomType::Garage, resources.GetRoomIconSprite("PHONE")),
          {Emotion::Angry, RoomType::Farewell, resources.GetSprite("zzz")},
          {Emotion::WaitTrolley, RoomType::None, resources.GetRoomIconSprite("GURNEY")}}) {
        const Image& icon = *_ui->SpawnEmotion(emotion, room).GetNode().Find("Icon")->Get<Image>();
        EXPECT_EQ(icon.GetSprite(), sprite);
        EXPECT_NE(icon.GetColor(), Color());
    }
    Node& touched = _ui->SpawnEmotion(Emotion::TouchReaction).GetNode();
    EXPECT_FALSE(touched.Find("Icon")->IsActive());
    EXPECT_NE(touched.FindInChildren<Text>()->GetText(), "");
    EXPECT_FALSE(touched.FindInChildren<Text>()->Overflows());
}

TEST_F(FeedbackTest, WorkHasARingOnlyWhereRoomAndWorkerHaveAPicture) {
    // One bar serves both workers in turn, so the second round also proves that the ring is
    // switched off again.
    ProgressBarView& bar = _ui->SpawnProgressBar();
    for (const CharacterType worker : {CharacterType::Gardener, CharacterType::Default}) {
        bar.SetProgressBar(RoomType::Cemetery, 0, worker);
        EXPECT_EQ(bar.GetNode().Find("Ring")->IsActive(), worker == CharacterType::Gardener);
        EXPECT_NE(bar.GetNode().Find("Bar")->IsActive(), worker == CharacterType::Gardener);
    }
}

} // namespace
} // namespace qa
