#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace qa {

class Mistakes;
struct LongTimeEventConfig;

/// How long before the calendar of events runs out `check-content` says so.
inline constexpr double CalendarWarningDays = 365;

/// The event location: its calendar, its town, its ladder, its tasks and its skills, and the texts they show. A
/// mistake here would stall the event or end it early.
void CheckEvents(Mistakes& mistakes);

/// A warning when fewer than `CalendarWarningDays` are left before the last event ends.
std::optional<std::string> CalendarWarning(const std::vector<LongTimeEventConfig>& events, DateTime today);

} // namespace qa
