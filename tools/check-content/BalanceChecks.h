#pragma once

#include <string_view>

#include "engine/content/ContentError.h"

namespace qa {

class Mistakes;
struct BalanceConfig;

/// The ranges, keys and references between tables that the code relies on, in every variant of the balance.
void CheckBalance(Mistakes& mistakes);

/// For any check: the first line of one of the balance's tables, by its name without ".csv".
SourceLocation TableOf(const BalanceConfig& balance, std::string_view table);

} // namespace qa
