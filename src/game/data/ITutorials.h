#pragma once

#include "engine/object/Event.h"

namespace qa {

/// What the game below the tutorials asks of them: which one runs, starting one, and hearing that one starts.
class ITutorials {
public:
    virtual ~ITutorials() = default;

    /// 0 before the first tutorial, -1 after one has ended.
    virtual int CurrentTutorialId() const = 0;
    /// Starts the tutorial from that step, or queues it while another runs. `ignoreSettings` skips the checks of
    /// whether it may start now.
    virtual void StartTutorial(int tutorialId, int stepId, bool ignoreSettings = false) = 0;

    /// Raised when a tutorial really starts, not when it is only queued: whatever would stand in its way closes.
    Event<> OnStart;
};

} // namespace qa
