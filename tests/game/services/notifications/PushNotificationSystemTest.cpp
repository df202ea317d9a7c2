#include "game/core/CoreTest.h"
#include "game/core/boosts/BoostSystem.h"
#include "game/data/GameSettings.h"
#include "game/data/text/PrettyPrint.h"
#include "game/data/types/AdPlacement.h"
#include "game/save/SaveSystem.h"
#include "game/services/notifications/PushNotificationSystem.h"

namespace qa {

namespace {

using enum GameParamType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class PushNotificationSystemTest : public CoreTest {
protected:
    TestNotificationService& Service() { return GetPlatform().GetNotifications(); }

    /// Whole seconds from now until each scheduled reminder, by id.
    std::map<int, double> Scheduled() {
        std::map<int, double> seconds;
        for (const auto& [id, reminder] : Service().Reminders()) {
            seconds[id] = (reminder.Content.FireTime - GetClock().Now()).TotalSeconds();
        }
        return seconds;
    }

    /// The free box is ready again that many seconds from now.
    void SetBoxLeft(float target, float current) {
        GameProgress& timer = *_timers->GetProgressGameSystem(BoxStoreTimer);
        timer.SetTarget(target);
        timer.SetCurrent(current);
        timer.Play();
    }

    void SetHardReady() {
        GameProgress& timer = *_timers->GetProgressGameSystem(CrystalsStoreTimer);
        timer.SetCurrent(timer.TargetValue());
    }

    /// Seconds until the offline earnings reach their cap, as the game counts them now.
    double OfflineCap() {
        return std::trunc(Value(MaxOfflineTime)) -
               std::trunc((GetClock().Now() - Resolve<SaveSystem>().SaveTime()).TotalSeconds());
    }

    void Background() { GetGame().SetInBackground(true); }
    void Foreground() {
        GetGame().SetInBackground(false);
        FinishChain();
    }
};

TEST_F(PushNotificationSystemTest, GoingToTheBackgroundSchedulesWhatIsMoreThanAMinuteAway) {
    Begin();
    SetBoxLeft(7200, 3599.3F);
    SetHardReady();
    Background();

    // The free hard currency is ready now and the video boost is not running: neither keeps the others away.
    EXPECT_THAT(Scheduled(), ElementsAre(Pair(10000, OfflineCap()), Pair(10010, 3600)));
    const TestNotificationService::Scheduled& box = Service().Reminders().at(10010);
    EXPECT_EQ(box.Content.Title, PrettyPrint::ToLocalized("10010_PUSH_TITLE"));
    EXPECT_EQ(box.Content.Text, PrettyPrint::ToLocalized("10010_PUSH_TEXT"));
    EXPECT_EQ(box.Content.SmallIcon, "small_icon");
    EXPECT_EQ(box.Content.LargeIcon, "large_icon");
    EXPECT_EQ(box.ChannelId, "com.quietacres.game");
    ASSERT_EQ(Service().Channels().size(), 1);
    EXPECT_EQ(Service().Channels()[0].Description, "Generic notifications");
    EXPECT_EQ(Service().Channels()[0].Importance, 4);

    // Coming back and leaving again moves each one to its new time, never adding another.
    Foreground();
    Resolve<BoostSystem>().RunAdBoost(AdPlacement::VideoBoost);
    const double boostLeft = std::trunc(Resolve<BoostSystem>().GetAdBoost(AdPlacement::VideoBoost)->LeftDuration());
    SetBoxLeft(7200, 7000);
    Background();
    EXPECT_THAT(Scheduled(), ElementsAre(Pair(10000, OfflineCap()), Pair(10010, 200), Pair(10030, boostLeft)));
}

TEST_F(PushNotificationSystemTest, ADeliveredReminderIsTakenAwayAndSwitchedOffTakesAllAway) {
    Begin();
    SetBoxLeft(7200, 7000);
    // The box's reminder comes while the game is away, so coming back takes it away; leaving again brings it back.
    Absent(300);
    EXPECT_THAT(Scheduled(), ElementsAre(Pair(10000, testing::_)));
    Background();
    EXPECT_THAT(Scheduled(), ElementsAre(Pair(10000, OfflineCap()), Pair(10010, 200)));

    Foreground();
    Resolve<GameSettings>().SetDisablePushNotifications(true);
    Background();
    EXPECT_THAT(Service().Reminders(), IsEmpty());
}

TEST_F(PushNotificationSystemTest, WithoutThePermissionNothingIsScheduledAndItIsAskedForAtStart) {
    Service().SetBehaviour(TestServiceBehaviour::Stalls);
    Begin();
    EXPECT_FALSE(Service().HasPermission());
    SetBoxLeft(7200, 0);
    Background();
    EXPECT_THAT(Service().Reminders(), IsEmpty());

    Service().SetBehaviour(TestServiceBehaviour::Normal);
    Begin();
    EXPECT_TRUE(Service().HasPermission());
}

} // namespace

} // namespace qa
