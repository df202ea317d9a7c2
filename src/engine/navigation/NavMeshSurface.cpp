/*
 * Builds the ground for one type of agent from the shapes under a node and offers it to Navigation
 * while enabled. OnEnable enters the surface in Navigation's list and OnDisable takes it out.
 * Mesh, which Navigation calls when it looks for a way, builds again if the node's world version
 * has changed.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavShapes.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(NavMeshSurface);

namespace {

/// The mesh's cells shrink with the radius, and their number soon gets out of hand.
constexpr float SmallestRadius = 0.05F;

} // namespace

void NavMeshSurface::Describe(Fields& fields) {
    fields("agentType", _agentType);
    fields("radius", _radius);
}

void NavMeshSurface::Validate() const {
    if (_radius < SmallestRadius) {
        throw ContentError(Source(), fmt::format("radius must be at least {}", SmallestRadius));
    }
    // Areas on inactive nodes count, but a disabled NavArea does not, since IsFor checks that.
    if (std::ranges::none_of(GetNode().FindAllInChildren<NavArea>(Inactive::Include),
                             [this](const NavArea* area) { return area->IsFor(_agentType); })) {
        throw ContentError(Source(), fmt::format("no NavArea for {} on or below this node", EnumName(_agentType)));
    }
}

// Don't hold on to the reference: a rebuild replaces the mesh behind it.
const NavMesh& NavMeshSurface::Mesh() {
    if (!_mesh || _builtVersion != GetNode().WorldVersion()) {
        Build();
    }
    return *_mesh;
}

void NavMeshSurface::OnEnable() {
    _navigation->_surfaces.push_back(this);
    Build();
}

void NavMeshSurface::OnDisable() {
    std::erase(_navigation->_surfaces, this);
}

void NavMeshSurface::Build() {
    GroundPlan plan{.agentRadius = _radius};
    // Shapes are read at this moment only; one that is enabled later waits for the next build.
    for (const NavShape* shape : GetNode().FindAllInChildren<NavShape>(Inactive::Include)) {
        if (shape->IsFor(_agentType)) {
            shape->AddTo(plan);
        }
    }
    _mesh = NavMesh::Of(plan);
    _builtVersion = GetNode().WorldVersion();
}

} // namespace qa
