/*
 * Fills the service container with the objects that the rest of the game draws on: settings,
 * randomness, balance, texts, resources, prefabs and analytics. Some come from the content folder
 * named in the options.
 */
#include "game/core/ProjectInstaller.h"

#include "game/Game.h"
#include "game/data/GameResources.h"
#include "game/data/Prefabs.h"
#include "game/data/ProjectSettings.h"
#include "game/data/Random.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/Localization.h"
#include "game/data/text/PrettyPrint.h"
#include "game/services/analytics/AnalyticsSystem.h"

namespace qa {

void ProjectInstaller::InstallBindings(Container& services, const GameOptions& options) {
    services.Emplace<ProjectSettings>(ProjectSettings::Load(options.contentFolder, options.settings));
    services.Emplace<Random>(options.seed);
    services.Emplace<GameBalanceConfigs>(options.contentFolder);
    // The inner call runs first: the localization is registered and then handed to the printer
    // that needs it.
    services.Emplace<PrettyPrint>(services.Emplace<Localization>(options.contentFolder));
    services.Emplace<GameResources>();
    services.Emplace<Prefabs>().Initialize();
    // PENDING: `AddWrapper` of `AttributionWrapper`, `EventAnalyticsWrapper` and `RemoteConfigAnalyticsWrapper`.
    services.Emplace<AnalyticsSystem>();
}

} // namespace qa
