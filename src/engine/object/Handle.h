#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/object/Object.h"

namespace qa {

namespace detail {

inline constexpr ObjectSlot NoSlot;

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A pointer that is null once the `Counter` of its object's slot has moved on.
template <class T, ObjectId ObjectSlot::*Counter>
class WeakPointer {
public:
    WeakPointer() = default;
    WeakPointer(std::nullptr_t) {}

    /// `object` may be null. `T` may be an interface, provided that the object behind it is an `Object`.
    template <class U>
    requires std::is_convertible_v<U*, T*> WeakPointer(U* object) {
        if (object == nullptr) {
            return;
        }
        const ObjectSlot& slot = dynamic_cast<const Object&>(*object).IdentitySlot();
        if (slot.*Counter != 0) {
            _object = object;
            _slot = &slot;
            _id = slot.*Counter;
        }
    }

    template <class U, ObjectId ObjectSlot::*Other>
    requires std::is_convertible_v<U*, T*> WeakPointer(const WeakPointer<U, Other>& other) : WeakPointer(other.Get()) {}

    T* Get() const { return _slot->*Counter == _id ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    /// Throws when empty, which ends the frame with a logged error.
    T& operator*() const {
        T* object = Get();
        if (object == nullptr) {
            ThrowEmptyHandle(typeid(T*));
        }
        return *object;
    }

private:
    T* _object = nullptr;
    const ObjectSlot* _slot = &NoSlot;
    ObjectId _id = 0;
};

} // namespace detail

/// How an object is kept by anyone but its owner. Reads as null once the object is destroyed or back in its pool.
/// Declaring and reading one needs only a forward declaration of `T`.
template <class T>
using Handle = detail::WeakPointer<T, &ObjectSlot::use>;

/// How one piece of a template keeps another piece of the same template: it lasts through their trips to the pool and
/// reads as null only once the target is destroyed. Authored references are links.
template <class T>
using Link = detail::WeakPointer<T, &ObjectSlot::life>;

} // namespace qa
