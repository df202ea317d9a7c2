#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "platform/DateTime.h"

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

    /// What will go wrong in time, though nothing is wrong yet.
    void Warn(SourceLocation where, std::string_view message) {
        _warnings.emplace_back(ContentError(where, message).what());
    }
    const std::vector<std::string>& Warnings() const { return _warnings; }

    /// The day on which the content is checked, for what runs out on a date.
    DateTime Today;

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _warnings;
};

} // namespace qa
