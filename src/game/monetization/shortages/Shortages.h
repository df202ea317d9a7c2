#pragma once

// What answers a purchase that the player cannot afford.

#include <optional>

#include "game/data/types/StoreGroupId.h"

namespace qa {

class BaseWindow;
class GameProgress;

/// The prompt that leads to the store, unless it has shown lately.
void PromptForSoft();
/// How long until the prompt for cash may show again: a saved timer of `GameSystem`'s, so that a restart does not end
/// the wait. Made at 0 the first time, when the prompt may show.
const GameProgress& SoftPromptCoolDown();
/// Whether the prompt for cash may show now; if so, the wait of `seconds` before the next one starts.
bool StartSoftPromptCoolDown(float seconds);
/// The prompt with the building job that ends soonest.
void PromptForWorkers();
/// Closes `window` and sends the player to the store, at `group` if given.
void LeaveForStore(BaseWindow& window, std::optional<StoreGroupId> group = std::nullopt);
/// At the group, if one is given.
void OpenStore(std::optional<StoreGroupId> group = std::nullopt);

} // namespace qa
