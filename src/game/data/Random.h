#pragma once

#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <vector>

#include "engine/object/Rng.h"

namespace qa {

/// An entry of a weighted pick.
template <class T>
struct RandomItem {
    T Type{};
    float RandomWeight = 0;
};

/// The game's one source of chance. The calls draw from the instance that is bound in the container.
class Random {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    /// From 0 up to 1.
    static float Value();
    static float Range(float min, float max);
    /// From `min` up to, but never, `max`; `min` when they are equal.
    static int Range(int min, int max);

    /// Any one element; null, 0 or the like from an empty list.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> RandomValue(const List& list) {
        const int count = static_cast<int>(std::ranges::size(list));
        return count > 0 ? std::ranges::begin(list)[Range(0, count)] : std::ranges::range_value_t<List>{};
    }

    /// An index, each as likely as its weight; -1 when there are none.
    static int GetRandomItemIndex(std::span<const float> weights);

    /// The same pick among items that have a `RandomWeight`.
    template <class T>
    static T GetRandomItem(const std::vector<T>& items) {
        std::vector<float> weights;
        weights.reserve(items.size());
        for (const T& item : items) {
            weights.push_back(item.RandomWeight);
        }
        const int index = GetRandomItemIndex(weights);
        return index >= 0 ? items[index] : T{};
    }

private:
    Rng _generator;
};

} // namespace qa
