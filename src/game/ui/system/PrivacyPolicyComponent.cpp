/*
 * Ends at once when the preference key exists, and otherwise opens the notice and ends when it
 * closes, writing the key only then, so a window that fails to open ends the step unrecorded.
 */
#include "game/ui/system/PrivacyPolicyComponent.h"

#include "game/ui/framework/windows/WindowsSystem.h"
#include "game/ui/system/PrivacyPolicyWindow.h"
#include "platform/Preferences.h"

namespace qa {

void PrivacyPolicyComponent::Start() {
    if (_preferences->HasKey(PreferenceKey)) {
        End();
        return;
    }
    if (PrivacyPolicyWindow* window = _windows->OpenWindow<PrivacyPolicyWindow>()) {
        window->Closed += {this, &PrivacyPolicyComponent::OnClosed};
    } else {
        End();
    }
}

void PrivacyPolicyComponent::OnClosed(BaseWindow& window) {
    window.Closed -= {this, &PrivacyPolicyComponent::OnClosed};
    _preferences->SetInt(PreferenceKey, 1);
    End();
}

} // namespace qa
