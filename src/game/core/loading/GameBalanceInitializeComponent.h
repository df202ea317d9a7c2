#pragma once

#include <string_view>

#include "engine/object/Event.h"
#include "engine/object/Inject.h"
#include "game/core/loading/BaseComponent.h"

namespace qa {

class AppEventProvider;
class GameBalanceConfigs;
class Preferences;
class ProjectSettings;

/// The loading step that chooses the balance for this run.
class GameBalanceInitializeComponent : public BaseComponent {
public:
    /// The preference that holds the group of a variant, and the one that must not be empty for it to count.
    static constexpr std::string_view KEY_SAVE = "GameBalanceInitializeComponent";
    static constexpr std::string_view KEY_LOAD_BALANCE = "KEY_LOAD_BALANCE";

    void Start() override;
    /// The next start will not take the stored group.
    void NeedChangeConfig();

    Event<> OnChangeConfigs;

private:
    void SelectBalance();

    Inject<AppEventProvider> _events;
    Inject<GameBalanceConfigs> _balance;
    Inject<Preferences> _preferences;
    Inject<ProjectSettings> _settings;
};

} // namespace qa
