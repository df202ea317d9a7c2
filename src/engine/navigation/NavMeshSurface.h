#pragma once

#include <memory>

#include "engine/navigation/AgentType.h"
#include "engine/object/Inject.h"
#include "engine/scene/Component.h"

namespace qa {

class Navigation;
class NavMesh;

/// The flat ground of one type of agent, at the height of its node, made from the shapes on and below that node.
/// It is built when it is switched on, and again before the next plan when its node has been moved or scaled.
class NavMeshSurface : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    AgentType Type() const { return _agentType; }
    const NavMesh& Mesh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();

    Inject<Navigation> _navigation;
    AgentType _agentType = AgentType::Walker;
    /// How far an agent's middle keeps from obstacles and from the edge of the ground.
    float _radius = 0.1F;

    std::shared_ptr<const NavMesh> _mesh;
    std::uint32_t _builtVersion = 0;
};

} // namespace qa
