#pragma once

#include <string>
#include <variant>
#include <vector>

namespace qa {

/// The value of an event's parameter, as an analytics service takes it.
using AnalyticsValue = std::variant<std::string, int, double>;

struct AnalyticsParam {
    std::string Key;
    AnalyticsValue Value;
};

/// Parameters in the order in which they were given.
using AnalyticsParams = std::vector<AnalyticsParam>;

/// For logs: "ad_type":"rewarded","connection":1.
std::string ToJsonMembers(const AnalyticsParams& params);
/// A JSON string, quoted and escaped.
std::string ToJsonText(const std::string& text);

} // namespace qa
