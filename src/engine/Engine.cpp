/*
 * Creates the services that a game shares and drives them through one fixed step. The constructor
 * puts them into one container, and `Step` looks up those it needs with `Resolve`. Within a step,
 * time and input move first, then pointer events and the game's tick react to them, then the scene
 * updates and the layout settles.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/navigation/Navigation.h"
#include "engine/object/Log.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/graphics/Sprites.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/input/PointerEvents.h"
#include "engine/ui/layout/LayoutQueue.h"
#include "engine/ui/text/Fonts.h"

namespace qa {

Engine::Engine(const EngineOptions& options) {
    _services.Emplace<ContentLibrary>(options.contentFolder);
    _services.Emplace<FrameClock>();
    _services.Emplace<Scene>();
    _services.Emplace<Templates>();
    _services.Emplace<Sprites>();
    _services.Emplace<Fonts>(FontPaths::Installed());
    _services.Emplace<Tweens>();
    _services.Emplace<AnimationClips>();
    _services.Emplace<Meshes>();
    _services.Emplace<RenderScene>();
    _services.Emplace<Physics>();
    _services.Emplace<Navigation>();
    _services.Emplace<Audio>();
    _services.Emplace<Screen>();
    _services.Emplace<Canvases>();
    _services.Emplace<LayoutQueue>();
    _services.Emplace<Input>();
    _services.Emplace<PointerEvents>();
}

// The clock goes first so that the later stages see the new time. The layout is flushed after the
// scene's update, so what the tick and the update queued is laid out before the step ends. Pointer
// events, tick and layout are guarded one by one: a tick that throws does not keep the scene from
// updating.
void Engine::Step(const Delegate<>& tick) {
    Resolve<FrameClock>().Advance();
    Resolve<Input>().Advance();
    LogFailureOf([] { Resolve<PointerEvents>().Dispatch(); });
    LogFailureOf(tick);
    Resolve<Scene>().Update();
    LogFailureOf([] { Resolve<LayoutQueue>().Flush(); });
    Resolve<Scene>().EndFrame();
}

} // namespace qa
