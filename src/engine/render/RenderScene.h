#pragma once

#include <map>

#include "engine/object/Object.h"
#include "engine/render/Lighting.h"

namespace qa {

class Camera;
class InstancedMeshes;
class MeshRenderer;

/// The enabled components that drawing reads, so that it need not search the tree.
class RenderScene {
public:
    /// By the order in which they were made.
    template <class T>
    class Roster {
    public:
        void Add(T& member) { _members.emplace(member.IdentitySlot().life, &member); }
        void Remove(T& member) { _members.erase(member.IdentitySlot().life); }
        T* Newest() const { return _members.empty() ? nullptr : _members.rbegin()->second; }
        const std::map<ObjectId, T*>& Members() const { return _members; }

    private:
        std::map<ObjectId, T*> _members;
    };

    Light CurrentLight() const { return lightings.Newest() != nullptr ? lightings.Newest()->GetLight() : Light{}; }

    Roster<MeshRenderer> renderers;
    Roster<InstancedMeshes> instanced;
    Roster<Camera> cameras;
    Roster<Lighting> lightings;
};

} // namespace qa
