#pragma once

#include <deque>

#include "engine/object/Object.h"

namespace qa {

/// Reusable plain objects; scene objects have `NodePool`. An object comes back with a new identity but with its fields
/// and its events' handlers as they were left: whoever takes it sets it up.
template <class T>
class Pool {
public:
    explicit Pool(int initialSize = 0) {
        for (int i = 0; i < initialSize; ++i) {
            Grow();
        }
    }

    T& Take() {
        if (_free.empty()) {
            Grow();
        }
        T& object = *_free.front();
        _free.pop_front();
        Lifetime::Renew(object);
        return object;
    }

    /// Empties every handle to the object. Returning one that is in the pool already does nothing.
    void Return(T& object) {
        if (object.IsAlive()) {
            Lifetime::Shelve(object);
            _free.push_back(&object);
        }
    }

    int TakenCount() const { return static_cast<int>(_objects.size() - _free.size()); }

private:
    void Grow() { Return(_objects.emplace_back()); }

    std::deque<T> _objects;
    std::deque<T*> _free;
};

} // namespace qa
