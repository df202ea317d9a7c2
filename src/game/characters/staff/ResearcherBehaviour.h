#pragma once

#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

/// A researcher, who drifts between the idle spots of the research room and holds one at a time.
class ResearcherBehaviour : public EntityBehaviourBase {
public:
    void Init() override;
    void RunNextStep() override;

private:
    void WaitInPoint();
};

} // namespace qa
