/*
 * Runs coroutines on behalf of components, one entry each. Start runs a routine at once up to its
 * first wait; from then on Update resumes those waiting for a frame or a time, and EndFrame those
 * waiting for the end of the frame. An entry with an empty owner is finished or stopped: both
 * passes skip it, and EndFrame erases it after its loop.
 */
#include "engine/scene/Routines.h"

#include "engine/object/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameClock.h"

namespace qa {

RoutineId Routines::Start(Component& owner, Routine routine) {
    const RoutineId id = ++_lastId;
    Resume(_entries.emplace_back(Entry{id, &owner, std::move(routine)}));
    return id;
}

void Routines::Stop(RoutineId id) {
    for (Entry& entry : _entries) {
        if (entry.id == id) {
            // The entry stays, because erasing it would destroy a coroutine that may be the very
            // one calling.
            entry.owner = nullptr;
        }
    }
}

void Routines::StopAll(const Component& owner) {
    for (Entry& entry : _entries) {
        if (entry.owner == &owner) {
            entry.owner = nullptr;
        }
    }
}

void Routines::Update() {
    // By index: a routine that resumes may start another.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        if (Entry& entry = _entries[i]; entry.owner && IsDue(entry)) {
            Resume(entry);
        }
    }
}

void Routines::EndFrame() {
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        Entry& entry = _entries[i];
        if (entry.owner && entry.routine._frame.promise().wait.until == Wait::Until::EndOfFrame) {
            Resume(entry);
        }
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.owner; });
}

void Routines::Resume(Entry& entry) {
    const auto frame = entry.routine._frame;
    LogFailureOf([frame] { frame.resume(); });
    // A coroutine that an exception has left also counts as done, so it is not resumed again.
    if (frame.done()) {
        entry.owner = nullptr;
        return;
    }
    const Wait wait = frame.promise().wait;
    entry.waitingSinceFrame = _clock->FrameCount();
    entry.dueTime = (wait.until == Wait::Until::GameTime ? _clock->Time() : _clock->UnscaledTime()) + wait.seconds;
}

bool Routines::IsDue(const Entry& entry) const {
    const Wait::Until until = entry.routine._frame.promise().wait.until;
    const double now = until == Wait::Until::GameTime ? _clock->Time() : _clock->UnscaledTime();
    // Waiting for the next frame has a due time of now, so it is the frame count that holds it
    // back.
    return until != Wait::Until::EndOfFrame && _clock->FrameCount() > entry.waitingSinceFrame &&
           now + FrameClock::Tolerance >= entry.dueTime;
}

} // namespace qa
