#pragma once

#include <concepts>
#include <cstddef>

#include "engine/object/Object.h"
#include "game/data/types/GameParamType.h"

namespace qa {

/// Marks an `Object` that owns values.
class IGameParam {};

/// Marks an `Object` that owns timers.
class IGameProgress {};

/// A parameter that takes any `Object` carrying the marker: pass `*this` or `room`.
template <class Marker>
class OwnerRef {
public:
    template <class T>
    requires std::derived_from<T, Object> && std::derived_from<T, Marker> OwnerRef(const T& owner) : _object(&owner) {}

    /// Being looked up by a const owner gives no right to change it, but whoever finds its timer may.
    Object& Get() const { return const_cast<Object&>(*_object); }

private:
    const Object* _object;
};

using ParamOwner = OwnerRef<IGameParam>;
using ProgressOwner = OwnerRef<IGameProgress>;

} // namespace qa
