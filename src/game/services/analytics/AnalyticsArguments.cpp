/*
 * Reads one entry of an event's argument list as text or as a number, so that callers need not
 * know which numeric type the sender used. An entry that is absent gives empty text or no number.
 */
#include "game/services/analytics/AnalyticsArguments.h"

#include "engine/object/Strings.h"

namespace qa {

std::string TextOf(const Arguments& arguments, int index) {
    const Argument* argument = arguments.At(index);
    return argument != nullptr ? argument->ToString() : std::string();
}

std::string LowerTextOf(const Arguments& arguments, int index) {
    return ToLower(TextOf(arguments, index));
}

std::optional<double> NumberOf(const Arguments& arguments, int index) {
    if (const std::optional<double> value = arguments.Get<double>(index)) {
        return value;
    }
    if (const std::optional<float> value = arguments.Get<float>(index)) {
        // Widening keeps the float's rounding: 0.1f arrives as about 0.10000000149.
        return *value;
    }
    if (const std::optional<int> value = arguments.Get<int>(index)) {
        return *value;
    }
    return std::nullopt;
}

} // namespace qa
