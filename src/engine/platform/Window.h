#pragma once

#include <string>

#include "engine/core/math/Vector2.h"

namespace engine {

struct WindowSettings {
    std::string title;
    int width = 1280;  // narrowed to the desktop's room when that is smaller
    int height = 720;
    // Draws without a display. The size above then stands for the size of the desktop too, unless the desktop's
    // own size is given: a desktop larger than the opening window is how a player's first run begins.
    bool headless = false;
    int desktopWidth = 0;
    int desktopHeight = 0;
    // Without a display: the imagined window system keeps the window as it is when a full screen is asked for, as one
    // without a window manager does.
    bool keepsWindowOnFullScreen = false;
};

// The program's one window and its OpenGL 3.3 core context. This is the engine's side of it; the game uses `Screen`.
class Window {
public:
    // Leaves the context current. Throws a `NotSupportedException` when there is no display or no OpenGL 3.3.
    static void Open(const WindowSettings& settings);
    static void Close();
    // A box with the text and an OK button, shown even when no window is open, for a program that cannot start. It
    // waits for the player; nothing is shown where there is no display.
    static void ShowMessageBox(const std::string& title, const std::string& text);
    static bool IsOpen();
    static bool IsHeadless();
    // Whether the player or the system has asked the program to close (the window's close button, a termination
    // signal) since the last frame handled its events. For long work on the main thread that should end early; the
    // request is left for the frame to handle.
    static bool IsCloseRequested();

    // Carries out a pending `Screen::SetResolution`, follows resizes and passes a close request to `Application`.
    static void HandleEvents();

    // The OpenGL framebuffer that the finished picture belongs in: `Screen::Width()` by `Screen::Height()`, with
    // depth and stencil. Bind it in place of 0, and ask again every frame: it differs from the window's own
    // whenever the picture has to be scaled or there is no display.
    static unsigned Framebuffer();
    // Shows the picture. May change the framebuffer bindings and switch the scissor test off.
    static void Present();

    // From the window system's pointer position (origin top left) to screen pixels (origin bottom left).
    static Vector2 ToScreenPoint(int windowX, int windowY);
};

}  // namespace engine
