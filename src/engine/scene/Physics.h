#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/object/Inject.h"
#include "engine/object/Math.h"

namespace qa {

class BoxCollider;
class FrameClock;

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;

struct RaycastHit {
    Vec3 point{0};
    float distance = 0;
    BoxCollider* collider = nullptr; ///< Never null.
};

/// Casts rays against the scene's box colliders.
class Physics {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// The nearest hit on the given layers. A box in which the ray starts is not hit. Short rays look only at their
    /// neighbourhood, which is brought up to date once a step: they may miss a box in the step in which it is
    /// teleported.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);

private:
    friend class BoxCollider;

    static constexpr int LayerCount = 32;

    /// A rectangle of grid cells on the ground, both corners included.
    struct CellRange {
        glm::ivec2 min{0};
        glm::ivec2 max{-1};

        bool operator==(const CellRange&) const = default;
    };

    struct Entry {
        BoxCollider* collider;
        CellRange cells;
        std::optional<std::uint32_t> filedVersion;
    };

    struct Layer {
        std::vector<Entry> entries;
        /// The colliders near each cell. The grid wraps round, so it serves a map of any size.
        std::vector<std::vector<BoxCollider*>> grid;
        std::optional<std::int64_t> filedFrame;
    };

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void RefileMoved(Layer& layer);
    static void Refile(Layer& layer, Entry& entry, CellRange cells);
    static CellRange CellsBetween(Vec3 min, Vec3 max);
    template <class Action>
    static void ForEachCell(Layer& layer, CellRange cells, Action action);

    Inject<FrameClock> _clock;
    std::array<Layer, LayerCount> _layers;
};

} // namespace qa
