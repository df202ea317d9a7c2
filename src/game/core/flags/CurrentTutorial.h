#pragma once

#include "engine/object/Event.h"
#include "engine/object/Object.h"

namespace qa {

/// Which tutorial runs now, for whatever stands below the tutorial and acts differently while one runs. The tutorial
/// sets it and raises `OnStart`.
class CurrentTutorial : public Object {
public:
    /// 0 before the first tutorial, -1 after one has ended.
    int Id() const { return _id; }
    void Set(int tutorialId) { _id = tutorialId; }

    /// Raised when a tutorial really starts: whatever would stand in its way closes.
    Event<> OnStart;

private:
    int _id = 0;
};

} // namespace qa
