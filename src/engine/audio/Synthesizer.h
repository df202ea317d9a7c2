#pragma once

#include <cstdint>
#include <vector>

namespace qa {

struct Sound;

inline constexpr int SampleRate = 44100;

/// The sound as mono samples. A loop ends exactly on its last beat. Any thread may call it.
std::vector<std::int16_t> Synthesize(const Sound& sound);

} // namespace qa
