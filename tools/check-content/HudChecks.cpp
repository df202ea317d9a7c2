#include "check-content/HudChecks.h"

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "check-content/ResourceChecks.h"
#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "game/core/SceneData.h"
#include "game/data/GameResources.h"
#include "game/ui/framework/hud/CurrencyWindow.h"
#include "game/ui/framework/hud/MainWindow.h"

namespace qa {

namespace {

/// In the window stack it would keep every other window waiting for good.
template <class Window>
void RequireOverWindow(const SceneData& scene, Mistakes& mistakes) {
    const std::string name = TypeName(typeid(Window));
    const auto windows = scene.UI().FindAllInChildren<Window>(Inactive::Include);
    if (windows.empty()) {
        mistakes.Add(scene.Source(), "the scene has no " + name);
    }
    for (const Window* window : windows) {
        if (window->AddToOpenedStack() || !window->ToOpenOverStack()) {
            mistakes.Add(window->Source(), fmt::format("a {} must open over the stack", name));
        }
    }
}

} // namespace

void CheckHud(Mistakes& mistakes) {
    const auto& scene = Resolve<SceneData>();
    RequireOverWindow<MainWindow>(scene, mistakes);
    RequireOverWindow<CurrencyWindow>(scene, mistakes);
    for (const std::string_view token :
         {"HUD_INCOME", "PLAY_TO_UNLOCK", "BUILDING_ROOM", "LOADING", "ON", "OFF", "ENABLED", "DISABLED", "ADS",
          "REDUCE", "MIN", "SPEEDUP", "NO_AD", "AD_LIMITED"}) {
        RequireToken(token, scene.Source(), mistakes);
    }
    const auto& resources = Resolve<GameResources>();
    RequireSprite("zzz", resources.Source(), mistakes);
    for (const std::string_view key : {"PHONE", "GURNEY", "BODY_BOX"}) {
        if (resources.GetRoomIconSprite(key) == resources.GetRoomIconSprite("")) {
            mistakes.Add(resources.Source(), fmt::format("there is no room icon '{}' for those who wait", key));
        }
    }
}

} // namespace qa
