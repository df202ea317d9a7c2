#include "engine/render/world/MergedWorld.h"

#include <algorithm>

#include "engine/object/Numbers.h"

namespace qa {

namespace {

/// A thing goes into the smallest kind of chunk that is as wide as itself, so as not to keep small ones in view.
constexpr std::array<float, 3> ChunkSizes{3, 9, 1000};
/// Those that have rested are merged together, once in so many frames.
constexpr int MergeInterval = 120;
/// A camera's rotation that is worked out anew differs by rounding.
constexpr float SameDirection = 1e-4F;

} // namespace

void MergedWorld::Begin(const View& view) {
    // Chunks hold only the faces turned to the camera.
    _changed = glm::length(view.rotation - _view.rotation) > SameDirection;
    if (_changed) {
        _entries.clear();
        _chunks.clear();
        _view = view;
    }
    _next = _entries.begin();
    _newcomers = 0;
    ++_frame;
}

void MergedWorld::Show(ObjectId id, const Drawable& drawable) {
    if (!drawable.mesh || drawable.look.IsInvisible()) {
        return;
    }
    while (_next != _entries.end() && _next->first < id) {
        ForgetNext();
    }
    if (_next == _entries.end() || _next->first != id) {
        _entries.emplace_hint(_next, id, Entry{drawable});
        ++_newcomers;
        return;
    }
    Entry& entry = (_next++)->second;
    if (entry.drawable == drawable) {
        entry.restedFrames = std::min(entry.restedFrames + 1, RestFrames);
    } else {
        Loosen(entry);
        entry = {drawable, 1};
    }
}

void MergedWorld::End() {
    while (_next != _entries.end()) {
        ForgetNext();
    }
    _loose.clear();
    _merged.clear();
    for (auto& [id, entry] : _entries) {
        const bool cameInCrowd = entry.restedFrames == 0 && _newcomers >= Crowd;
        const bool hasRested = entry.restedFrames == RestFrames && _frame % MergeInterval == 0;
        if (!entry.chunk && !entry.drawable.look.IsFaded() && (cameInCrowd || hasRested)) {
            Merge(entry);
        }
        (entry.chunk ? _merged : _loose).push_back(&entry.drawable);
    }
}

void MergedWorld::Merge(Entry& entry) {
    const Bounds bounds = entry.drawable.BoundsIn(_view.Turn());
    const float width = std::max(bounds.Size().x, bounds.Size().y);
    const auto* size = std::lower_bound(ChunkSizes.begin(), ChunkSizes.end() - 1, width);
    const Vec3 cell = bounds.Center() / *size;
    entry.chunk = {static_cast<int>(size - ChunkSizes.begin()), RoundToInt(cell.y), RoundToInt(cell.x)};

    Chunk& chunk = _chunks[*entry.chunk];
    chunk.members.push_back(&entry.drawable);
    chunk.bounds.Include(bounds);
    chunk.isStale = true;
    _changed = true;
}

void MergedWorld::Loosen(Entry& entry) {
    if (!entry.chunk) {
        return;
    }
    Chunk& chunk = _chunks.at(*entry.chunk);
    std::erase(chunk.members, &entry.drawable);
    chunk.isStale = true;
    if (chunk.members.empty()) {
        _chunks.erase(*entry.chunk);
    }
    entry.chunk.reset();
    _changed = true;
}

void MergedWorld::ForgetNext() {
    Loosen(_next->second);
    _next = _entries.erase(_next);
}

void MergedWorld::Draw(const View& view, FrameStats& stats) {
    const Bounds visible = view.TurnedBounds();
    for (auto& [key, chunk] : _chunks) {
        if (!chunk.bounds.OverlapsFlat(visible)) {
            continue;
        }
        if (chunk.isStale) {
            Rebuild(chunk);
        }
        chunk.batch.Draw(stats);
    }
}

void MergedWorld::Rebuild(Chunk& chunk) const {
    // Seen from above, what is higher covers what is lower.
    std::ranges::stable_sort(chunk.members, std::greater(),
                             [](const Drawable* member) { return member->BoundsIn(Mat4(1)).max.y; });
    for (const Drawable* member : chunk.members) {
        chunk.batch.Add(*member, Faces::Solid, -_view.Forward());
    }
    chunk.batch.Upload();
    chunk.batch.Trim();
    chunk.isStale = false;
}

} // namespace qa
