#pragma once

#include "engine/object/Inject.h"
#include "engine/object/Object.h"

namespace qa {

class GameFlags;
class ProjectSettings;

// PENDING: the tutorials themselves. So far it only opens what a skipped tutorial would have opened.
class TutorialSystem : public Object {
public:
    static constexpr int CremationTutorialId = 103;
    static constexpr int CryogenicTutorialId = 104;

    void Init();

    /// -1 when none is running.
    int CurrentTutorialId() const { return _currentTutorialId; }
    // PENDING: starting the tutorial, or queueing it while another runs. At its end, `InputSystem::UnblockInput` and
    // `InputSystem::SetAllowedToTouch(nullptr)`, so that no step's restriction outlives it.
    void StartTutorial(int /*tutorialId*/, int /*stepId*/, bool /*ignoreSettings*/) {}

private:
    Inject<GameFlags> _flags;
    Inject<ProjectSettings> _settings;
    int _currentTutorialId = -1;
};

} // namespace qa
