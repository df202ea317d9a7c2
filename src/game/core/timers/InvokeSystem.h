#pragma once

#include <vector>

#include "engine/object/Delegate.h"

namespace qa {

/// Delayed calls. They count only while the game plays, fire in the order in which they were added, and are
/// dropped with the level unless they are lasting. A call whose object has gone does nothing.
///
/// A call added by a callback is counted in the same pass, so a callback that repeats itself must ask for more than
/// one step: two frames, or more seconds than a step lasts.
class InvokeSystem {
public:
    using InvokeCallback = Delegate<>;

    /// Calls after `time` seconds of game time. With `checkExisting`, not when its object, with whichever method,
    /// has a call that is still to come.
    static void StartInvoke(InvokeCallback method, float time, bool checkExisting = false);
    /// The same for a call that has nothing to do with the level: `Clear` leaves it.
    static void StartLastingInvoke(InvokeCallback method, float time);
    /// Calls in the pass that is `frames` away. With `checkExisting`, not when `IsExisting`.
    static void NextFrame(InvokeCallback method, int frames = 1, bool checkExisting = false);
    static void NextFrame(InvokeCallback method, bool checkExisting) { NextFrame(std::move(method), 1, checkExisting); }
    /// Whether the queue holds any call of the same object, even one that fired in this pass.
    static bool IsExisting(const InvokeCallback& method);
    /// Removes the earliest call of that method on that object, or all of them.
    static void CancelInvoke(const InvokeCallback& method, bool all = false);
    static void Clear();
    /// How many calls wait, those that fired in this pass included.
    static int Count();

    /// Fills the one slot that counts frames while the game is not playing. It belongs to the loading chains.
    static void StartExternalInvoke(InvokeCallback method, int frames);

    /// One pass over the queue.
    static void Tick(float deltaTime);
    /// One frame of the external slot.
    static void ForceTick();

private:
    struct InvokeClass {
        InvokeCallback Callback;
        float Time = 0;
        int Frames = 0;
        bool CountsFrames = false;
        bool Lasting = false;
        bool Fired = false;

        void Tick(float deltaTime);
        bool CanInvoke() const { return CountsFrames ? Frames <= 0 : Time <= 0; }
    };

    std::vector<InvokeClass> _invokeClasses;
    InvokeClass _externalInvokeClass;
};

} // namespace qa
