/*
 * Runs the real tutorial system on short scripts of rows instead of the shipped ones. A test lists
 * its rows, BeginWith numbers them and launches the game, and the test then reads tips, presses
 * the pointed button or sends an event, and watches the step index, the flags and the gems. Much
 * of it is about what survives a kill: which tutorial comes back, at which step, and that its
 * rewards are paid once. The rest covers the queue of tutorials, steps whose target is missing,
 * waits that are called off, and the content check.
 */
#include "check-content/Mistakes.h"
#include "check-content/TutorialChecks.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/CoreTest.h"
#include "game/core/SceneData.h"
#include "game/data/ITutorials.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/meta/tutorial/TutorialWindow.h"
#include "game/monetization/offers/MainWindowOffer.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/progression/cards/CaseOpeningWindow.h"
#include "game/save/SaveSystem.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/buttons/Buttons.h"
#include "game/ui/framework/feedback/TutorialArrow.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/world/camera/GameCamera.h"
#include "game/world/points/MapPointsFactory.h"
#include "game/world/rooms/RoomItemView.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

using enum TutorialStepAction;
using testing::ElementsAre;

/// The real game with tutorials of the test's own, which are not skipped.
class TutorialSystemTest : public CoreTest {
protected:
    // Parameters are text, as the steps read them, so a number or an enum value is passed as a
    // string. StepId is left for BeginWith, or for the test itself, to fill in.
    static TutorialConfig Row(int id, TutorialStepAction action, std::string param1 = "", std::string param2 = "",
                              int region = FirstLocation.Id) {
        TutorialConfig row;
        row.Id = id;
        row.Region = region;
        row.TutorialName = "test";
        row.StepAction = action;
        row.StepActionParam1 = std::move(param1);
        row.StepActionParam2 = std::move(param2);
        return row;
    }

    /// Numbers the steps of each tutorial from 1, and launches the game.
    void BeginWith(std::vector<TutorialConfig> rows) {
        // One counter for each tutorial, so rows of different tutorials may be mixed: ids 1, 6, 6
        // get steps 1, 1, 2. CurrentStepIndex counts from 0, so step 1 is index 0.
        std::map<int, int> steps;
        for (TutorialConfig& row : rows) {
            row.StepId = ++steps[row.Id];
        }
        Set("SkipTutorial", "false");
        // Held by value, because the edit outlives this call.
        _editBalance = [rows](BalanceConfig& balance) { balance.Tutorial = rows; };
        Begin();
    }

    /// Reads the whole tip, then moves on.
    void ReadTip() {
        // A failed ASSERT leaves this helper only, and the test goes on after it.
        ASSERT_TRUE(TipShown());
        const int tutorial = _tutorial->CurrentTutorialId();
        const int step = _tutorial->CurrentStepIndex();
        // One tap may merely complete the text, so taps are repeated until the step changes. The
        // tutorial is compared too, since the next one can begin at the same index. After three
        // taps a stuck tip is left to the checks that follow.
        for (int taps = 0;
             taps < 3 && _tutorial->CurrentTutorialId() == tutorial && _tutorial->CurrentStepIndex() == step; ++taps) {
            Tip().ForceTip();
            Step();
        }
    }

    /// With no chance to save.
    void KillAndBegin() {
        Kill();
        Begin();
    }

    static TutorialWindow& Tip() { return *Resolve<WindowsSystem>().GetWindow<TutorialWindow>(); }
    static bool TipShown() { return Tip().GetNode().IsActive(); }
    static BaseButton& HudButton(GamePlayElement kind) {
        return *Resolve<WindowsSystem>().GetGamePlayElement(kind)->GetButton();
    }
    bool Running() const { return _flags->Has(GameFlag::TutorialRunning); }
    // The second argument is the step to start from, in the numbering that begins at 1.
    static void Start(int id) { Resolve<TutorialSystem>().StartTutorial(id, 1); }
    static void Send(GameEvents event) { Resolve<AppEventProvider>().TriggerEvent(AppEventType::Tutorial, event); }

    Inject<TutorialSystem> _tutorial;
};

