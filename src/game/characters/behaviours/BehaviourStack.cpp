/*
 * Takes behaviours off an owner's list before retiring them, so whatever Retire sets off finds a
 * stack that no longer holds them.
 */
#include "game/characters/behaviours/BehaviourStack.h"

#include <algorithm>
#include <utility>

namespace qa {

bool BehaviourStack::Remove(EntityBehaviourBase& behaviour) {
    const auto entry = std::ranges::find_if(_behaviours, [&](const auto& held) { return held.get() == &behaviour; });
    if (entry == _behaviours.end()) {
        return false;
    }
    // Its last share goes only when it has cleaned up.
    const SharedBehaviour removed = std::move(*entry);
    _behaviours.erase(entry);
    removed->Retire();
    return true;
}

void BehaviourStack::Clear() {
    // The swap empties the list first, so a behaviour pushed during this loop stays on the stack.
    for (const SharedBehaviour& behaviour : std::exchange(_behaviours, {})) {
        behaviour->Retire();
    }
}

} // namespace qa
