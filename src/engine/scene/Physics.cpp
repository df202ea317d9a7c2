/*
 * Finds the nearest box collider along a ray, layer by layer. A ray longer than `LongestShortRay`
 * tries each entry of a layer, while a shorter one looks only into the grid cells around it. The
 * grid is brought up to date lazily, by the first short ray of a frame that meets the layer, and
 * only for colliders whose node has a new world version. Each entry remembers the cells it is
 * filed in, so that it can be taken out of exactly those again.
 */
#include "engine/scene/Physics.h"

#include <algorithm>
#include <bit>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"

namespace qa {

namespace {

constexpr float CellSize = 1;
/// Cells along each side of the grid; a power of two.
constexpr int GridSide = 32;
/// How far a collider may move within one step and still be found.
constexpr float Slack = 0.1F;
/// A longer ray crosses so many cells that trying every collider is quicker.
constexpr float LongestShortRay = 4;

} // namespace

template <class Action>
void Physics::ForEachCell(Layer& layer, CellRange cells, Action action) {
    for (int z = cells.min.y; z <= cells.max.y; ++z) {
        for (int x = cells.min.x; x <= cells.max.x; ++x) {
            // Masking wraps negative cells too: with 32 cells a side, cell -1 lands in column 31
            // and cell 33 in column 1.
            action(layer.grid[(z & (GridSide - 1)) * GridSide + (x & (GridSide - 1))]);
        }
    }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    const auto test = [&](BoxCollider* collider) {
        // The best distance so far becomes the limit for the next collider, so a later hit
        // replaces an earlier one only within that limit.
        if (const auto distance = collider->Intersect(ray, nearest ? nearest->distance : maxDistance)) {
            nearest = RaycastHit{ray.At(*distance), *distance, collider};
        }
    };
    // Each round clears the lowest set bit: the mask 0b1010 visits layer 1, then layer 3.
    for (; layers != 0; layers &= layers - 1) {
        Layer& layer = _layers[std::countr_zero(layers)];
        if (maxDistance > LongestShortRay) {
            for (const Entry& entry : layer.entries) {
                test(entry.collider);
            }
        } else if (!layer.entries.empty()) {
            RefileMoved(layer);
            const Vec3 middle = ray.At(maxDistance / 2);
            const Vec3 reach = glm::abs(middle - ray.origin);
            ForEachCell(
                layer, CellsBetween(middle - reach, middle + reach), [&](const std::vector<BoxCollider*>& cell) {
                    for (BoxCollider* collider : cell) {
                        // Because the grid wraps, a cell also holds colliders 32 cells away. This
                        // compares the real bounds with the ray's box on the ground and drops
                        // those before the costlier test.
                        const Vec3 gap = glm::abs(collider->_boundsCenter - middle) - collider->_boundsReach - reach;
                        if (std::max(gap.x, gap.z) <= 0) {
                            test(collider);
                        }
                    }
                });
        }
    }
    return nearest;
}

void Physics::Add(BoxCollider& collider) {
    Layer& layer = _layers.at(collider.GetNode().Layer());
    layer.grid.resize(std::size_t{GridSide} * GridSide);
    layer.entries.push_back({&collider});
    // Forgetting the frame makes the next short ray file the newcomer, even if the layer was
    // brought up to date earlier in this frame.
    layer.filedFrame.reset();
}

void Physics::Remove(BoxCollider& collider) {
    Layer& layer = _layers.at(collider.GetNode().Layer());
    const auto entry = std::ranges::find(layer.entries, &collider, &Entry::collider);
    // The default range runs from 0 to -1 and so covers no cell: the collider leaves its old cells
    // and enters none.
    Refile(layer, *entry, {});
    layer.entries.erase(entry);
}

void Physics::RefileMoved(Layer& layer) {
    if (layer.filedFrame == _clock->FrameCount()) {
        return;
    }
    layer.filedFrame = _clock->FrameCount();
    for (Entry& entry : layer.entries) {
        const Node& node = entry.collider->GetNode();
        if (entry.filedVersion == node.WorldVersion()) {
            continue;
        }
        entry.filedVersion = node.WorldVersion();
        const Mat4& world = node.WorldMatrix();
        // Absolute axes turn the half size into the reach of an upright box around the rotated
        // one. A box of 2 by 2 turned 45 degrees on the ground reaches 0.71 + 0.71 = 1.41 each
        // way, and 1.51 with the slack.
        const glm::mat3 spread(glm::abs(Vec3(world[0])), glm::abs(Vec3(world[1])), glm::abs(Vec3(world[2])));
        const Vec3 reach = spread * (entry.collider->Size() / 2.0F) + Slack;
        const Vec3 center = node.ToWorld(entry.collider->Center());
        entry.collider->_boundsCenter = center;
        entry.collider->_boundsReach = reach;
        Refile(layer, entry, CellsBetween(center - reach, center + reach));
    }
}

void Physics::Refile(Layer& layer, Entry& entry, CellRange cells) {
    if (cells != entry.cells) {
        // Old and new cells may overlap, so the erasing has to come first, or it would take out
        // what was just filed.
        ForEachCell(layer, entry.cells, [&](std::vector<BoxCollider*>& cell) { std::erase(cell, entry.collider); });
        ForEachCell(layer, cells, [&](std::vector<BoxCollider*>& cell) { cell.push_back(entry.collider); });
        entry.cells = cells;
    }
}

Physics::CellRange Physics::CellsBetween(Vec3 min, Vec3 max) {
    const glm::ivec2 first(glm::floor(Vec2(min.x, min.z) / CellSize));
    const glm::ivec2 last(glm::floor(Vec2(max.x, max.z) / CellSize));
    // At most 32 cells a side, since a wider range would wrap onto cells it has already visited:
    // from 0 to 40 becomes 0 to 31.
    return {first, glm::min(last, first + (GridSide - 1))};
}

} // namespace qa
