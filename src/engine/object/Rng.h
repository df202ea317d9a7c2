#pragma once

#include <cstdint>

namespace qa {

/// A small random generator that gives the same numbers for a seed on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t mixed = _state += 0x9e3779b97f4a7c15U;
        mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9U;
        mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebU;
        return mixed ^ (mixed >> 31U);
    }

    /// From 0 up to, but never, 1.
    float Unit() { return static_cast<float>(Next() >> 40U) * 0x1p-24F; }
    float Range(float min, float max) { return min + (max - min) * Unit(); }

    /// From `min` up to, but never, `max`; `min` when the range is empty.
    int Range(int min, int max) {
        const std::int64_t span = std::int64_t{max} - min;
        return span > 0 ? static_cast<int>(min + static_cast<std::int64_t>(Next() >> 1U) % span) : min;
    }

private:
    std::uint64_t _state;
};

} // namespace qa
