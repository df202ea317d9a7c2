#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "game/core/CoreTest.h"
#include "game/data/ContentIds.h"
#include "game/meta/tutorial/TutorialSystem.h"
#include "game/monetization/piggybank/PiggyBankWindow.h"
#include "game/monetization/store/StoreWindow.h"
#include "game/ui/framework/buttons/BaseButton.h"
#include "game/ui/framework/hud/BaseGamePlayElement.h"
#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/rooms/RoomInfoWindow.h"
#include "game/world/rooms/RoomView.h"
#include "game/world/rooms/RoomsFactory.h"
#include "playtest/autoplay/Autoplay.h"
#include "playtest/autoplay/Habits.h"
#include "playtest/autoplay/Player.h"

namespace qa {
namespace {

/// The shipped tutorials, played by somebody who touches only what the arrow or the tip points at.
class TutorialPlayTest : public CoreTest {
protected:
    void SetUp() override { Set("SkipTutorial", "false"); }

    /// Follows the running tutorials until none runs, for that long at most. False if one was still running.
    bool FollowFor(double seconds) {
        Player player(*this);
        const double end = Player::Now() + seconds;
        while (Player::Now() < end) {
            if (!FollowTutorial(player)) {
                return true;
            }
        }
        return false;
    }

    int Burials() const { return static_cast<int>(std::ranges::count_if(_tasks, IsBurial)); }
    static bool IsBurial(const std::string& line) { return line.starts_with("BuryCorpses"); }

    Inject<TutorialSystem> _tutorial;
};

TEST_F(TutorialPlayTest, ANewGameIsLedThroughItsFirstCorpseToABurial) {
    Begin();
    ASSERT_EQ(_tutorial->CurrentTutorialId(), TutorialIds::First);
    ASSERT_TRUE(FollowFor(240));
    EXPECT_TRUE(_flags->Has(GameFlag::TutorialFinished) && _flags->Has(GameFlag::OpenTutorialTasks));
    for (const double start = Player::Now(); Burials() == 0 && Player::Now() < start + 120;) {
        Play(1);
    }
    EXPECT_GT(Burials(), 0);
    EXPECT_LT(Player::Now(), 300);
}

// Each tutorial's condition comes before the player has done what it shows, so none is used up unseen: a washroom
// queue before the stall, a full cemetery before the second plot, the managers' box before a manager's first level.
// The idle nudge is left out: it waits for the player to dawdle. The skills are shown on the first visit to the
// event's town.
TEST_F(TutorialPlayTest, ASensiblePlayerMeetsEveryTutorialOfTheFirstHour) {
    _welcomeOffer = _dailyQuests = _dailyRewards = true;
    Begin();
    Autoplay(*this, Hour);
    for (const int id : {1, 2, 3, 4, 6, 15, 100, 101, 102, 103, 107, 109, 110, 111, 116, 118, 1002}) {
        EXPECT_THAT(_analytics, testing::Contains(testing::StartsWith(fmt::format("TutorialStep [{}, ", id)))) << id;
    }
    EXPECT_FALSE(_tutorial->TutorialRunning());
    // The opening lets litter in, for the player and the cleaners to pick up.
    EXPECT_THAT(_tasks, testing::Contains("CollectTrash []"));
}

/// At the start of every other step that waits, opens a room's window, the store or the piggy bank in turn, as a call
/// or a pop-up would: through the windows, whatever the tutorial lets the player touch.
struct WindowAtEveryWait : Component {
    void Awake() override { SetCalledIn(Phase::Update, true); }

    void Update() override {
        const auto& tutorial = Resolve<TutorialSystem>();
        const std::pair step{tutorial.CurrentTutorialId(), tutorial.CurrentStepIndex()};
        if (!tutorial.TutorialRunning() || step == std::exchange(_lastStep, step) ||
            tutorial.Awaited().Condition == TutorialNextStepCondition::None) {
            return;
        }
        Met.insert(step.first);
        // Every other step is left to the player's own touch.
        if (Waits++ % 2 == 0) {
            Opened += Open(Waits / 2 % 3) ? 1 : 0;
        }
    }

    static bool Open(int kind) {
        auto& windows = Resolve<WindowsSystem>();
        if (kind == 1) {
            return windows.OpenWindow<StoreWindow>() != nullptr;
        }
        if (kind == 2) {
            return windows.OpenWindow<PiggyBankWindow>() != nullptr;
        }
        for (const Handle<RoomView>& room : Resolve<RoomsFactory>().GetRooms()) {
            if (room && room->Unlocked() && room->Level() > 0 && HasRoomWindow(room->Type())) {
                return windows.OpenWindow<RoomInfoWindow>({room.Get()}) != nullptr;
            }
        }
        return false;
    }

    static bool HasRoomWindow(RoomType type) {
        return type != RoomType::Cemetery && type != RoomType::Director && type != RoomType::Cremation &&
               type != RoomType::Cryogenic && type != RoomType::Research && type != RoomType::Cleaner;
    }

