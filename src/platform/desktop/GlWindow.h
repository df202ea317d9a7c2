#pragma once

#include <memory>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace qa {

/// A window whose OpenGL ES 3.0 context is current on the calling thread for as long as it lives. Only one exists at a
/// time. Both ways of making one throw, with a message for the player, when there is no display or no GL.
class GlWindow {
public:
    /// On the screen. A `size` of zero gives a portrait window that fits the screen.
    static std::unique_ptr<GlWindow> Open(const char* title, glm::ivec2 size);
    /// Needs no display: for tools and tests. Its default framebuffer has `size` pixels.
    static std::unique_ptr<GlWindow> OpenOffscreen(glm::ivec2 size);

    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// In the units of mouse positions.
    glm::ivec2 Size() const;
    /// Larger than `Size` on a dense display.
    glm::ivec2 PixelSize() const;
    /// Shows what has been drawn.
    void Present();

private:
    GlWindow() = default;

    void Create(const char* title, glm::ivec2 size, unsigned flags);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace qa
