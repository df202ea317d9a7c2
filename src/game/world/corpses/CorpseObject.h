#pragma once

#include <memory>

#include "engine/object/Handle.h"

namespace qa {

class PointView;

/// One of the departed. How far it has come is told by the list that holds it; while it is carried or worked on, it
/// is in none.
struct CorpseObject {
    static constexpr int PlainSkin = 0;
    static constexpr int CryogenicSkin = 1;
    static constexpr int CrematedSkin = 2;
    static constexpr int EmbalmedSkin = 3;

    int SkinId = PlainSkin;
    /// Where it lies: a storage or a grave.
    Handle<PointView> AttachedPoint;
    /// Only the save keeps it.
    bool IsGold = false;
    /// Made up for a tutorial that cannot wait for a real one. Nobody brought it in, and nobody misses it.
    bool IsStandIn = false;

    void AttachTransform(Handle<PointView> point) { AttachedPoint = point; }
    void ChangeSkin(int skin) { SkinId = skin; }
};

using SharedCorpse = std::shared_ptr<CorpseObject>;

} // namespace qa
