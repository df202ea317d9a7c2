/*
 * Asks for the scene parts, texts and sprites that the services need, and notes what is missing.
 * The checks are independent, so one gap does not hide the next, and they all point at the scene's
 * source.
 */
#include "check-content/ServiceChecks.h"

#include <fmt/core.h>

#include "check-content/Mistakes.h"
#include "check-content/ResourceChecks.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/SceneData.h"
#include "game/monetization/ads/BannerADSManager.h"
#include "game/services/notifications/PushNotificationSystem.h"
#include "game/ui/framework/hud/SafeArea.h"

namespace qa {

void CheckServices(Mistakes& mistakes) {
    const auto& scene = Resolve<SceneData>();
    // The searches start at the scene's root and include inactive nodes, so a part that is
    // switched off still counts as present.
    const Node& root = Resolve<Scene>().Root();
    // Without the banner's manager there is no banner; without a safe area it fails at its first decision.
    if (root.FindInChildren<BannerADSManager>(Inactive::Include) == nullptr) {
        mistakes.Add(scene.Source(), "the scene has no BannerADSManager");
    }
    if (root.FindInChildren<SafeArea>(Inactive::Include) == nullptr) {
        mistakes.Add(scene.Source(), "the scene has no SafeArea to keep the HUD above the banner");
    }
    // The text keys are built from the notification's number: an id of 3 would need 3_PUSH_TITLE
    // and 3_PUSH_TEXT. Changing an id therefore means renaming its texts.
    for (const int id : {PushNotificationSystem::_offlineId, PushNotificationSystem::_freeBoxId,
                         PushNotificationSystem::_freeHardId, PushNotificationSystem::_videoBoostId}) {
        RequireToken(fmt::format("{}_PUSH_TITLE", id), scene.Source(), mistakes);
        RequireToken(fmt::format("{}_PUSH_TEXT", id), scene.Source(), mistakes);
    }
    RequireSprite("small_icon", scene.Source(), mistakes);
    RequireSprite("large_icon", scene.Source(), mistakes);
    for (const char* token : {"PRIVACY_TITLE", "PRIVACY_TEXT", "TERMS_BUTTON_TEXT", "PRIVACY_BUTTON_TEXT"}) {
        RequireToken(token, scene.Source(), mistakes);
    }
}

} // namespace qa
