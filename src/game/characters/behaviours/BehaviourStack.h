#pragma once

#include <vector>

#include "game/characters/behaviours/EntityBehaviourBase.h"

namespace qa {

/// The behaviours of one character or car. Only the one on top acts.
class BehaviourStack {
public:
    /// Null when there is none.
    EntityBehaviourBase* Top() const { return _behaviours.empty() ? nullptr : _behaviours.front().get(); }

    void PushTop(SharedBehaviour behaviour) { _behaviours.insert(_behaviours.begin(), std::move(behaviour)); }
    void PushBottom(SharedBehaviour behaviour) { _behaviours.push_back(std::move(behaviour)); }
    /// Retires it. False when it is not here.
    bool Remove(EntityBehaviourBase& behaviour);
    /// Retires them all, from the top down.
    void Clear();

private:
    std::vector<SharedBehaviour> _behaviours;
};

} // namespace qa
