#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace qa {

/// What a routine waits for with `co_await`.
struct Wait {
    enum class Until { NextFrame, EndOfFrame, GameTime, RealTime };

    static Wait NextFrame() { return {Until::NextFrame}; }
    static Wait EndOfFrame() { return {Until::EndOfFrame}; }
    /// Of game time, which stands still in a pause.
    static Wait Seconds(float seconds) { return {Until::GameTime, seconds}; }
    static Wait UnscaledSeconds(float seconds) { return {Until::RealTime, seconds}; }

    Until until = Until::NextFrame;
    float seconds = 0;
};

/// Names a started routine. 0 is none.
using RoutineId = std::uint64_t;

/// The result of a component's method that runs over several frames, to be handed to `Component::StartRoutine`:
///
///     Routine Lamp::Blink() { SwitchOn(); co_await Wait::Seconds(1); SwitchOff(); }
///
/// Such a method takes its parameters by value.
class [[nodiscard]] Routine {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        static void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        Wait wait;
    };
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

private:
    friend class Routines;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

} // namespace qa
