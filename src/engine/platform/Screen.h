#pragma once

#include <vector>

namespace engine {

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz; 0 when the system does not tell

    auto operator<=>(const DisplayMode&) const = default;
};

struct DisplayInfo {
    DisplayMode desktopMode;
    bool showsWindow = false;
};

// The picture that the player sees, and the displays it can be shown on. Without a window it is 1280 by 720.
class Screen {
public:
    // The size of the picture in pixels. A full screen of another size shows it scaled to fit.
    static int Width();
    static int Height();
    // The window's own size in pixels. A window system may leave it other than asked, as one without a window
    // manager does with a full screen.
    static int WindowWidth();
    static int WindowHeight();
    static FullScreenMode GetFullScreenMode();
    static bool IsFullScreen();

    // Takes effect at the start of the next frame. The window system may take longer, or choose another size.
    static void SetResolution(int width, int height, FullScreenMode mode);

    // These describe the display that shows the window.
    static DisplayMode DesktopMode();
    static DisplayMode CurrentMode();
    static std::vector<DisplayMode> DisplayModes();  // smallest first
    static float Dpi();                              // 0 when unknown

    static std::vector<DisplayInfo> Displays();
};

}  // namespace engine
