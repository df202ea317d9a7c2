#pragma once

#include "engine/object/Inject.h"
#include "engine/object/Object.h"

namespace qa {

class GameFlags;
class ProjectSettings;

// PENDING: the tutorials themselves. So far it only opens what a skipped tutorial would have opened.
class TutorialSystem : public Object {
public:
    void Init();
    // PENDING: starting the tutorial, or queueing it while another runs.
    void StartTutorial(int /*tutorialId*/, int /*stepId*/, bool /*ignoreSettings*/) {}

private:
    Inject<GameFlags> _flags;
    Inject<ProjectSettings> _settings;
};

} // namespace qa
