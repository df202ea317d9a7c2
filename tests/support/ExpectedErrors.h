#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/object/Log.h"

namespace qa {

/// While it exists, logged errors are collected here instead of failing the test.
class ExpectedErrors : private Log::Listener {
public:
    std::vector<std::string> Lines() const {
        const std::scoped_lock lock(_mutex);
        return _lines;
    }

private:
    bool OnLine(Log::Level level, std::string_view text) override {
        const std::scoped_lock lock(_mutex);
        if (level == Log::Level::Error) {
            _lines.emplace_back(text);
        }
        return level == Log::Level::Error;
    }

    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

} // namespace qa
