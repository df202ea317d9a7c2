#include "engine/Engine.h"

#include "engine/content/ContentLibrary.h"
#include "engine/object/Log.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace qa {

Engine::Engine(const EngineOptions& options) {
    _services.Emplace<ContentLibrary>(options.contentFolder);
    _services.Emplace<FrameClock>();
    _services.Emplace<Scene>();
    _services.Emplace<Templates>();
}

void Engine::Step(const Delegate<>& tick) {
    Resolve<FrameClock>().Advance();
    LogFailureOf(tick);
    Resolve<Scene>().Update();
    Resolve<Scene>().EndFrame();
}

} // namespace qa
