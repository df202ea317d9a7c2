#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace qa {

/// Never given out twice in a process. 0 is nobody.
using ObjectId = std::uint64_t;

/// What handles look at to learn whether their object is still there. It outlives the object.
struct ObjectSlot {
    ObjectId use = 0;  ///< New each time the object leaves its pool; 0 while it lies there, and once destroyed.
    ObjectId life = 0; ///< The same from construction to destruction, then 0.
};

/// Base of everything that a `Handle` or a `Delegate` can name. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Who this object is now: a pooled object comes back with another id. 0 when it is not alive.
    ObjectId InstanceId() const { return _slot->use; }
    /// Neither destroyed nor lying in a pool.
    bool IsAlive() const { return _slot->use != 0; }
    bool IsDestroyed() const { return _slot->life == 0; }
    const ObjectSlot& IdentitySlot() const { return *_slot; }

private:
    friend class Lifetime;

    ObjectSlot* _slot;
};

/// The means by which owners (pools, nodes, the container) end and renew the objects they own.
class Lifetime {
public:
    /// The object goes into a pool: its handles and delegates read as empty from now on.
    static void Shelve(Object& object);
    /// The object comes out of a pool as someone else.
    static void Renew(Object& object);
    /// The object is destroyed for everyone who refers to it; its memory stays with its owner.
    static void End(Object& object);
    /// Ends the object now and frees it at the next `Sweep`, so that its running methods can finish.
    static void Bury(std::unique_ptr<Object> object);
    /// Frees the buried. The engine calls it at the end of each frame.
    static void Sweep();
};

struct BuryObject {
    void operator()(Object* object) const { Lifetime::Bury(std::unique_ptr<Object>(object)); }
};

/// Sole ownership of an object that may be dropped from inside one of its own methods.
template <class T>
using Owned = std::unique_ptr<T, BuryObject>;

template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

} // namespace qa
