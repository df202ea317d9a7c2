/*
 * The base of all map points: what a point is for, whom it serves, and whether it is free. A point
 * can be taken only while nobody holds it and its node is active, and `SetAvailable` announces a
 * change of that combined answer rather than of the flag alone. Queues listen to these events.
 */
#include "game/world/points/PointView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace qa {

QA_COMPONENT(PointView);

PointView* PointView::Find(const Node& node, MapPoints::Type type) {
    const auto points = node.FindAllInChildren<PointView>(Inactive::Include);
    const auto found = std::ranges::find(points, type, &PointView::Type);
    return found != points.end() ? *found : nullptr;
}

void PointView::Describe(Fields& fields) {
    fields("kind", _type);
    fields("room", _roomType);
    fields("serves", _characterTypes);
    fields("key", _key);
}

void PointView::OnDestroyLevel() {
    OnAvailable.Clear();
    OnUnavailable.Clear();
}

// Joins the listed kinds into one mask: kinds with the bits 1 and 4 give 5, and an empty list
// gives 0.
CharacterType PointView::CharacterType() const {
    unsigned mask = 0;
    for (const qa::CharacterType type : _characterTypes) {
        mask |= static_cast<unsigned>(type);
    }
    return static_cast<qa::CharacterType>(mask);
}

// True if no requested bit is missing. With a mask of 5, a request for 4 leaves nothing over and
// passes, while 6 leaves the bit 2 and fails.
bool PointView::Serves(qa::CharacterType request) const {
    return (static_cast<unsigned>(request) & ~static_cast<unsigned>(CharacterType())) == 0;
}

bool PointView::IsAvailable() const {
    return _isAvailable && GetNode().IsActive();
}

void PointView::SetAvailable(bool available) {
    // Goes through the virtual `IsAvailable` before and after, so taking a point twice gives one
    // event, and freeing a point on an inactive node gives none.
    const bool was = IsAvailable();
    _isAvailable = available;
    if (IsAvailable() != was) {
        (was ? OnUnavailable : OnAvailable)();
    }
}

SharedBehaviour PointView::GetPointLogic() {
    OnCharacterArrive();
    return nullptr;
}

} // namespace qa
