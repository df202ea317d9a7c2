/*
 * Ties the life of a GL name to a C++ object: construction makes the name, destruction deletes it.
 * Declaring the moves rules out copies, so a name has one owner.
 */
#pragma once

#include <utility>

namespace qa {

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

unsigned CreateGlObject(GlKind kind);
void DeleteGlObject(GlKind kind, unsigned name);

/// Owns one new GL object, and reads as its name.
template <GlKind Kind>
class GlObject {
public:
    GlObject() : _name(CreateGlObject(Kind)) {}
    // Leaves 0 behind, which the other destructor deletes without effect.
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // The old name is deleted later, when `other` goes.
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() { DeleteGlObject(Kind, _name); }

    operator unsigned() const { return _name; }

private:
    unsigned _name;
};

using GlBuffer = GlObject<GlKind::Buffer>;
using GlVertexArray = GlObject<GlKind::VertexArray>;
using GlTexture = GlObject<GlKind::Texture>;
using GlFramebuffer = GlObject<GlKind::Framebuffer>;
using GlRenderbuffer = GlObject<GlKind::Renderbuffer>;

} // namespace qa
