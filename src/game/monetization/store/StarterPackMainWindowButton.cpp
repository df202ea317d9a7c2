#include "game/monetization/store/StarterPackMainWindowButton.h"

#include <algorithm>

#include "game/core/events/TimelineSystem.h"
#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"

namespace qa {

QA_COMPONENT(StarterPackMainWindowButton);

void StarterPackMainWindowButton::SetActive(bool value) {
    const GameFlags& flags = Resolve<GameFlags>();
    MainWindowButton::SetActive(value && IsOpenInEventLocation() && IsGoodTimeLineData() &&
                                !flags.Has(GameFlag::StarterPackIsBought) && !flags.Has(GameFlag::TutorialRunning));
}

bool StarterPackMainWindowButton::IsOpenInEventLocation() const {
    return !Resolve<LevelSystem>().IsInEventLocation() ||
           Resolve<GameFlags>().Has(GameFlag::OpenWelcomeOfferEventLocation);
}

bool StarterPackMainWindowButton::IsGoodTimeLineData() const {
    // A new game has no such entry until the starter offers are scheduled, some minutes in. Taking that for a call
    // showed the button between the first tutorials and hid it again once they were scheduled, so it waits.
    const auto& data = Resolve<TimelineSystem>().Data();
    const auto entry =
        std::ranges::find(data, TimelineSystem::EventType::ShowStarterOffers, &TimeLineInvokeClass::Type);
    return entry != data.end() && entry->IsCalled;
}

} // namespace qa
