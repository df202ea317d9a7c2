#pragma once

#include "engine/object/Event.h"

namespace qa {

/// One step of a loading chain. Each chain that lists it starts the same object again.
class BaseComponent : public Object {
public:
    /// Does the step's work and calls `End`, at once or later.
    virtual void Start() = 0;
    virtual void End() { OnEnd(); }

    Event<> OnEnd;

protected:
    void EndAfterFrames(int frames);
};

} // namespace qa
