/*
 * Builds the message of a content error from its place and text, and keeps one copy of each file
 * name for locations to point at.
 */
#include "engine/content/ContentError.h"

#include <set>

#include <fmt/core.h>

namespace qa {

namespace {

std::string Located(SourceLocation where, std::string_view message) {
    if (where.file.empty()) {
        return std::string(message);
    }
    return where.line > 0 ? fmt::format("{}:{}: {}", where.file, where.line, message)
                          : fmt::format("{}: {}", where.file, message);
}

} // namespace

std::string_view InternFileName(std::string_view name) {
    // The nodes of a set never move, so earlier views survive later insertions.
    static std::set<std::string, std::less<>> names;
    return *names.emplace(name).first;
}

ContentError::ContentError(SourceLocation where, std::string_view message) : runtime_error(Located(where, message)) {}

} // namespace qa
