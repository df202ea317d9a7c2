#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/object/Inject.h"
#include "engine/object/Object.h"

namespace qa {

/// Owns the services of one game and makes them reachable through `Inject`. Only one exists at a time; when it goes,
/// so does every binding, and a new game starts clean. A destructor must not use a collaborator.
class Container {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// `T` is default-constructed on first use, or by `BuildAll`.
    template <class T>
    void Bind() {
        Claim(detail::ServiceSlotOf<T>, typeid(T*)).build = [] { Current().Keep(std::make_shared<T>()); };
    }

    /// `T` is constructed at once from the arguments.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        Claim(detail::ServiceSlotOf<T>, typeid(T*));
        return Keep(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// `I` is reached as the instance of `T`, which is bound on its own: `T` is built when either is first used, and
    /// where `T` stands in the binding order.
    template <class I, class T>
    void BindAs() {
        static_assert(std::is_base_of_v<I, T>);
        Claim(detail::ServiceSlotOf<I>, typeid(I*)).build = [] {
            detail::ServiceSlotOf<I>.instance = static_cast<I*>(&Resolve<T>());
        };
    }

    /// `instance` belongs to someone else and must last as long as the game does.
    template <class T>
    void BindInstance(T& instance) {
        Claim(detail::ServiceSlotOf<T>, typeid(T*)).instance = &instance;
    }

    /// Builds whatever has not been asked for yet, in binding order.
    void BuildAll();

private:
    static Container& Current();
    detail::ServiceSlot& Claim(detail::ServiceSlot& slot, const std::type_info& pointerType);

    template <class T>
    T& Keep(std::shared_ptr<T> service) {
        T& instance = *service;
        detail::ServiceSlotOf<T>.instance = &instance;
        if constexpr (std::is_base_of_v<Object, T>) {
            _objects.push_back(&instance);
        }
        _services.push_back(std::move(service));
        return instance;
    }

    std::vector<detail::ServiceSlot*> _slots;
    std::vector<std::shared_ptr<void>> _services;
    std::vector<Object*> _objects;
};

} // namespace qa
