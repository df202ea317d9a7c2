#pragma once

namespace qa {

/// Unlocks the daily quests and shows them. Both the timeline and the count of corpses can bring it about.
void OpenDailyQuests();

} // namespace qa
