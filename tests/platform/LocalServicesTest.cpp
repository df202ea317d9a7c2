/*
 * Starts the simulated platform on damaged state files and expects its store and reminders to be
 * as in a new folder. Each case gets a folder of its own, so no damage carries over.
 */
#include <gmock/gmock.h>

#include "platform/simulated/SimulatedPlatform.h"
#include "support/TestFiles.h"

namespace qa {
namespace {

using testing::IsEmpty;

/// The stand-ins keep their state in the data folder, where it can be damaged by hand.
TEST(LocalServicesTest, ADamagedStateFileStartsTheServiceAfresh) {
    struct Damage {
        const char* file;
        const char* text;
    };
    // Several store files pair a readable Declines with one bad field, such as a string for a
    // number. The behaviour must still come back as Normal, so a file is dropped as a whole and
    // not field by field.
    for (const Damage damage :
         {Damage{"test-store", R"({"behaviour":"Declines","next":"7"})"}, Damage{"test-store", R"({"next":1e30})"},
          Damage{"test-store", R"({"behaviour":"Declines","pending":[1]})"},
          Damage{"test-store", R"({"behaviour":"Declines","owned":{"product":2}})"},
          Damage{"reminders.json", R"({"permission":"yes"})"}, Damage{"reminders.json", R"({"channels":[3]})"},
          Damage{"reminders.json", R"({"reminders":[{"fireTime":1}]})"}}) {
        SCOPED_TRACE(damage.text);
        const TempFolder folder;
        folder.Write(damage.file, damage.text);
        SimulatedPlatform platform(folder.Path());

        EXPECT_EQ(platform.GetStore().Behaviour(), TestStoreBehaviour::Normal);
        EXPECT_THAT(platform.GetStore().PendingTransactions(), IsEmpty());
        EXPECT_FALSE(platform.GetNotifications().HasPermission());
        EXPECT_THAT(platform.GetNotifications().Channels(), IsEmpty());
        EXPECT_THAT(platform.GetNotifications().Reminders(), IsEmpty());
    }
}

} // namespace
} // namespace qa
