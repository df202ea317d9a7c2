#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/balance/BalanceConfig.h"

namespace qa {

/// The balances that ship with the game, and which of them is in force.
class GameBalanceConfigs {
public:
    static constexpr std::string_view DefaultGroup = "default";

    /// A variant of the balance: a subfolder, named after its group, with the tables that differ.
    struct TableInfo {
        std::string Group;
        BalanceConfig BalanceAsset;
    };

    /// Reads content/balance. Throws `ContentError`.
    explicit GameBalanceConfigs(const std::filesystem::path& contentFolder);
    GameBalanceConfigs(const GameBalanceConfigs&) = delete;
    GameBalanceConfigs& operator=(const GameBalanceConfigs&) = delete;

    /// The balance in force: the default one until another is chosen.
    const BalanceConfig& DefaultBalance() const { return *_inForce; }
    /// For tests, before the game's first step: systems keep pointers to rows from then on.
    BalanceConfig& EditBalance() { return *_inForce; }
    const std::vector<TableInfo>& Variants() const { return _tableInfos; }
    /// The version text of the balance in force, "" when it has none.
    const std::string& BalanceVersion() const { return _inForce->BalanceVersion; }

    void SetDefaultBalance();
    /// Returns the group chosen: `DefaultGroup` when there is no such variant.
    std::string SetBalance(std::string_view groupName);

private:
    BalanceConfig _defaultBalance;
    std::vector<TableInfo> _tableInfos;
    BalanceConfig* _inForce = &_defaultBalance;
};

} // namespace qa