    std::set<int> Met;
    int Waits = 0;
    int Opened = 0;

private:
    std::pair<int, int> _lastStep{0, -1};
};

/// While a tutorial runs and nothing covers the world, the player opens the store, the piggy bank or a room's window
/// with a touch, where the tutorial lets the touch through.
bool TouchAWindowOpen(Player& player, int kind) {
    auto& windows = Resolve<WindowsSystem>();
    if (!Resolve<TutorialSystem>().TutorialRunning() || windows.IsWindowOpened()) {
        return false;
    }
    if (kind == 0) {
        const auto& rooms = Resolve<RoomsFactory>().GetRooms();
        const auto room = std::ranges::find_if(rooms, [](const Handle<RoomView>& each) {
            return each && each->Unlocked() && each->Level() > 0 && WindowAtEveryWait::HasRoomWindow(each->Type());
        });
        return room != rooms.end() && player.TapInPlace((*room)->GetNode().Position()) && windows.IsWindowOpened();
    }
    const BaseGamePlayElement* element =
        windows.GetGamePlayElement(kind == 1 ? GamePlayElement::StoreButton : GamePlayElement::PiggyBankButton);
    return element != nullptr && player.Press(element->GetButton()) && windows.IsWindowOpened();
}

// In every tutorial of a new game's first three hours, at every step that waits, the game opens a window of its own,
// and now and then the player opens one; the player closes what the tutorial has no use for and goes on.
TEST_F(TutorialPlayTest, EveryTutorialEndsThoughWindowsOpenWhileItsStepsWait) {
    _welcomeOffer = _dailyQuests = _dailyRewards = true;
    Begin();
    auto& windows = Spawn<WindowAtEveryWait>();
    int touches = 0;
    int touched = 0;
    std::pair<int, int> touchedAt{0, -1};
    Autoplay(*this, 3 * Hour, {.meanwhile = [&](Player& player) {
        // Once in each step.
        const std::pair step{_tutorial->CurrentTutorialId(), _tutorial->CurrentStepIndex()};
        if (_tutorial->TutorialRunning() && step != std::exchange(touchedAt, step)) {
            touched += TouchAWindowOpen(player, touches++ % 3) ? 1 : 0;
        }
    }});
    EXPECT_FALSE(_tutorial->TutorialRunning())
        << _tutorial->CurrentTutorialId() << " at " << _tutorial->CurrentStepIndex();
    // All but the one that asks for a word from the player, which only opens a window.
    for (const int id : {1, 2, 3, 4, 6, 15, 100, 101, 102, 103, 104, 107, 109, 110, 114, 116, 118, 1002}) {
        EXPECT_TRUE(windows.Met.contains(id)) << id;
    }
    EXPECT_GT(windows.Opened, windows.Waits / 4);
    EXPECT_GT(touched, 0);
}

/// Where the game is killed in the first tutorial, and the tip from which it goes on: the last one that waited before,
/// which saved the game. Saving is off between its tips, so cash and staff come back as they were at that tip.
struct KilledAt {
    int step;
    int resumedStep;
};

class KilledTutorialTest : public TutorialPlayTest, public testing::WithParamInterface<KilledAt> {};

TEST_P(KilledTutorialTest, AGameKilledInTheFirstTutorialGoesOnFromItsLastTipToTheEnd) {
    Begin();
    Player player(*this);
    float cashAtTip = -1;
    while (_tutorial->TutorialRunning() && Player::Now() < 240) {
        if (_tutorial->CurrentStepIndex() == GetParam().resumedStep) {
            cashAtTip = Value(GameParamType::Soft);
        }
        if (_tutorial->CurrentStepIndex() >= GetParam().step) {
            break;
        }
        FollowTutorial(player);
    }
    ASSERT_GE(_tutorial->CurrentStepIndex(), GetParam().step);
    Kill();
    Begin();
    EXPECT_EQ(_tutorial->CurrentTutorialId(), TutorialIds::First);
    EXPECT_EQ(_tutorial->CurrentStepIndex(), GetParam().resumedStep);
    // The grant of the first hire is neither lost nor paid again.
    EXPECT_EQ(Value(GameParamType::Soft), cashAtTip);
    EXPECT_TRUE(FollowFor(240));
    EXPECT_TRUE(_flags->Has(GameFlag::TutorialFinished));
}

// At its first tip, the phone, the hearse, the tip after the embalming, after the grant, and in the room's window.
INSTANTIATE_TEST_SUITE_P(Steps, KilledTutorialTest,
                         testing::Values(KilledAt{0, 0}, KilledAt{2, 0}, KilledAt{6, 3}, KilledAt{8, 8},
                                         KilledAt{15, 12}, KilledAt{17, 12}),
                         [](const auto& info) { return "At" + std::to_string(info.param.step); });

} // namespace
} // namespace qa
