#pragma once

namespace qa {

class HudRegistry;
class LevelWindows;

/// Gives the HUD what each feature puts behind its buttons and badges, and the level the windows that its touches open.
void RegisterGameWindows(HudRegistry& hud, LevelWindows& level);

} // namespace qa