// Five steps come of the six rows: StopCemeteryToGrave has no step maker, so the last tip has
// index 4 and not 5.
TEST_F(TutorialSystemTest, ANewGamePlaysTheFirstTutorialWithoutSavingAndOnlyThePointedButtonWorks) {
    BeginWith({Row(1, ShowTips, "REWARDS"),
               Row(1, FocusGamePlayElement, std::to_string(int(GamePlayElement::StoreButton))),
               Row(1, WindowClose, "-1"), Row(1, AddCurrency, "1", "50"), Row(1, StopCemeteryToGrave),
               Row(1, ShowTips, "REWARDS")});
    EXPECT_EQ(_tutorial->CurrentTutorialId(), 1);
    EXPECT_TRUE(Running() && TipShown());
    EXPECT_THAT(_analytics, testing::Contains("Install []"));
    const float gems = Value(GameParamType::Hard);

    ReadTip();
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(_tutorial->CurrentStepIndex(), 1);
    // A button other than the pointed one is pressed, and the tutorial must not take it for the
    // press it waits for.
    HudButton(GamePlayElement::SettingsButton).SimulateClick();
    EXPECT_EQ(_tutorial->CurrentStepIndex(), 1);
    EXPECT_NE(Resolve<TutorialArrow>().Pointer(), nullptr);

    // Killed half way, it starts again from its first step, with nothing of it kept.
    KillAndBegin();
    EXPECT_EQ(_tutorial->CurrentTutorialId(), 1);
    EXPECT_EQ(_tutorial->CurrentStepIndex(), 0);
    ReadTip();
    HudButton(GamePlayElement::StoreButton).SimulateClick();
    Play(1);
    // The store has been closed; the row that makes no step is passed over.
    EXPECT_EQ(_tutorial->CurrentStepIndex(), 4);
    // The first run was killed before it reached the payment, so the 50 gems come once although
    // the tutorial was started twice.
    EXPECT_EQ(Value(GameParamType::Hard), gems + 50);
    ReadTip();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(_flags->Has(GameFlag::TutorialFinished));
    EXPECT_EQ(_tutorial->CurrentTutorialId(), -1);

    // Killed at once after the end: the finish and the gems must have been written by then,
    // without waiting for a later save.
    KillAndBegin();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Value(GameParamType::Hard), gems + 50);
}

// 6 is one of the tutorials that hold saving off, and the flag it sets would bar a new start; 114 is not.
TEST_F(TutorialSystemTest, AKilledTutorialGoesOnFromItsLastTipOrPlaysAgainAndPaysOnce) {
    const auto store = std::to_string(int(GamePlayElement::StoreButton));
    // The indices of tutorial 6 are: tip 0, payment 1, flag 2, button 3, second tip 4, button 5.
    // Tutorial 1 is there only to be finished first.
    BeginWith({Row(1, ShowTips, "REWARDS"), Row(6, ShowTips, "REWARDS"), Row(6, AddCurrency, "1", "50"),
               Row(6, SetFlags, "UIOpened"), Row(6, FocusGamePlayElement, store), Row(6, ShowTips, "REWARDS"),
               Row(6, FocusGamePlayElement, store), Row(114, ShowTips, "REWARDS")});
    ReadTip();
    const float gems = Value(GameParamType::Hard);
    // Killed, the tutorial is back at that tip, with the gems of the last write.
    const auto KilledAndBackAt = [this](int tip, float hard) {
        KillAndBegin();
        EXPECT_EQ(_tutorial->CurrentTutorialId(), 6);
        EXPECT_EQ(_tutorial->CurrentStepIndex(), tip);
        EXPECT_TRUE(TipShown());
        EXPECT_EQ(Value(GameParamType::Hard), hard);
    };

    Start(6);
    Play(4);
    ReadTip();
    // Paid, and waiting for the store's button: nothing is saved now.
    EXPECT_EQ(_tutorial->CurrentStepIndex(), 3);
    EXPECT_TRUE(_tutorial->HoldsSaving());
    // Longer than the 4 s after which the other parts of this test count on a save, so a write
    // that slipped through would show in the gems after the kill.
    Play(7);
    KilledAndBackAt(0, gems);

    // The steps after the first tip run a second time and pay again, but the first payment was
    // lost with the kill, so the total is still 50.
    ReadTip();
    HudButton(GamePlayElement::StoreButton).SimulateClick();
    Play(1);
    // Its second tip saves while it waits, and the tutorial goes on from there though its flag is set.
    ASSERT_EQ(_tutorial->CurrentStepIndex(), 4);
    EXPECT_FALSE(_tutorial->HoldsSaving());
    Play(4);
    KilledAndBackAt(4, gems + 50);
    ReadTip();
    HudButton(GamePlayElement::StoreButton).SimulateClick();
    Play(1);
    EXPECT_FALSE(Running());

    // Any other saves as it goes, and plays again after a kill.
    Start(114);
    // The 5 gems have to outlive the kill: with the 50 of tutorial 6 they make the 55 expected at
    // the end.
    Resolve<GameSystem>().AddCurrency(GameParamType::Hard, 5, GetCurrencyPlace::None);
    EXPECT_FALSE(_tutorial->HoldsSaving());
    Play(4);
    KillAndBegin();
    EXPECT_EQ(_tutorial->CurrentTutorialId(), 114);
    EXPECT_EQ(Value(GameParamType::Hard), gems + 55);
}

