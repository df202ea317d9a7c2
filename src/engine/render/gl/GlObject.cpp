/*
 * Makes and deletes GL objects by kind, so that the header of the owning template needs no GL
 * include. Both functions talk to the GL context that is current on the calling thread.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

namespace qa {

unsigned CreateGlObject(GlKind kind) {
    // Programs come back as a return value, the other kinds through a pointer. 0 is GL's name for
    // no object.
    GLuint name = 0;
    switch (kind) {
        case GlKind::Buffer:
            glGenBuffers(1, &name);
            break;
        case GlKind::VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case GlKind::Texture:
            glGenTextures(1, &name);
            break;
        case GlKind::Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case GlKind::Renderbuffer:
            glGenRenderbuffers(1, &name);
            break;
        case GlKind::Program:
            name = glCreateProgram();
            break;
    }
    return name;
}

// GL ignores the name 0 in all of these calls, so an owner that was moved from can be destroyed
// like any other.
void DeleteGlObject(GlKind kind, unsigned name) {
    switch (kind) {
        case GlKind::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case GlKind::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case GlKind::Texture:
            glDeleteTextures(1, &name);
            break;
        case GlKind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case GlKind::Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
        case GlKind::Program:
            glDeleteProgram(name);
            break;
    }
}

} // namespace qa
