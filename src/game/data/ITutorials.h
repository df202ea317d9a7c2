#pragma once

namespace qa {

/// What the map, its staff and its events ask of the tutorials: which one runs, and starting one.
class ITutorials {
public:
    virtual ~ITutorials() = default;

    /// 0 before the first tutorial, -1 after one has ended.
    virtual int CurrentTutorialId() const = 0;
    /// Starts the tutorial from that step, or queues it while another runs. `ignoreSettings` skips the checks of
    /// whether it may start now.
    virtual void StartTutorial(int tutorialId, int stepId, bool ignoreSettings = false) = 0;
};

} // namespace qa
