/*
 * Makes an SDL window with an OpenGL ES context, on the screen or offscreen, and takes both down
 * again. Each way of opening creates the object first, then sets the driver hints, starts video
 * and calls `Create`. The hints must come before `StartVideo`, because SDL picks its driver there.
 * If a later step throws, the destructor of the half-built object releases whatever exists by
 * then.
 */
#include "platform/desktop/GlWindow.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

namespace qa {

namespace {

constexpr glm::ivec2 FallbackSize{540, 960};
constexpr glm::ivec2 SmallestSize{180, 320};
/// Leaves room for the title bar.
constexpr int ScreenHeightPercent = 90;
constexpr int DepthBits = 24;
constexpr int StencilBits = 8;

// Call it straight after the SDL call that failed, since another SDL call could change the error
// text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo() {
    // Whoever runs the loop decides what a signal means.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL blocks the screen saver by default. With this hint it may run until
    // `SetNeverSleep(true)` disables it.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise a touch would arrive twice, as a finger and as a made-up mouse, and `WindowEvents`
    // listens to both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
}

/// Outside a login session there is no Wayland, and its library complains on stderr if SDL tries it.
void SkipAbsentWayland() {
    const bool isLinux = std::string_view(SDL_GetPlatform()) == "Linux";
    if (isLinux && SDL_getenv("XDG_RUNTIME_DIR") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
}

/// With no display SDL falls back on a driver that shows nothing, where the game would run unseen.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint, which may also come from the environment, means that the driver was chosen on
    // purpose, so it is accepted even if it shows nothing.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy");
}

glm::ivec2 PortraitSizeForScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return FallbackSize;
    }
    const int height = screen.h * ScreenHeightPercent / 100;
    // Multiplies before dividing, since 540 / 960 is 0 in integers. A usable height of 1040 gives
    // 936, and then a width of 526.
    return {height * FallbackSize.x / FallbackSize.y, height};
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const char* title, glm::ivec2 size) {
    std::unique_ptr<GlWindow> window(new GlWindow);
    SkipAbsentWayland();
    StartVideo();
    // Only after `StartVideo` is there a current driver to ask about.
    if (FellBackOnNoDisplay()) {
        throw std::runtime_error("There is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)");
    }
    window->Create(title, size.x > 0 ? size : PortraitSizeForScreen(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window->_window, SmallestSize.x, SmallestSize.y);
    // Keys are read one by one; an input method must not swallow them.
    SDL_StopTextInput();
    return window;
}

std::unique_ptr<GlWindow> GlWindow::OpenOffscreen(glm::ivec2 size) {
    std::unique_ptr<GlWindow> window(new GlWindow);
    // The override priority beats a driver named in the environment, so this stays offscreen on
    // any machine.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    window->Create("", size, SDL_WINDOW_HIDDEN);
    return window;
}

// The context goes before the window it was made for, and video last. Either pointer is null if
// `Create` failed or was never reached.
GlWindow::~GlWindow() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::Size() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(_window);
}

void GlWindow::Create(const char* title, glm::ivec2 size, unsigned flags) {
    // The attributes must be set before the window is created, because its pixel format is chosen
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, StencilBits);
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    // A missing window leaves the context null too, so the one check below covers both failures.
    _context = _window != nullptr ? SDL_GL_CreateContext(_window) : nullptr;
    if (_context == nullptr) {
        Fail("The game needs OpenGL ES 3.0, which this system does not offer");
    }
    // The loop keeps its own pace.
    SDL_GL_SetSwapInterval(0);
}

} // namespace qa
