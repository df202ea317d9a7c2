#pragma once

// What answers a purchase that the player cannot afford.

#include <optional>

#include "game/data/types/StoreGroupId.h"

namespace qa {

class BaseWindow;

/// The prompt that leads to the store, unless it has shown lately.
void PromptForSoft();
/// The prompt with the building job that ends soonest.
void PromptForWorkers();
/// Closes `window` and sends the player to the store, at `group` if given.
void LeaveForStore(BaseWindow& window, std::optional<StoreGroupId> group = std::nullopt);
/// At the group, if one is given.
void OpenStore(std::optional<StoreGroupId> group = std::nullopt);

} // namespace qa
