#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qa {

/// The names that `$` can see at one place of a definition.
class NameScope {
public:
    explicit NameScope(const NameScope* outer = nullptr) : _outer(outer) {}

    void Define(std::string_view name, std::string value) { _names.emplace_back(name, std::move(value)); }
    /// The latest definition of the name, here or further out. Throws `BadValue` when there is none.
    const std::string& ValueOf(std::string_view name) const;

private:
    const NameScope* _outer;
    std::vector<std::pair<std::string_view, std::string>> _names;
};

/// `text` with each `$name` and `$(expression)` replaced by its value. Throws `BadValue`.
std::string Substitute(std::string_view text, const NameScope& scope);

/// False for "", "0" and "false".
bool IsTrue(std::string_view text);

} // namespace qa
