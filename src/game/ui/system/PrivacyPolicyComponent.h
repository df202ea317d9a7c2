#pragma once

#include "engine/object/Inject.h"
#include "game/core/loading/BaseComponent.h"

namespace qa {

class BaseWindow;
class Preferences;
class WindowsSystem;

/// A loading step that shows the privacy notice until the player has once continued past it. No chain runs it.
class PrivacyPolicyComponent : public BaseComponent {
public:
    static constexpr const char* PreferenceKey = "privacy_policy";

    void Start() override;

private:
    void OnClosed(BaseWindow& window);

    Inject<Preferences> _preferences;
    Inject<WindowsSystem> _windows;
};

} // namespace qa
