#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Node.h"

namespace qa {

std::vector<Vec3> Navigation::FindPath(AgentType type, Vec3 from, Vec3 to) const {
    // The goal counts too, to tell apart two sites that overlap where the walk starts.
    const auto distanceTo = [&](NavMeshSurface& surface) {
        return surface.Mesh().DistanceTo(OnGround(from)) + surface.Mesh().DistanceTo(OnGround(to));
    };
    NavMeshSurface* nearest = nullptr;
    for (NavMeshSurface* surface : _surfaces) {
        if (surface->Type() == type && (nearest == nullptr || distanceTo(*surface) < distanceTo(*nearest))) {
            nearest = surface;
        }
    }
    std::vector<Vec3> corners;
    if (nearest != nullptr) {
        for (const Vec2 corner : nearest->Mesh().FindPath(OnGround(from), OnGround(to))) {
            corners.emplace_back(corner.x, nearest->GetNode().Position().y, corner.y);
        }
    }
    // A walker who starts above the ground comes down along the first leg, not on the spot.
    if (corners.size() > 1 && OnGround(corners.front()) == OnGround(from)) {
        corners.erase(corners.begin());
    }
    return corners;
}

bool Navigation::CanReach(AgentType type, Vec3 from, Vec3 to, float tolerance) const {
    const std::vector<Vec3> corners = FindPath(type, from, to);
    return !corners.empty() && glm::distance(OnGround(corners.back()), OnGround(to)) <= tolerance;
}

} // namespace qa
