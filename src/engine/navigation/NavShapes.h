#pragma once

#include <vector>

#include "engine/navigation/AgentType.h"
#include "engine/navigation/GroundPlan.h"
#include "engine/scene/Component.h"

namespace qa {

/// A box of which only the outline on the ground counts. It counts whether its node is switched on or not, so that
/// ways stay the same as rooms and furniture appear.
class NavShape : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    bool IsFor(AgentType type) const;
    virtual void AddTo(GroundPlan& plan) const = 0;

protected:
    explicit NavShape(std::vector<AgentType> agentTypes) : _agentTypes(std::move(agentTypes)) {}

    Footprint WorldFootprint() const;

private:
    std::vector<AgentType> _agentTypes;
    Vec3 _center{0};
    Vec3 _size{1};
};

/// Ground to move on. Where areas overlap, the cost of the smaller one holds.
class NavArea : public NavShape {
public:
    NavArea() : NavShape({AgentType::Walker}) {}

    void Describe(Fields& fields) override;
    void Validate() const override;
    void AddTo(GroundPlan& plan) const override;

private:
    /// How many units of detour one unit across it is worth.
    int _cost = 1;
};

/// A wall or a piece of furniture, to be gone round.
class NavObstacle : public NavShape {
public:
    NavObstacle() : NavShape(EnumValues<AgentType>()) {}

    void AddTo(GroundPlan& plan) const override;
};

} // namespace qa
