#pragma once

#include <typeinfo>

namespace qa {

namespace detail {

/// Where the running game's one instance of a type is kept. Filled and emptied by `Container`.
struct ServiceSlot {
    void* instance = nullptr;
    void (*build)() = nullptr; ///< Set from binding until construction starts.
    bool bound = false;
};

template <class T>
inline ServiceSlot ServiceSlotOf;

void* BuildService(ServiceSlot& slot, const std::type_info& pointerType);

} // namespace detail

/// The running game's instance of `T`, built now if this is its first use. Throws when none is bound.
/// For free functions and tests; a class declares an `Inject` member.
template <class T>
T& Resolve() {
    detail::ServiceSlot& slot = detail::ServiceSlotOf<T>;
    return *static_cast<T*>(slot.instance != nullptr ? slot.instance : detail::BuildService(slot, typeid(T*)));
}

/// Null when no `T` is bound.
template <class T>
T* TryResolve() {
    return detail::ServiceSlotOf<T>.bound ? &Resolve<T>() : nullptr;
}

/// A collaborator, declared as a member and resolved on use. A header needs only a forward declaration of `T`.
template <class T>
class Inject {
public:
    T* operator->() const { return &Resolve<T>(); }
    T& operator*() const { return Resolve<T>(); }
    T* Get() const { return &Resolve<T>(); }
};

} // namespace qa
