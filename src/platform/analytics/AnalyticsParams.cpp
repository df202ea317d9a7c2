/*
 * Writes analytics values as JSON text, leaving the braces around the members to the caller.
 */
#include "platform/analytics/AnalyticsParams.h"

#include <nlohmann/json.hpp>

namespace qa {

std::string ToJsonMembers(const AnalyticsParams& params) {
    std::string members;
    for (const AnalyticsParam& param : params) {
        if (!members.empty()) {
            members += ',';
        }
        members += ToJsonText(param.Key) + ':';
        std::visit([&](const auto& value) { members += nlohmann::json(value).dump(); }, param.Value);
    }
    return members;
}

std::string ToJsonText(const std::string& text) {
    // Bytes that are not valid UTF-8 become U+FFFD; the default error handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace qa
