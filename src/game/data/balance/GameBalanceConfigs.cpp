/*
 * Loads the default balance and one variant per subfolder up front, then switches between them by
 * moving the pointer _inForce, so a switch reads no files. The variant list must not grow or be
 * reordered after construction, since _inForce may point into it.
 */
#include "game/data/balance/GameBalanceConfigs.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "game/data/CollectionExtensions.h"

namespace qa {

GameBalanceConfigs::GameBalanceConfigs(const std::filesystem::path& contentFolder) {
    const std::filesystem::path folder = contentFolder / "balance";
    _defaultBalance = BalanceConfig::Load(folder);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_directory()) {
            _tableInfos.push_back({entry.path().filename().string(), BalanceConfig::Load(folder, entry.path())});
        }
    }
    // Directory iteration has no specified order, so sorting by group name makes the list
    // predictable.
    std::ranges::sort(_tableInfos, {}, &TableInfo::Group);
}

void GameBalanceConfigs::SetDefaultBalance() {
    _inForce = &_defaultBalance;
    Log::Info("<color=green>TestConversion Loaded Default Balance</color>");
}

std::string GameBalanceConfigs::SetBalance(std::string_view groupName) {
    TableInfo* variant = FindBy(_tableInfos, &TableInfo::Group, groupName);
    // An unknown group falls back to the default and returns its name, so the caller learns which
    // balance is really in force.
    if (variant == nullptr) {
        SetDefaultBalance();
        return std::string(DefaultGroup);
    }
    _inForce = &variant->BalanceAsset;
    return variant->Group;
}

} // namespace qa
