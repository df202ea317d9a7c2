#pragma once

// What answers a purchase that the player cannot afford.

namespace qa {

class BaseWindow;

void PromptForSoft();
void PromptForWorkers();
/// Closes `window` and sends the player to the store.
void LeaveForStore(BaseWindow& window);

} // namespace qa