TEST_F(TutorialSystemTest, TheQueueGoesMainTutorialsFirstAndOthersAMinuteLater) {
    BeginWith({Row(1, ShowTips, "REWARDS"), Row(5, ShowTips, "REWARDS"), Row(100, ShowTips, "REWARDS"),
               Row(104, ShowTips, "REWARDS")});
    // What the game below the tutorial hears, and the tutorial that it reads as running then.
    ITutorials& below = Resolve<ITutorials>();
    std::vector<int> starts;
    below.OnStart += {&_owner, [&starts, &below] { starts.push_back(below.CurrentTutorialId()); }};
    // The order asked for is neither by number nor by rank. 5 must overtake 104 because it is a
    // main tutorial, while 104 stays ahead of 100 because it was asked for earlier.
    for (const int id : {104, 5, 100}) {
        Start(id);
    }
    // Queued, not started: whatever closes on a start stays.
    EXPECT_THAT(starts, testing::IsEmpty());
    EXPECT_THAT(_tutorial->GetData(), ElementsAre(1, 104, 5, 100));

    ReadTip();
    EXPECT_EQ(below.CurrentTutorialId(), 5);
    // Heard before the new one is set up: the one before has ended.
    EXPECT_THAT(starts, ElementsAre(-1));
    ReadTip();
    EXPECT_FALSE(Running());
    // 59 s and then 2 more lie on either side of the minute's pause.
    Play(59);
    EXPECT_FALSE(Running());
    Play(2);
    EXPECT_EQ(_tutorial->CurrentTutorialId(), 104);
    EXPECT_THAT(_tutorial->GetData(), ElementsAre(104, 100));

    // The queue is kept with the location, the running one first.
    KillAndBegin();
    EXPECT_EQ(_tutorial->CurrentTutorialId(), 104);
    ReadTip();
    Play(61);
    EXPECT_EQ(_tutorial->CurrentTutorialId(), 100);
    ReadTip();
    EXPECT_TRUE(_tutorial->GetData().empty());
}

TEST_F(TutorialSystemTest, ATutorialStartsOnlyWhereItsRowsAreAndForItsKindOfLocation) {
    TutorialConfig event = Row(1002, ShowTips, "REWARDS");
    event.TutorialType = TutorialType::Event;
    // The only row of tutorial 1 ends by itself, so nothing is running by the time the starts
    // below are tried.
    BeginWith({Row(1, AddCurrency, "0", "1"), Row(7, ShowTips, "REWARDS", "", Village.Id), event,
               Row(100, ShowTips, "REWARDS")});
    EXPECT_TRUE(_flags->Has(GameFlag::TutorialFinished));
    Start(7);
    Start(1002);
    EXPECT_FALSE(Running());
    // A refused tutorial is not put in the queue either, where it would wait for a start that
    // cannot come here.
    EXPECT_TRUE(_tutorial->GetData().empty());
    // What a tutorial has opened already is not taught again.
    _flags->Set(GameFlag::CharactersOpened);
    Start(100);
    EXPECT_FALSE(Running());
    _flags->Remove(GameFlag::CharactersOpened);
    Start(100);
    EXPECT_TRUE(Running());
}

