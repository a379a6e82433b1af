#pragma once

// Private to this folder: what `Window`, `Screen`, `Cursor` and `Clipboard` share.

#include <SDL.h>

#include <chrono>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/platform/WindowSystemSize.h"

namespace engine {

struct ScreenSetup {
    int width = 1280;
    int height = 720;
    FullScreenMode mode = FullScreenMode::Windowed;
};

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool headless = false;
    DisplayMode imaginedDesktop = {1280, 720, 60};  // stands in while there is no display
    bool imaginedKeepsWindowOnFullScreen = false;

    ScreenSetup current;
    PixelSize askedPicture;  // the size of the setup last applied, which a full screen keeps once it covers the display
    std::optional<ScreenSetup> requested;
    // As the window system reported them at the last look, once a frame: in pixels, and in pointer coordinates.
    PixelSize drawable;
    PixelSize windowSize;
    // When the server was last asked for the drawable's size, and the window's size that SDL knew then.
    std::chrono::steady_clock::time_point drawableAskedAt;
    PixelSize reportedWhenAsked;

    bool HasDisplay() const { return window && !headless; }
};

WindowState& TheWindow();

}  // namespace engine
