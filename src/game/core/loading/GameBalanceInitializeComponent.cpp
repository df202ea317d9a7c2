/*
 * Chooses the balance and ends at once, so later steps can read it. A stored group wins only if
 * both preferences are filled; otherwise the default balance is set.
 */
#include "game/core/loading/GameBalanceInitializeComponent.h"

#include "engine/object/Log.h"
#include "game/core/events/AppEventProvider.h"
#include "game/data/ProjectSettings.h"
#include "game/data/balance/GameBalanceConfigs.h"
#include "platform/Preferences.h"

namespace qa {

void GameBalanceInitializeComponent::Start() {
    SelectBalance();
    End();
}

void GameBalanceInitializeComponent::NeedChangeConfig() {
    // Empties only the marker and leaves the stored group in place, which is enough because
    // `SelectBalance` needs both.
    _preferences->SetString(KEY_LOAD_BALANCE, {});
}

void GameBalanceInitializeComponent::SelectBalance() {
    const std::string group = _preferences->GetString(KEY_SAVE);
    if (!group.empty() && !_preferences->GetString(KEY_LOAD_BALANCE).empty()) {
        _balance->SetBalance(group);
        return;
    }
    Log::Info("TestConversion BalanceType:{}", EnumName(_settings->BalanceType));
    // The type decides only whether the group is reported; the balance set below is the same for
    // each type.
    if (_settings->BalanceType == BalanceType::Default) {
        _events->TriggerEvent(AppEventType::Analytics, GameEvents::SetConfig, {GameBalanceConfigs::DefaultGroup});
    }
    // The other types have no source of their own for a balance.
    _balance->SetDefaultBalance();
}

} // namespace qa
