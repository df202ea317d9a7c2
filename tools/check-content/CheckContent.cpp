#include "check-content/CheckContent.h"

#include <array>

#include "check-content/BalanceChecks.h"
#include "check-content/CharacterChecks.h"
#include "check-content/CollectionChecks.h"
#include "check-content/ConditionChecks.h"
#include "check-content/DailyChecks.h"
#include "check-content/DefinitionChecks.h"
#include "check-content/EventChecks.h"
#include "check-content/FlagChecks.h"
#include "check-content/HudChecks.h"
#include "check-content/IdChecks.h"
#include "check-content/LevelChecks.h"
#include "check-content/Mistakes.h"
#include "check-content/OfferChecks.h"
#include "check-content/ProgressionChecks.h"
#include "check-content/ResourceChecks.h"
#include "check-content/ServiceChecks.h"
#include "check-content/StoreChecks.h"
#include "check-content/TaskChecks.h"
#include "check-content/TutorialChecks.h"
#include "engine/Engine.h"
#include "engine/object/Log.h"
#include "playtest/SimulatedApp.h"

namespace qa {

namespace {

/// These run on a freshly started game and reach it with `Resolve`. A feature adds the rules that its code relies on as
/// a function in a file of its own, and a row here.
constexpr auto Checks = std::to_array<void (*)(Mistakes&)>({
    &CheckDefinitions, &CheckLevels,  &CheckBalance,   &CheckResources,   &CheckCharacter,
    &CheckTasks,       &CheckDailies, &CheckTutorials, &CheckConditions,  &CheckFlags,
    &CheckResearch,    &CheckCards,   &CheckMaps,      &CheckCollections, &CheckHud,
    &CheckServices,    &CheckEvents,  &CheckOffers,    &CheckStore,       &CheckContentIds,
});

/// Notes as a mistake each error that the game logs.
class LoggedMistakes : public Log::Listener {
public:
    explicit LoggedMistakes(Mistakes& mistakes) : _mistakes(&mistakes) {}

    bool OnLine(Log::Level level, std::string_view text) override {
        if (level == Log::Level::Error) {
            _mistakes->Add(std::string(text));
        }
        return level != Log::Level::Warning;
    }

private:
    Mistakes* _mistakes;
};

/// False, with the reason noted, when `action` throws.
template <class Action>
bool Attempt(Mistakes& mistakes, const Action& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        mistakes.Add(failure.what());
        return false;
    }
}

} // namespace

std::vector<std::string> CheckContent(const std::filesystem::path& folder, DateTime today,
                                      std::vector<std::string>* warnings) {
    Mistakes mistakes;
    mistakes.Today = today;
    const LoggedMistakes logged(mistakes);
    SimulatedApp app({.game = {.contentFolder = folder}});
    if (Attempt(mistakes, [&] { app.Launch(); })) {
        for (const auto check : Checks) {
            Attempt(mistakes, [&] { check(mistakes); });
        }
    } else {
        // What stopped the game is rarely the only mistake, and the engine alone can find most others.
        app.Kill();
        Attempt(mistakes, [&] {
            const Engine engine({.contentFolder = folder});
            CheckDefinitions(mistakes);
        });
    }
    if (warnings != nullptr) {
        *warnings = mistakes.Warnings();
    }
    return mistakes.Lines();
}

} // namespace qa
