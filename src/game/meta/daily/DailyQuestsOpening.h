#pragma once

namespace qa {

/// Unlocks the daily quests and shows them. Both the timeline and the count of corpses can bring it about.
void OpenDailyQuests();
/// Puts the daily quests and the daily reward on the timeline and on the count of corpses.
void RegisterDailyEvents();

} // namespace qa