TEST_F(TutorialSystemTest, AStepThatEndsItsTutorialLeavesTheNextOneWaiting) {
    BeginWith({Row(1, ShowTips, "REWARDS"), Row(100, CheckTutorial100Complete), Row(100, AddCurrency, "1", "7"),
               Row(2, ShowTips, "REWARDS"), Row(2, AddCurrency, "1", "1")});
    Start(100);
    Start(2);
    // Set only after 100 has been queued, since a start with this flag already set is refused. It
    // has to be the step itself that finds the tutorial done.
    _flags->Set(GameFlag::CharactersOpened);
    const float gems = Value(GameParamType::Hard);
    ReadTip();
    // 1 ended, 100 started and ended itself at once, and 2 waits at its tip.
    EXPECT_EQ(_tutorial->CurrentTutorialId(), 2);
    EXPECT_TRUE(TipShown());
    // The 7 gems of tutorial 100 stand after the step that ended it, and must not be paid.
    EXPECT_EQ(Value(GameParamType::Hard), gems);
    ReadTip();
    EXPECT_EQ(Value(GameParamType::Hard), gems + 1);
}

TEST_F(TutorialSystemTest, AnActionTakesOneStepMakerAndARowOfOneWithoutIsPassedOver) {
    BeginWith({Row(1, ShowTips, "REWARDS"), Row(5, StopCemeteryToGrave), Row(5, ShowTips, "REWARDS")});
    ReadTip();
    // The rooms' windows gave theirs as the game was put together.
    EXPECT_THROW(_tutorial->RegisterStep(RoomInfoOpen, {}), std::logic_error);
    EXPECT_THROW(_tutorial->RegisterStep(ShowTips, {}), std::logic_error);
    Start(5);
    // The row without a step maker takes no index, so the tip is step 0. Once a maker is
    // registered below, the same tip is step 1.
    EXPECT_EQ(_tutorial->CurrentStepIndex(), 0);
    ReadTip();
    ASSERT_FALSE(Running());

    int made = 0;
    // The maker is called when a tutorial starts and returns the step, which runs later. This step
    // asks for the next one at once. Being registered after the launch, it serves only the starts
    // that follow.
    _tutorial->RegisterStep(StopCemeteryToGrave, [&made](const TutorialSystem::StepArgs& /*args*/) {
        ++made;
        return [] { return TutorialAwait::Next(); };
    });
    Start(5);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(_tutorial->CurrentStepIndex(), 1);
    EXPECT_TRUE(TipShown());
}

TEST_F(TutorialSystemTest, StepsWithoutTheirTargetMoveOn) {
    // A location without these: no such room, no phone, no manager who went up a level.
    BeginWith({Row(1, FocusOnRoom, "99"), Row(1, TutorialFocusOnRoom, "99"), Row(1, ShowPhoneCall, "99"),
               Row(1, PlayCharacterEffect), Row(1, FocusOnItem, "99001"), Row(1, RoomInfoPressButton, "1"),
               Row(1, CurrentWindowPressButton, "0"), Row(1, FirstEventCall),
               Row(1, SetFlags, "UIOpened;dailyquestopened")});
    Play(2);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(_flags->Has(GameFlag::UIOpened) && _flags->Has(GameFlag::DailyQuestOpened));
}

TEST_F(TutorialSystemTest, WaitsEndOnTheirOwnEventAndJumpsSkipSteps) {
    // The check's second parameter is how far to jump: 1 + 3 = 4. The two grants of 100 are passed
    // over, so 1 gem arrives and not 201.
    BeginWith({Row(1, BoxReceive), Row(1, CheckIsBought, "1", "3"), Row(1, AddCurrency, "1", "100"),
               Row(1, AddCurrency, "1", "100"), Row(1, AddCurrency, "1", "1"), Row(1, BoxReceive)});
    ASSERT_TRUE(Resolve<RoomsFactory>().GetRoomItem(RoomType::Embalming, 1)->IsBought());
    const float gems = Value(GameParamType::Hard);
    // Another event than the one awaited, which must leave the step waiting.
    Send(GameEvents::CameraFocused);
    EXPECT_EQ(_tutorial->CurrentStepIndex(), 0);
    Send(GameEvents::BoxOpened);
    // Bought: from the check at position 1 on to position 4.
    EXPECT_EQ(Value(GameParamType::Hard), gems + 1);
    EXPECT_EQ(_tutorial->CurrentStepIndex(), 5);
    Send(GameEvents::BoxOpened);
    EXPECT_FALSE(Running());
}

