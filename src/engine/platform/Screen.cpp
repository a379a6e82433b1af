/*
 * Answers questions about the picture and the displays from the shared state of TheWindow() and,
 * when there is a display, from SDL. Without one, the imagined desktop in that state stands in.
 * SetResolution merely leaves a request there, which Window::HandleEvents takes up, so the sizes
 * and mode reported here stay as they were until then.
 */
#include "engine/platform/Screen.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/platform/WindowState.h"

namespace engine {
namespace {

constexpr int LARGEST_SIDE = 16384;

// SDL gives a negative index on failure; the first display is used then.
int DisplayOfWindow() { return std::max(SDL_GetWindowDisplayIndex(TheWindow().window), 0); }

DisplayMode ToDisplayMode(const SDL_DisplayMode& mode) { return {mode.w, mode.h, mode.refresh_rate}; }

DisplayMode DesktopModeOf(int display) {
    // Zeroed first, so a failed query yields a mode of 0x0 and not stray memory.
    SDL_DisplayMode mode = {};
    SDL_GetDesktopDisplayMode(display, &mode);
    return ToDisplayMode(mode);
}

}  // namespace

REFLECT_ENUM(FullScreenMode);

int Screen::Width() { return TheWindow().current.width; }

int Screen::Height() { return TheWindow().current.height; }

int Screen::WindowWidth() {
    const int drawn = TheWindow().drawable.width;  // none without a display, unless a window is imagined kept
    return drawn > 0 ? drawn : Width();
}

int Screen::WindowHeight() {
    const int drawn = TheWindow().drawable.height;  // none without a display, unless a window is imagined kept
    return drawn > 0 ? drawn : Height();
}

FullScreenMode Screen::GetFullScreenMode() { return TheWindow().current.mode; }

bool Screen::IsFullScreen() {
    const FullScreenMode mode = GetFullScreenMode();
    return mode == FullScreenMode::ExclusiveFullScreen || mode == FullScreenMode::FullScreenWindow;
}

void Screen::SetResolution(int width, int height, FullScreenMode mode) {
    // Both sides must lie within 1 to 16384: 1x16384 passes, 0x720 and 16385x720 are refused and
    // any earlier request stays.
    if (std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE) {
        Log::Warning("Ignoring the impossible resolution {}x{}", width, height);
        return;
    }
    // A second call before the request is taken up replaces the first.
    TheWindow().requested = {width, height, mode};
}

DisplayMode Screen::DesktopMode() {
    return TheWindow().HasDisplay() ? DesktopModeOf(DisplayOfWindow()) : TheWindow().imaginedDesktop;
}

DisplayMode Screen::CurrentMode() {
    SDL_DisplayMode mode;
    if (!TheWindow().HasDisplay() || SDL_GetCurrentDisplayMode(DisplayOfWindow(), &mode) != 0) return DesktopMode();
    return ToDisplayMode(mode);
}

std::vector<DisplayMode> Screen::DisplayModes() {
    // The set orders by width, height, then refresh rate, and drops repeats, such as SDL modes
    // that differ only in pixel format. Starting from the desktop mode keeps the list from being
    // empty.
    std::set<DisplayMode> modes = {DesktopMode()};
    const int count = TheWindow().HasDisplay() ? SDL_GetNumDisplayModes(DisplayOfWindow()) : 0;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(DisplayOfWindow(), i, &mode) == 0) modes.insert(ToDisplayMode(mode));
    }
    return {modes.begin(), modes.end()};
}

float Screen::Dpi() {
    float dpi = 0;
    if (TheWindow().HasDisplay()) SDL_GetDisplayDPI(DisplayOfWindow(), &dpi, nullptr, nullptr);
    return dpi;
}

std::vector<DisplayInfo> Screen::Displays() {
    // The imagined desktop counts as a single display that shows the window.
    if (!TheWindow().HasDisplay()) return {{DesktopMode(), true}};

    std::vector<DisplayInfo> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) displays.push_back({DesktopModeOf(i), i == DisplayOfWindow()});
    return displays;
}

}  // namespace engine
