/*
 * Wraps the GL calls that fill a buffer and lay out a vertex attribute.
 */
#include "engine/render/gl/Buffers.h"

#include <GLES3/gl3.h>

namespace qa {

void FillBuffer(unsigned target, unsigned buffer, const void* bytes, std::size_t byteCount) {
    glBindBuffer(target, buffer);
    // Allocates storage anew, so the size may differ from call to call.
    glBufferData(target, static_cast<GLsizeiptr>(byteCount), bytes, GL_DYNAMIC_DRAW);
}

void DescribeAttribute(unsigned location, int components, unsigned type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    // `GL_TRUE` scales whole numbers: an unsigned byte of 51 arrives as 0.2. Floats pass
    // unchanged.
    glVertexAttribPointer(location, components, type, GL_TRUE, static_cast<GLsizei>(stride), start);
}

} // namespace qa