TEST_F(TutorialSystemTest, TheFarewellStepBringsAMournerForEveryFreePlace) {
    BeginWith({Row(5, FollowFarewellCycle)});
    Resolve<RoomsFactory>().GetRoom(RoomType::Farewell)->Upgrade();
    const auto freePlaces = [] {
        return Resolve<MapPointsFactory>()
            .GetAllPoints(MapPoints::Type::WorkPlace, CharacterType::Visitor, RoomType::Farewell, true)
            .size();
    };
    // With a single free place, one mourner would be enough and the step could not be told from
    // one that brings just one.
    ASSERT_GT(freePlaces(), 1U);
    Start(5);
    ASSERT_TRUE(Running());
    // No time is played after the start, so the places have to be taken at once and not when the
    // mourners have walked there.
    EXPECT_EQ(freePlaces(), 0U);
}

TEST_F(TutorialSystemTest, AnOrdersRoomStaysOpenedWhenItsFirstTutorialIsCutShort) {
    BeginWith({Row(1, ShowTips, "REWARDS"), Row(103, ShowTips, "REWARDS"), Row(104, ShowTips, "REWARDS")});
    ReadTip();
    for (const auto& [room, opened, tutorial] : {std::tuple(RoomType::Cremation, GameFlag::CremationOpened, 103),
                                                 {RoomType::Cryogenic, GameFlag::CryogenicOpened, 104}}) {
        SCOPED_TRACE(EnumName(room));
        // The upgrade itself sets off the room's tutorial; the test does not start it.
        Resolve<RoomsFactory>().GetRoom(room)->Upgrade();
        ASSERT_EQ(_tutorial->CurrentTutorialId(), tutorial);
        KillAndBegin();
        EXPECT_EQ(_tutorial->CurrentTutorialId(), tutorial) << "it plays again; the purchase does not";
        EXPECT_TRUE(_flags->Has(opened));
        ReadTip();

        // As a save made before this was mended has it.
        _flags->Remove(opened);
        // Written explicitly, since the kill that follows gives no chance to save. At the next
        // start the flag has to be derived from the room that stands.
        Resolve<SaveSystem>().SaveAll();
        KillAndBegin();
        EXPECT_TRUE(_flags->Has(opened));
    }
    // With both rooms' orders opened, the padlock on the orders button has no picture left to
    // show.
    EXPECT_FALSE(Resolve<SceneData>().UI().Find("CorpseOrdersButton/Face/Padlock")->Get<Image>()->GetSprite());
}

TEST_F(TutorialSystemTest, AnOpenCaseStaysWhenATutorialIsOnlyQueued) {
    BeginWith({Row(1, BoxReceive), Row(100, ShowTips, "REWARDS")});
    auto& windows = Resolve<WindowsSystem>();
    auto* cases = windows.GetWindow<CaseOpeningWindow>();
    windows.OpenWindow<CaseOpeningWindow>({Argument::Record(Reward(GameParamType::Hard, 0, 5))});
    Play(1);
    ASSERT_TRUE(cases->IsOpened());
    // Tutorial 1 still waits for its box, so 100 can only be queued, and a queued tutorial has no
    // right to close windows.
    Start(100);
    Play(1);
    EXPECT_TRUE(cases->IsOpened());
    Send(GameEvents::BoxOpened);
    // A minute's pause and one second more: now 100 really starts, and that start closes the case.
    Play(61);
    EXPECT_EQ(_tutorial->CurrentTutorialId(), 100);
    EXPECT_FALSE(cases->IsOpened());
}

