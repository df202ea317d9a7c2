/*
 * Checks the loaded scene for the parts of the HUD that the game looks up by type or key: windows,
 * resource flights, badges, the order timer, texts and icons. Each helper searches the scene and
 * reports what is absent at the scene's source, or at the window that is set up wrongly. Nothing
 * is changed, and the helpers do not depend on each other's order.
 */
#include "check-content/HudChecks.h"

#include <algorithm>

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "check-content/ResourceChecks.h"
#include "engine/object/Strings.h"
#include "engine/scene/Node.h"
#include "game/core/ResourceBubbleSetup.h"
#include "game/core/SceneData.h"
#include "game/data/GameResources.h"
#include "game/data/types/GamePlayElement.h"
#include "game/ui/framework/badges/BadgeNotification.h"
#include "game/ui/framework/hud/CurrencyWindow.h"
#include "game/ui/framework/hud/MainWindow.h"
#include "game/ui/framework/hud/TimerUI.h"

namespace qa {

namespace {

/// In the window stack it would keep every other window waiting for good.
template <class Window>
void RequireOverWindow(const SceneData& scene, Mistakes& mistakes) {
    const std::string name = TypeName(typeid(Window));
    // Inactive nodes are included, because a window that is hidden at the start must count as
    // present. The same holds for the badges and timers below.
    const auto windows = scene.UI().FindAllInChildren<Window>(Inactive::Include);
    if (windows.empty()) {
        mistakes.Add(scene.Source(), "the scene has no " + name);
    }
    // Every window of the type is tested, not just the first. With none found the loop does
    // nothing, so an absent window gives one mistake.
    for (const Window* window : windows) {
        // Both settings are needed: the window must stay out of the opened stack and must also be
        // marked to open over it. Either one set wrongly is reported.
        if (window->AddToOpenedStack() || !window->ToOpenOverStack()) {
            mistakes.Add(window->Source(), fmt::format("a {} must open over the stack", name));
        }
    }
}

/// Without a setup of its own, what is gained of a counter's value is not seen to arrive.
void RequireFlights(const SceneData& scene, Mistakes& mistakes) {
    using enum GamePlayElement;
    // A value shown by a new counter needs its element in this list, or a missing flight for it
    // goes unreported.
    for (const GamePlayElement counter :
         {Soft, Hard, Tokens, AdTickets, DailyQuestCurrency, CorpsesProgress, SkillToken}) {
        if (std::ranges::find(scene.ResourceBubbleSetups(), counter, &ResourceBubbleSetup::Type) ==
            scene.ResourceBubbleSetups().end()) {
            mistakes.Add(scene.Source(), fmt::format("no resourceBubble flies to the counter {}", EnumName(counter)));
        }
    }
}

/// A badge that is missing is never drawn, and says nothing of it.
void RequireBadges(const SceneData& scene, Mistakes& mistakes) {
    const auto badges = scene.UI().FindAllInChildren<BadgeNotification>(Inactive::Include);
    // Goes through the enum rather than the scene, so a newly added badge type is demanded here
    // without a change to this code. None stands for no badge and is left out.
    for (const BadgeNotificationType type : EnumValues<BadgeNotificationType>()) {
        if (type != BadgeNotificationType::None &&
            std::ranges::find(badges, type, &BadgeNotification::Type) == badges.end()) {
            mistakes.Add(scene.Source(), fmt::format("the HUD has no badge of the type {}", EnumName(type)));
        }
    }
    const auto timers = scene.UI().FindAllInChildren<TimerUI>(Inactive::Include);
    // Only the Order timer is required; one of that type anywhere under the UI is enough.
    if (std::ranges::find(timers, TimerType::Order, &TimerUI::Type) == timers.end()) {
        mistakes.Add(scene.Source(), "the HUD has no TimerUI of the type Order");
    }
}

} // namespace

void CheckHud(Mistakes& mistakes) {
    const auto& scene = Resolve<SceneData>();
    RequireOverWindow<MainWindow>(scene, mistakes);
    RequireOverWindow<CurrencyWindow>(scene, mistakes);
    RequireFlights(scene, mistakes);
    RequireBadges(scene, mistakes);
    for (const std::string_view token :
         {"HUD_INCOME", "PLAY_TO_UNLOCK", "BUILDING_ROOM", "LOADING", "ON", "OFF", "ENABLED", "DISABLED", "ADS",
          "REDUCE", "MIN", "SPEEDUP", "NO_AD", "AD_LIMITED"}) {
        RequireToken(token, scene.Source(), mistakes);
    }
    const auto& resources = Resolve<GameResources>();
    RequireSprite("zzz", resources.Source(), mistakes);
    for (const std::string_view key : {"PHONE", "GURNEY", "BODY_BOX"}) {
        // A key that gets the same sprite as the empty key counts as having no icon of its own.
        // The comparison is needed because the lookup's result alone does not tell a real icon
        // from that one.
        if (resources.GetRoomIconSprite(key) == resources.GetRoomIconSprite("")) {
            mistakes.Add(resources.Source(), fmt::format("there is no room icon '{}' for those who wait", key));
        }
    }
}

} // namespace qa
