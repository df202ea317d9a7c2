#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/object/Handle.h"

namespace qa {

/// A call to be made later on behalf of an object: `{this, &Door::Close}` or `{this, [this] { Close(); }}`.
/// It does nothing once that object is destroyed or back in its pool. The method or lambda takes either all of `Args`
/// or none. Delegates naming the same method of the same object are equal; a lambda equals only copies of its delegate.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class Class, class Signature>
    requires std::is_function_v<Signature> Delegate(T* object, Signature Class::*method)
        : _owner(object), _target(const_cast<Class*>(static_cast<const Class*>(object))) {
        static_assert(sizeof(method) == sizeof(MethodBytes));
        std::memcpy(_method.data(), &method, sizeof(method));
        _call = [](const Delegate& self, Args... args) {
            Signature Class::*stored = nullptr;
            std::memcpy(&stored, self._method.data(), sizeof(stored));
            auto* target = static_cast<Class*>(self._target);
            if constexpr (std::is_invocable_v<decltype(stored), Class*, Args...>) {
                (target->*stored)(args...);
            } else {
                (target->*stored)();
            }
        };
    }

    template <class T, class Function>
    requires(!std::is_member_pointer_v<Function>) Delegate(T* owner, Function function)
        : _owner(owner), _closure(std::make_shared<Function>(std::move(function))) {
        _call = [](const Delegate& self, Args... args) {
            // The lambda may overwrite the delegate that is running it.
            const std::shared_ptr<void> closure = self._closure;
            auto& stored = *static_cast<Function*>(closure.get());
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                stored(args...);
            } else {
                stored();
            }
        };
    }

    template <class T, ObjectId ObjectSlot::*Counter, class Callable>
    Delegate(const detail::WeakPointer<T, Counter>& object, Callable callable)
        : Delegate(object.Get(), std::move(callable)) {}

    void operator()(Args... args) const {
        if (*this) {
            _call(*this, args...);
        }
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return _owner.Get() != nullptr; }
    /// Null for an empty delegate and once the object is gone.
    const Object* Owner() const { return _owner.Get(); }

    bool operator==(const Delegate& other) const {
        return Owner() == other.Owner() && (!*this || (_method == other._method && _closure == other._closure));
    }

private:
    using MethodBytes = std::array<unsigned char, sizeof(void (Object::*)())>;

    Handle<const Object> _owner;
    void* _target = nullptr;
    void (*_call)(const Delegate&, Args...) = nullptr;
    MethodBytes _method{};
    std::shared_ptr<void> _closure;
};

} // namespace qa