// What a step waits for is called off, or comes in a way that announces nothing: the tutorial goes on to its tip.
TEST_F(TutorialSystemTest, AWaitThatIsCalledOffOrMetUnannouncedLetsTheTutorialGoOn) {
    const auto embalming = [] { return Resolve<RoomsFactory>().GetRoom(RoomType::Embalming); };
    const auto windows = []() -> WindowsSystem& { return Resolve<WindowsSystem>(); };
    // Each case has the rows to wait on and what happens while the first of them waits. A tip is
    // added to every script, and reaching it shows that the wait was given up.
    const struct {
        const char* name;
        std::vector<TutorialConfig> rows;
        std::function<void()> meanwhile;
    } cases[] = {
        {"a room's window takes the camera during the flight",
         {Row(1, FocusOnRoom, "3")},
         [] { Resolve<GameCamera>().Focus(Vec3(0), 0.4F, Ease::InOutSine, false, false); }},
        {"the room's window opens from the stack",
         {Row(1, RoomInfoOpen, "3")},
         [&] {
             // The room's window is asked for while the store is open and comes up when the store
             // closes.
             windows().OpenWindow<StoreWindow>();
             windows().OpenWindow<RoomInfoWindow>({embalming()});
             Play(1);
             windows().CloseWindow(windows().GetWindow<StoreWindow>());
         }},
        {"the window of the pointed button closes",
         {Row(1, RoomInfoOpen, "3"), Row(1, RoomInfoPressButton, "1")},
         [&] {
             windows().OpenWindow<RoomInfoWindow>({embalming()});
             Play(1);
             windows().CloseAllWindows();
         }},
        {"no box is being shown", {Row(1, BoxReceive)}, [] {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<TutorialConfig> rows = each.rows;
        rows.push_back(Row(1, ShowTips, "REWARDS"));
        // Each in a new game: the tutorial of the case before would go on from its tip.
        if (&each != &cases[0]) {
            // Killed before its files are deleted, so that the old game cannot write them again.
            Kill();
            for (const char* file : {"main", "game_main", "level_main_1"}) {
                GetFiles().Delete(file);
            }
        }
        BeginWith(rows);
        // Makes sure that the tutorial really is waiting; otherwise a step that fell through at
        // once would pass for one that was released.
        ASSERT_EQ(_tutorial->CurrentStepIndex(), 0);
        each.meanwhile();
        Play(2);
        // The tip is the last row: in the case with two rows of its own it has index 2.
        EXPECT_EQ(_tutorial->CurrentStepIndex(), static_cast<int>(rows.size()) - 1);
        // A button still allowed alone would keep every other button dead after the step is over.
        EXPECT_EQ(BaseButton::AllowedButton(), nullptr);
    }
}

// A window that opens over the HUD hides the button that the tutorial points at: it can be closed, which is not the
// press that the step waits for. Nor can the room to touch be taken out of view while the map cannot be dragged.
TEST_F(TutorialSystemTest, AWindowOverThePointedButtonClosesAndTheRoomToTouchStaysInView) {
    BeginWith(
        {Row(1, FocusGamePlayElement, std::to_string(int(GamePlayElement::StoreButton))), Row(1, RoomInfoOpen, "3")});
    auto& windows = Resolve<WindowsSystem>();
    auto* room = windows.OpenWindow<RoomInfoWindow>({Resolve<RoomsFactory>().GetRoom(RoomType::Embalming)});
    ASSERT_NE(room, nullptr);
    Play(1);
    // The case under test: the only button allowed cannot be reached, so without an exception for
    // closing the player would be stuck.
    ASSERT_FALSE(HudButton(GamePlayElement::StoreButton).GetNode().IsActive());
    room->CloseButton()->SimulateClick();
    Play(1);
    EXPECT_TRUE(room->IsClosed());
    EXPECT_EQ(_tutorial->CurrentStepIndex(), 0);
    HudButton(GamePlayElement::StoreButton).SimulateClick();
    ASSERT_EQ(_tutorial->CurrentStepIndex(), 1);

    // The press on the store's button has opened the store; it has to go before the view of the
    // map is tested.
    windows.CloseAllWindows();
    auto& camera = Resolve<GameCamera>();
    const Vec3 target = Resolve<RoomsFactory>().GetRoom(RoomType::Embalming)->GetNode().Position();
    camera.MoveTo(target + Vec3(40, 0, 40));
    // Confirms that the move has taken the room out of view, without which the last check would
    // prove nothing.
    ASSERT_FALSE(camera.Shows(target));
    Play(2);
    EXPECT_TRUE(camera.Shows(target));
}

TEST_F(TutorialSystemTest, TheCardOfFreeGemsThatTheTutorialPointsAtStaysUntilItIsTapped) {
    BeginWith({Row(15, ShowMainWindowOffer)});
    // Set before the start, because the step shows its card at once: the allowed button is read
    // straight afterwards, with no time played.
    _flags->Set(GameFlag::AdOffersOpened);
    Start(15);
    BaseButton* pointed = BaseButton::AllowedButton();
    ASSERT_NE(pointed, nullptr);
    // The tutorial knows only the button, so the card is found by climbing from it.
    auto* card = pointed->GetNode().FindInParents<MainWindowOffer>();
    ASSERT_NE(card, nullptr);
    const auto life = static_cast<double>(Resolve<GameBalanceConfigs>().DefaultBalance().MainWindowOfferDuration);
    // Three times the life of an ordinary card, which would have left long before.
    Play(life * 3);
    ASSERT_TRUE(Running());
    EXPECT_FALSE(card->IsHidden());

    pointed->SimulateClick();
    EXPECT_FALSE(Running());
    // Once tapped it is an ordinary card again, which leaves in its time.
    Resolve<WindowsSystem>().CloseAllWindows();
    Play(life + 2);
    // A card may be gone in either of two ways, hidden by itself or with its node switched off.
    EXPECT_TRUE(card->IsHidden() || !card->GetNode().IsActive());
}

TEST_F(TutorialSystemTest, TheContentCheckRefusesStepsThatWouldHang) {
    // Nearly every row carries one mistake of its own. CheckIsBought with a jump of 0 would come
    // back to itself for ever, and the grant of tutorial 4 stands before a tip, so playing it
    // again would pay twice.
    std::vector<TutorialConfig> rows{Row(1, ShowTips, "NO_SUCH_TIP"),
                                     Row(1, RoomInfoPressCharacter),
                                     Row(1, FocusOnRoom, "99"),
                                     Row(1, SetFlags, "UIOpened;Nonsense"),
                                     Row(1, StopCemeteryToGrave),
                                     Row(1, CheckIsBought, "1", "0"),
                                     Row(1, FocusOnItem, "3099"),
                                     Row(1, RoomInfoOpen, "1"),
                                     Row(1, RoomInfoPressButton, "99"),
                                     Row(1, RoomInfoPressButton, "1"),
                                     Row(2, AddCurrency, "1", "50", Village.Id),
                                     Row(4, AddCurrency, "1", "50"),
                                     Row(4, ShowTips, "REWARDS")};
    int step = 0;
    int grantingStep = 0;
    for (TutorialConfig& row : rows) {
        // Numbered by hand, since BeginWith would start each tutorial from 1. Tutorial 2 has to
        // begin at step 2, which is the mistake it stands for; tutorials 1 and 4 count properly
        // from 1.
        row.StepId = row.Id == 1 ? ++step : row.Id == 2 ? 2 : ++grantingStep;
    }
    _editBalance = [rows](BalanceConfig& balance) {
        balance.Tutorial = rows;
        balance.UnsavedTutorials.push_back({});
        // Listed among the unsaved tutorials while no row has this id.
        balance.UnsavedTutorials.back().Id = 9;
        for (RoomItemConfig& item : balance.Items) {
            if (item.RoomType == RoomType::Hall && item.ItemId == 1) {
                // An item that starts at its cap cannot be upgraded, so a step that waits for a
                // press on its button would never end.
                item.Cap = item.StartLevel;
            }
        }
    };
    Begin();
    Mistakes mistakes;
    CheckTutorials(mistakes);
    using testing::HasSubstr;
    // Order does not matter, and further complaints are allowed, since the check also looks at
    // content that this test does not set.
    EXPECT_THAT(mistakes.Lines(),
                testing::IsSupersetOf({HasSubstr("NO_SUCH_TIP"), HasSubstr("the tap that ends a tip"),
                                       HasSubstr("no room"), HasSubstr("'Nonsense' is no flag"),
                                       HasSubstr("makes no step"), HasSubstr("forward only"), HasSubstr("no item"),
                                       HasSubstr("numbered from 1"), HasSubstr("tutorial 116, which has no steps"),
                                       HasSubstr("Hall has no item 99"), HasSubstr("item 1 is at its cap"),
                                       HasSubstr("would grant this again"), HasSubstr("tutorial 9 has no steps")}));
}

} // namespace
} // namespace qa
