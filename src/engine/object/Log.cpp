/*
 * Formats each line on the calling thread and offers it to the registered listeners, newest first,
 * until one claims it. An unclaimed line goes to a stderr logger. The listener list and the logger
 * live in one shared state whose mutex guards registering, removing and writing.
 */
#include "engine/object/Log.h"

#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace qa {

namespace {

struct LogState {
    LogState() { logger.set_pattern("%l: %v"); }

    std::mutex mutex;
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<Log::Listener*> listeners;
};

// Built on first use. A static listener's constructor calls this, so the state is complete before
// that listener and is destroyed after it.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToLoggerLevel(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return spdlog::level::info;
        case Log::Level::Warning:
            return spdlog::level::warn;
        case Log::Level::Error:
            break;
    }
    return spdlog::level::err;
}

} // namespace

Log::Listener::Listener() {
    const std::scoped_lock lock(State().mutex);
    State().listeners.push_back(this);
}

Log::Listener::~Listener() {
    const std::scoped_lock lock(State().mutex);
    std::erase(State().listeners, this);
}

void Log::SetPrintedLevel(Level level) {
    State().logger.set_level(ToLoggerLevel(level));
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    // Formatted before the lock is taken: a formatter that logs would otherwise lock the same
    // mutex twice.
    const std::string text = fmt::vformat(format, args);
    LogState& state = State();
    // Held while listeners run, so none can leave the list during the walk.
    const std::scoped_lock lock(state.mutex);
    for (auto listener = state.listeners.rbegin(); listener != state.listeners.rend(); ++listener) {
        if ((*listener)->OnLine(level, text)) {
            return;
        }
    }
    state.logger.log(ToLoggerLevel(level), spdlog::string_view_t(text));
}

} // namespace qa
