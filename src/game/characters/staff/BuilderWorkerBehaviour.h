#pragma once

#include <vector>

#include "engine/navigation/AgentType.h"
#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

class CharacterItemView;
class Node;

/// A builder, who works at one spot of a construction site after another.
class BuilderWorkerBehaviour : public EntityBehaviourBase {
public:
    /// `tool` may be null. With `moveToPoints` the builder works exactly on the spots, facing their way.
    BuilderWorkerBehaviour(CharacterItemView* tool, const std::vector<PointView*>& points, AgentType agentType,
                           bool moveToPoints);

    void RunNextStep() override;

private:
    void Destroy() override;
    void MoveToPoint();
    void WorkInPoint();
    void ShowTool(bool shown);

    std::vector<Handle<PointView>> _points;
    Handle<PointView> _lastIdlePoint;
    AgentType _agentType;
    bool _moveToPoints;
    Handle<CharacterItemView> _itemHands;
    Handle<Node> _itemPoint;
};

} // namespace qa
