#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qa {

/// Where something was authored.
struct SourceLocation {
    std::string_view file; ///< From `InternFileName`.
    int line = 0;
};

/// A view of the name that stays valid for the life of the process.
std::string_view InternFileName(std::string_view name);

/// A mistake in content. Its message reads "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    ContentError(SourceLocation where, std::string_view message);
};

/// Thrown by a parser that does not know where its text came from. The caller makes a `ContentError` of it.
class BadValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace qa
