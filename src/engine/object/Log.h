#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

namespace qa {

/// The program's log, on stderr. Any thread may write to it. An error fails the test or the playtest that logs it.
class Log {
public:
    enum class Level { Info, Warning, Error };

    /// Sees each line from construction to destruction, on the thread that wrote it. Must not log.
    class Listener {
    public:
        Listener();
        virtual ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

        /// True keeps the line from stderr and from older listeners.
        virtual bool OnLine(Level level, std::string_view text) = 0;
    };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    /// Lines below this level are not printed; listeners still see them.
    static void SetPrintedLevel(Level level);

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

/// Runs `action`. An exception from it is logged as an error and goes no further.
template <class Action>
void LogFailureOf(Action&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Error("{}", exception.what());
    }
}

} // namespace qa
