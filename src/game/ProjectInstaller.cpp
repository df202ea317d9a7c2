/*
 * Fills the container with the project-wide services, from settings and random numbers through
 * balance, texts, resources and prefabs to analytics. The settings must exist before the analytics
 * service is activated, since its key comes from them.
 */
#include "game/ProjectInstaller.h"

#include "game/Game.h"
#include "game/data/GameResources.h"
#include "game/data/Prefabs.h"
#include "game/data/ProjectSettings.h"
#include "game/data/Random.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "game/data/text/Localization.h"
#include "game/data/text/PrettyPrint.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/services/analytics/AttributionWrapper.h"
#include "game/services/analytics/EventAnalyticsWrapper.h"
#include "game/services/analytics/RemoteConfigAnalyticsWrapper.h"
#include "platform/analytics/EventAnalyticsService.h"

namespace qa {

void ProjectInstaller::InstallBindings(Container& services, const GameOptions& options) {
    // The overrides from the options are applied while loading, so later services see the final
    // values.
    services.Emplace<ProjectSettings>(ProjectSettings::Load(options.contentFolder, options.settings));
    services.Emplace<Random>(options.seed);
    services.Emplace<GameBalanceConfigs>(options.contentFolder);
    // Emplace returns the new object, so the localization is built first and handed to
    // PrettyPrint.
    services.Emplace<PrettyPrint>(services.Emplace<Localization>(options.contentFolder));
    services.Emplace<GameResources>();
    services.Emplace<Prefabs>().Initialize();
    // The event-analytics service starts by itself, before the game asks anything of it.
    const ProjectSettings& settings = Resolve<ProjectSettings>();
    Resolve<EventAnalyticsService>().Activate({.ApiKey = settings.AnalyticsKey});
    // Analytics wrappers are added after the event service has been activated.
    AnalyticsSystem& analytics = services.Emplace<AnalyticsSystem>();
    analytics.AddWrapper(std::make_unique<AttributionWrapper>());
    analytics.AddWrapper(std::make_unique<EventAnalyticsWrapper>());
    analytics.AddWrapper(std::make_unique<RemoteConfigAnalyticsWrapper>());
}

} // namespace qa
