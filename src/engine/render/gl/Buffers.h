#pragma once

#include <cstddef>
#include <vector>

namespace qa {

/// Binds `buffer` to `target` and replaces what it holds.
void FillBuffer(unsigned target, unsigned buffer, const void* bytes, std::size_t byteCount);

template <class T>
void FillBuffer(unsigned target, unsigned buffer, const std::vector<T>& items) {
    FillBuffer(target, buffer, items.data(), items.size() * sizeof(T));
}

/// Tells the bound vertex array where an attribute lies in the bound buffer. Whole numbers arrive as fractions of 1.
void DescribeAttribute(unsigned location, int components, unsigned type, std::size_t stride, std::size_t offset);

} // namespace qa
