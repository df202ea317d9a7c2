/*
 * Keeps a queue of delayed calls, counted in seconds or in passes, and a separate slot for one
 * external call. The static methods all work on the single resolved InvokeSystem, so callers need
 * no instance. Tick counts every entry down, fires those that are due and removes them only after
 * the pass, which lets callbacks change the queue while it runs.
 */
#include "game/core/timers/InvokeSystem.h"

#include <algorithm>

#include "engine/object/Inject.h"
#include "engine/object/Log.h"

namespace qa {

void InvokeSystem::InvokeClass::Tick(float deltaTime) {
    if (CountsFrames) {
        --Frames;
    } else {
        Time -= deltaTime;
    }
}

void InvokeSystem::StartInvoke(InvokeCallback method, float time, bool checkExisting) {
    std::vector<InvokeClass>& queue = Resolve<InvokeSystem>()._invokeClasses;
    const auto isStillToCome = [&method](const InvokeClass& entry) {
        // Compares objects, not methods. An entry that is already due is left out, so a callback
        // can queue its own object again with checkExisting while it runs.
        return entry.Callback.Owner() == method.Owner() && !entry.CanInvoke();
    };
    if (!checkExisting || std::ranges::none_of(queue, isStillToCome)) {
        queue.push_back({.Callback = std::move(method), .Time = time});
    }
}

void InvokeSystem::StartLastingInvoke(InvokeCallback method, float time) {
    Resolve<InvokeSystem>()._invokeClasses.push_back({.Callback = std::move(method), .Time = time, .Lasting = true});
}

void InvokeSystem::NextFrame(InvokeCallback method, int frames, bool checkExisting) {
    // Stricter than StartInvoke: the entry now firing counts as well, so a callback that asks for
    // its own object with checkExisting adds nothing.
    if (!checkExisting || !IsExisting(method)) {
        Resolve<InvokeSystem>()._invokeClasses.push_back(
            {.Callback = std::move(method), .Frames = frames, .CountsFrames = true});
    }
}

bool InvokeSystem::IsExisting(const InvokeCallback& method) {
    return std::ranges::any_of(Resolve<InvokeSystem>()._invokeClasses, [&method](const InvokeClass& entry) {
        return entry.Callback.Owner() == method.Owner();
    });
}

void InvokeSystem::CancelInvoke(const InvokeCallback& method, bool all) {
    std::vector<InvokeClass>& queue = Resolve<InvokeSystem>()._invokeClasses;
    const auto matches = [&method](const InvokeClass& entry) { return entry.Callback == method; };
    if (all) {
        std::erase_if(queue, matches);
    } else if (const auto first = std::ranges::find_if(queue, matches); first != queue.end()) {
        queue.erase(first);
    }
}

void InvokeSystem::Clear() {
    std::erase_if(Resolve<InvokeSystem>()._invokeClasses, [](const InvokeClass& entry) { return !entry.Lasting; });
}

int InvokeSystem::Count() {
    return static_cast<int>(Resolve<InvokeSystem>()._invokeClasses.size());
}

void InvokeSystem::StartExternalInvoke(InvokeCallback method, int frames) {
    // Replaces whatever call was still waiting in the slot.
    Resolve<InvokeSystem>()._externalInvokeClass = {.Callback = std::move(method), .Frames = frames};
}

void InvokeSystem::Tick(float deltaTime) {
    std::vector<InvokeClass>& queue = Resolve<InvokeSystem>()._invokeClasses;
    // By position: a callback may add to the queue, cancel or clear it.
    for (std::size_t i = 0; i < queue.size(); ++i) { // NOLINT(modernize-loop-convert)
        InvokeClass& entry = queue[i];
        entry.Tick(deltaTime);
        if (entry.CanInvoke()) {
            // Marked before the call, because a callback that adds to the queue may reallocate it
            // and leave entry dangling.
            entry.Fired = true;
            // Calls a copy, since the stored delegate may be moved or erased by the very callback
            // it runs.
            LogFailureOf(InvokeCallback(entry.Callback));
        }
    }
    // Erasing after the loop keeps positions steady during it. Entries whose callback has become
    // empty go too, whether or not they were due.
    std::erase_if(queue, [](const InvokeClass& entry) { return entry.Fired || !entry.Callback; });
}

void InvokeSystem::ForceTick() {
    InvokeClass& slot = Resolve<InvokeSystem>()._externalInvokeClass;
    if (slot.Callback && --slot.Frames <= 0) {
        // The slot is emptied before the call, so the callback can fill it with the next step of a
        // chain. With 3 frames the call comes on the third ForceTick.
        std::exchange(slot, {}).Callback();
    }
}

} // namespace qa
