#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"

namespace qa {

/// What is wrong with the content, each mistake once, as "file:line: what is wrong".
class Mistakes {
public:
    void Add(SourceLocation where, std::string_view message) { Add(ContentError(where, message).what()); }

    /// For a line that says where by itself.
    void Add(std::string line) {
        if (std::ranges::find(_lines, line) == _lines.end()) {
            _lines.push_back(std::move(line));
        }
    }

    /// Runs `check` and notes what it throws; at `where` unless it names its own place.
    template <class Check>
    void Try(SourceLocation where, const Check& check) {
        try {
            check();
        } catch (const ContentError& mistake) {
            Add(mistake.what());
        } catch (const std::exception& failure) {
            Add(where, failure.what());
        }
    }

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

} // namespace qa
