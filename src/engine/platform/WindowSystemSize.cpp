#include "engine/platform/WindowSystemSize.h"

#include <epoxy/glx.h>

#include <string_view>

namespace engine {
namespace {

PixelSize SdlDrawableSize(SDL_Window* window) {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

bool IsOnX() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == "x11";
}

// The window's context must be current, as it is on the main thread; no answer under EGL.
bool QueryServer(PixelSize& size) {
    if (!IsOnX()) return false;
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable) return false;
    unsigned width = 0;
    unsigned height = 0;
    glXQueryDrawable(display, drawable, GLX_WIDTH, &width);
    glXQueryDrawable(display, drawable, GLX_HEIGHT, &height);
    if (width == 0 || height == 0) return false;
    size = {static_cast<int>(width), static_cast<int>(height)};
    return true;
}

}  // namespace

PixelSize DrawableSizeOf(SDL_Window* window) {
    PixelSize size;
    if (QueryServer(size)) return size;
    return SdlDrawableSize(window);
}

PixelSize WindowSizeOf(SDL_Window* window, PixelSize drawable) {
    PixelSize reported;
    SDL_GetWindowSize(window, &reported.width, &reported.height);
    const PixelSize sdlDrawable = SdlDrawableSize(window);
    if (sdlDrawable.width <= 0 || sdlDrawable.height <= 0) return reported;
    // A high-density display has more pixels than window coordinates; keep that ratio.
    return {drawable.width * reported.width / sdlDrawable.width,
            drawable.height * reported.height / sdlDrawable.height};
}

}  // namespace engine
