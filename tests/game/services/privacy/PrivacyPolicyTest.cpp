/*
 * Takes the privacy notice through its one showing, from Start to the tap on Continue, and then
 * through a second Start. The links open their pages without ending the step, while Continue ends
 * it and stores the preference that later starts go by.
 */
#include "game/core/CoreTest.h"
#include "game/data/ProjectSettings.h"
#include "game/ui/system/PrivacyPolicyComponent.h"
#include "game/ui/system/PrivacyPolicyWindow.h"
#include "platform/Preferences.h"
#include "playtest/OnScreen.h"

namespace qa {

namespace {

using testing::ElementsAre;

class PrivacyPolicyTest : public CoreTest {};

TEST_F(PrivacyPolicyTest, OnlyContinueClosesTheNoticeAndItIsShownOnce) {
    Begin();
    PrivacyPolicyComponent& step = Resolve<PrivacyPolicyComponent>();
    int ended = 0;
    step.OnEnd += {&_owner, [&] { ++ended; }};
    step.Start();
    RunScript("wait-for PrivacyPolicy/Window/Content/Continue\ntap Terms\ntap Privacy\nwait 1");

    const ProjectSettings& settings = Resolve<ProjectSettings>();
    EXPECT_THAT(GetPlatform().GetLinks().Opened(), ElementsAre(settings.TermsLink, settings.PrivacyLink));
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Resolve<Preferences>().HasKey(PrivacyPolicyComponent::PreferenceKey));

    RunScript("tap Continue\nwait 1");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Resolve<Preferences>().GetInt(PrivacyPolicyComponent::PreferenceKey), 1);
    EXPECT_EQ(FindShown("PrivacyPolicy/Window/Content/Continue"), nullptr);

    // With the preference stored, Start ends the step at once: the count goes from 1 to 2 before
    // another frame is played.
    step.Start();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(FindShown("PrivacyPolicy/Window/Content/Continue"), nullptr);
}

} // namespace

} // namespace qa
