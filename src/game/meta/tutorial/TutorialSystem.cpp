#include "game/meta/tutorial/TutorialSystem.h"

#include <array>

#include "game/core/flags/GameFlags.h"
#include "game/core/levels/LevelSystem.h"
#include "game/data/ProjectSettings.h"
#include "game/world/rooms/RoomsFactory.h"

namespace qa {

namespace {

constexpr std::array SkippedTutorialFlags = {
    GameFlag::TutorialFinished,
    GameFlag::CharactersOpened,
    GameFlag::DailyQuestOpened,
    GameFlag::VisitorBusOpened,
    GameFlag::EventLocationOpened,
    GameFlag::ServiceRoomsOpened,
    GameFlag::OfflineCorpsesOpened,
    GameFlag::ClickableTrashOpened,
    GameFlag::LocationsOpened,
    GameFlag::UIOpened,
    GameFlag::ResearchesOpened,
    GameFlag::StartOffersOpened,
    GameFlag::AdOffersOpened,
    GameFlag::IsInterstitialActive,
    GameFlag::ManagerTutorialFinished,
    GameFlag::IsOpenFirstHard,
    GameFlag::OpenTutorialTasks,
    GameFlag::EventLocationTutorialEnd,
    // The tutorial opens the crashes in town in one of its steps, and a skipped one must not keep them shut.
    GameFlag::OneTimeEventsOpened,
};

} // namespace

void TutorialSystem::Init() {
    if (_settings->SkipTutorial) {
        for (const GameFlag flag : SkippedTutorialFlags) {
            _flags->Set(flag);
        }
        Resolve<LevelSystem>().OnStartedLevel += {&Resolve<RoomsFactory>(), &RoomsFactory::ForceUnlockRooms};
    }
    if (_settings->SkipEventTutorial) {
        _flags->Set(GameFlag::AdOffersOpened);
    }
}

} // namespace qa
