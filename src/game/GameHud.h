#pragma once

namespace qa {

class HudRegistry;

/// Gives the HUD what each feature puts behind its buttons and badges.
void RegisterGameHud(HudRegistry& hud);

} // namespace qa
