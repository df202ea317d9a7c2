#pragma once

#include <deque>

#include "engine/object/Handle.h"
#include "engine/object/Inject.h"
#include "engine/scene/Routine.h"

namespace qa {

class Component;
class FrameClock;

/// The running routines of a scene, resumed in the order in which they were started.
class Routines {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);

    /// Resumes those whose frame or time has come.
    void Update();
    /// Resumes those that wait for the end of the frame, and frees the finished.
    void EndFrame();

private:
    struct Entry {
        RoutineId id;
        Handle<Component> owner; ///< Emptied to stop the routine, which may be running at that moment.
        Routine routine;
        std::int64_t waitingSinceFrame = 0;
        double dueTime = 0;
    };

    void Resume(Entry& entry);
    bool IsDue(const Entry& entry) const;

    Inject<FrameClock> _clock;
    std::deque<Entry> _entries;
    RoutineId _lastId = 0;
};

} // namespace qa
