#pragma once

namespace qa {

class Mistakes;

/// That the daily quests, the gift ladder and the wheel of fortune have every row, view and number they divide by.
void CheckDailies(Mistakes& mistakes);

} // namespace qa
