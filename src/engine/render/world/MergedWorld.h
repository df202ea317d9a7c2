#pragma once

#include <map>
#include <vector>

#include "engine/object/Object.h"
#include "engine/render/View.h"
#include "engine/render/world/Batch.h"

namespace qa {

/// Sorts what is to be drawn into what stands still, which is merged into chunks, and what is loose and must be
/// gathered for each frame. Whatever changes comes loose at once, and is merged again after a long rest.
class MergedWorld {
public:
    /// How many frames a thing must rest to be merged. Long, since each merge renews a chunk and the kept shadows.
    static constexpr int RestFrames = 600;
    /// When so many things appear in one frame, a level has been loaded: they are merged without a rest.
    static constexpr int Crowd = 200;

    /// Starts a frame, in which `Show` is then called for all there is, in the order of their ids, and then `End`.
    void Begin(const View& view);
    void Show(ObjectId id, const Drawable& drawable);
    void End();

    /// Draws the solid faces of the chunks in view.
    void Draw(const View& view, FrameStats& stats);

    const std::vector<const Drawable*>& Loose() const { return _loose; }
    const std::vector<const Drawable*>& Merged() const { return _merged; }
    /// Whether this frame's `Merged` differs from the last one's.
    bool HasChanged() const { return _changed; }

private:
    /// A size class, then a row and a column of the screen. In this order near things come before far ones, and the
    /// ground last, which spares shading what is covered.
    using ChunkKey = std::array<int, 3>;

    struct Chunk {
        std::vector<const Drawable*> members;
        Bounds bounds; ///< Along the view's axes.
        Batch batch;
        bool isStale = true;
    };

    struct Entry {
        Drawable drawable;
        int restedFrames = 0;
        std::optional<ChunkKey> chunk;
    };

    void Merge(Entry& entry);
    void Loosen(Entry& entry);
    void ForgetNext();
    void Rebuild(Chunk& chunk) const;

    std::map<ObjectId, Entry> _entries;
    std::map<ObjectId, Entry>::iterator _next;
    std::map<ChunkKey, Chunk> _chunks;
    std::vector<const Drawable*> _loose;
    std::vector<const Drawable*> _merged;
    View _view;
    int _newcomers = 0;
    std::int64_t _frame = 0;
    bool _changed = false;
};

} // namespace qa
