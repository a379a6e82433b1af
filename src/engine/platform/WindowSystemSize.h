#pragma once

// Private to this folder: the size of the window as the window system itself has it.

#include <SDL.h>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// The drawable's size in pixels. SDL's own figure follows what it asked for, which a display without a window
// manager never grants (a full screen stays the window it was), so on X the server is asked instead.
PixelSize DrawableSizeOf(SDL_Window* window);

// That drawable's size in the window coordinates that pointer positions come in.
PixelSize WindowSizeOf(SDL_Window* window, PixelSize drawable);

}  // namespace engine
