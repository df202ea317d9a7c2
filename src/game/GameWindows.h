#pragma once

namespace qa {

class HudRegistry;
class LevelWindows;

/// Gives the HUD what each feature puts behind its buttons and badges, the level the windows that its touches open, and
/// the tutorial its steps that lead through the rooms' windows.
void RegisterGameWindows(HudRegistry& hud, LevelWindows& level);

} // namespace qa
