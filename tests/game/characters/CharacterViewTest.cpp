/*
 * Checks a character through its whole life: running behaviours, walking, showing emotions,
 * carrying items, and returning from the pool. The tests spawn characters through the factory,
 * give orders to the view, and then let game time pass, because echoes, arrivals and bubbles come
 * only with time. What must not happen is caught by callbacks that fail the test or by notes that
 * would show up in a list.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/StaffYardTest.h"
#include "game/core/timers/InvokeSystem.h"
#include "game/ui/framework/feedback/Bubble.h"
#include "game/world/views/CharacterItemView.h"

namespace qa {
namespace {

using CharacterViewTest = StaffYardTest;
using Emotion = CharacterView::EmotionType;
using testing::ElementsAre;

/// Notes its steps, and a second after each an echo of it.
class Noter : public EntityBehaviourBase {
public:
    // Only a pointer to the notes is kept, so the vector has to outlive every step and echo.
    Noter(std::vector<std::string>& notes, std::string name) : _notes(&notes), _name(std::move(name)) {}

    void RunNextStep() override {
        _notes->push_back(_name);
        InvokeSystem::StartInvoke({this, [this] { _notes->push_back(_name + " echo"); }}, 1);
    }

private:
    std::vector<std::string>* _notes;
    std::string _name;
};

class Quitter : public EntityBehaviourBase {
public:
    // The character goes before its first step, so RunNextStep must not be reached.
    void Init() override { Resolve<CharactersFactory>().RemoveCharacterView(*Character); }
    void RunNextStep() override { ADD_FAILURE() << "it acts for a character that has gone"; }
};

// Searches the whole scene, so it can speak for one character only while nobody else shows a
// bubble.
bool ShowsBubble() {
    return Resolve<Scene>().Root().FindInChildren<Bubble>() != nullptr;
}

TEST_F(CharacterViewTest, ABehaviourThatIsKeptAndReusedHasNothingLeftOfItsLastTurn) {
    std::vector<std::string> notes;
    const auto kept = MakeBehaviour<Noter>(notes, "work");
    CharacterView& first = *_characters->SpawnCustomCharacter(MakeBehaviour<Noter>(notes, "own"));
    Play(1.5);
    first.RunNextStep(kept);
    Play(0.5);
    kept->End();
    kept->End();
    _characters->SpawnCustomCharacter(kept);
    Play(2);
    // "work" starts at 1.5 s and ends at 2 s, so its echo due at 2.5 s must be dropped. The first
    // End resumes "own" and the second does nothing. "work" then starts again at 2 s in another
    // character, and both echoes come at 3 s: two "work", but one "work echo".
    EXPECT_THAT(notes, ElementsAre("own", "own echo", "work", "own", "work", "own echo", "work echo"));
}

TEST_F(CharacterViewTest, ComesBackFromThePoolAsSomebodyElse) {
    std::vector<std::string> notes;
    CharacterView& old = *_characters->SpawnCustomCharacter(MakeBehaviour<Noter>(notes, "old"));
    old.GoTo(At("Far"), {&_owner, [&] { notes.emplace_back("arrived"); }}, WalkPriority::Work);
    old.SetTargetRoom(&Room(RoomType::Farewell));
    old.WaitingFor(Emotion::Angry);
    old.Block();
    old.HideVisual();
    // A handle rather than a plain pointer, so that it can be compared with null after the item
    // has gone with its carrier.
    const Handle<CharacterItemView> gurney = At("Gurney").Get<CharacterItemView>();
    old.TakeItem(gurney);
    _characters->RemoveCharacterView(old);
    _characters->RemoveCharacterView(old);
    EXPECT_EQ(gurney, nullptr);

    // Spawns until the pool hands out the very same object; comparing addresses is the only way to
    // know it.
    while (&_characters->SpawnEmptyCharacterView() != &old) {
    }
    // Long enough for the old echo after one second, and for a complaint after seven, to show if
    // anything were left of them.
    Play(8);
    EXPECT_THAT(notes, ElementsAre("old"));
    EXPECT_EQ(old.GetNode().Position(), Vec3(0));
    EXPECT_FALSE(old.Blocked() || old.IsHidden() || ShowsBubble());
    EXPECT_EQ(old.TargetRoom(), nullptr);
    EXPECT_TRUE(_characters->GetAngryCharacters().empty());
}

TEST_F(CharacterViewTest, OneWhoLeavesAtOnceIsNotListed) {
    EXPECT_EQ(_characters->SpawnCustomCharacter(MakeBehaviour<Quitter>()), nullptr);
    EXPECT_TRUE(_characters->Characters().empty());
}

TEST_F(CharacterViewTest, WalksTwiceAsFastForAReasonAndCallsOnlyTheLastArrival) {
    CharacterView& walker = _characters->SpawnEmptyCharacterView();
    // Two units is the distance from the origin to "Near". Errand and Work halve the time by
    // speed; the last case halves it by stopping one unit short at strolling pace.
    const float stroll = 2 / walker.Agent().Speed();
    for (const auto& [priority, shortBy, seconds] :
         {std::tuple{WalkPriority::Stroll, 0.0F, stroll}, std::tuple{WalkPriority::Errand, 0.0F, stroll / 2},
          std::tuple{WalkPriority::Work, 0.0F, stroll / 2}, std::tuple{WalkPriority::Stroll, 1.0F, stroll / 2}}) {
        int arrivals = 0;
        walker.ForceMoveTo(Vec3(0));
        walker.GoTo(At("Far"), {&_owner, [] { ADD_FAILURE() << "the replaced walk arrived"; }}, WalkPriority::Stroll);
        walker.GoTo(At("Near"), {&_owner, [&] { ++arrivals; }}, priority);
        walker.SetStopDistance(shortBy);
        EXPECT_NEAR(PlayUntil([&] { return arrivals > 0; }), seconds, 0.1);
        // Ending a walk that has already arrived must not call the arrival a second time.
        walker.EndMoving();
        EXPECT_EQ(arrivals, 1);
    }
}

TEST_F(CharacterViewTest, ComplainsAfterSevenSecondsAndThenEveryTwelve) {
    CharacterView& waiter = _characters->SpawnEmptyCharacterView();
    waiter.WaitingFor(Emotion::WaitCorpse);
    double now = 0;
    for (const double due : {7, 19, 31}) {
        // PlayUntil gives only the seconds of its own wait, so `now` adds up both waits. The
        // bubble has to vanish before the next can be timed, and the time it was shown counts
        // towards the twelve seconds: 7, 19, 31.
        now += PlayUntil(&ShowsBubble);
        EXPECT_NEAR(now, due, 0.2);
        now += PlayUntil([] { return !ShowsBubble(); });
    }
    waiter.DrawEmotion(Emotion::TouchReaction);
    // A passing reaction does not replace the emotion of the wait.
    EXPECT_EQ(waiter.CurrentEmotion(), Emotion::WaitCorpse);
}

TEST_F(CharacterViewTest, OnlyAnAngryOneInSightIsListedAsUpset) {
    CharacterView& critic = _characters->SpawnEmptyCharacterView();
    critic.DrawEmotion(Emotion::Angry);
    EXPECT_THAT(_characters->GetAngryCharactersInSight(), ElementsAre(&critic));
    // Like the critics of a closed place in town, kept hidden with their last look on their faces.
    critic.GetNode().SetActive(false);
    EXPECT_TRUE(_characters->GetAngryCharactersInSight().empty());
    EXPECT_THAT(_characters->GetAngryCharacters(), ElementsAre(&critic));
}

TEST_F(CharacterViewTest, StacksWhatItCarries) {
    CharacterView& carrier = _characters->SpawnEmptyCharacterView();
    Node& bed = At("Bed");
    auto* gurney = At("Gurney").Get<CharacterItemView>();
    auto* load = At("Load").Get<CharacterItemView>();
    carrier.TakeItem(gurney);
    // Taking the same item again must not stack it on itself.
    carrier.TakeItem(gurney);
    carrier.TakeItem(load);
    // The second item lies on the bed of the first, not in the hands, which is why putting down
    // the gurney below also moves the load and leaves nothing carried.
    EXPECT_EQ(load->GetNode().Parent(), &bed);

    // Put down before it has settled in the hands.
    carrier.PutItem(gurney, &At("Near"));
    Play(1);
    EXPECT_TRUE(carrier.CurrentItems().empty());
    EXPECT_LT(glm::distance(load->GetNode().Position(), At("Near").Position()), 0.001F);
}

} // namespace
} // namespace qa
