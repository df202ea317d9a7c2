/*
 * Holds two framebuffers of one size: a multisampled one with color and depth, and a plain one
 * with color alone. A frame either begins deep and is flattened, or begins flat; showing and
 * reading take from the flat one. The methods change GL's framebuffer binding and leave it
 * changed.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace qa {

namespace {

void Attach(GLuint framebuffer, GLenum attachment, GLuint buffer, GLenum format, PixelSize size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    // Checked after each attachment, so the deep framebuffer must be complete with color alone
    // before it gets depth. A throw here leaves the constructor, and the members already made
    // delete their GL names.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw {} x {} pixels", size.x, size.y));
    }
}

void CopyColor(GLuint from, GLuint to, PixelSize size) {
    // The scissor box would clip the blit too.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // From a multisampled source this averages the samples into one pixel. GL asks for equal
    // rectangles there, so both sides take the same size.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

} // namespace

RenderTarget::RenderTarget(PixelSize size, int samples) : _size(size) {
    Attach(_deep, GL_COLOR_ATTACHMENT0, _deepColor, GL_RGBA8, size, samples);
    Attach(_deep, GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size, samples);
    // 0 samples gives plain storage, which can be read and blitted to the window.
    Attach(_flat, GL_COLOR_ATTACHMENT0, _flatColor, GL_RGBA8, size, 0);
}

void RenderTarget::BeginDeep(Color background) const {
    Begin(_deep, background);
}

void RenderTarget::BeginFlat(Color background) const {
    Begin(_flat, background);
}

void RenderTarget::Begin(const GlFramebuffer& framebuffer, Color background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, _size.x, _size.y);
    // Clearing heeds the scissor box, though not the viewport.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Flatten() const {
    CopyColor(_deep, _flat, _size);
}

void RenderTarget::CopyToWindow() const {
    // 0 is the window's own framebuffer.
    CopyColor(_flat, 0, _size);
}

Picture RenderTarget::Read() const {
    Picture picture(_size.x, _size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _flat);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL hands over the bottom row first, so rows trade places around the middle. With 5 rows, 0
    // swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < _size.y / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y + 1), &picture.At(0, _size.y - 1 - y));
    }
    return picture;
}

} // namespace qa
