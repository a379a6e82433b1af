#include "engine/platform/Window.h"

#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <clocale>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BackBuffer.h"
#include "engine/platform/WindowState.h"
#include "engine/platform/WindowSystemSize.h"

namespace engine {
namespace {

constexpr int REQUIRED_OPENGL_VERSION = 33;
constexpr int HEADLESS_SURFACE_SIZE = 16;  // nothing is ever drawn into it

WindowState& state = TheWindow();
BackBuffer backBuffer;

[[noreturn]] void FailToOpen(std::string_view what, std::string reason) {
    Window::Close();
    throw NotSupportedException(Format("{} ({})", what, reason));
}

void StartVideo(bool headless) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL settles for a driver that shows nothing, and the game would run unseen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen("No display is available", SDL_GetError());
}

int KeepModuleLoaded(dl_phdr_info* module, size_t, void*) {
    if (!module->dlpi_name || module->dlpi_name[0] == '\0') return 0;  // the program itself
    if (void* handle = dlopen(module->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
    return 0;
}

// The libraries the driver loaded with the first context stay until the process ends. Unloaded with the window, they
// were loaded anew by the next window of the same process (a test program opens many), and the memory a driver
// keeps for good would then lie, when the leak check looks at it as the process ends, in no library at all, or in a
// file mapped since where the library was.
void KeepTheDriverLoaded() {
    [[maybe_unused]] static const bool isKept = [] {
        dl_iterate_phdr(&KeepModuleLoaded, nullptr);
        return true;
    }();
}

// The room the desktop leaves a window: all of it without a display.
PixelSize DesktopRoom(bool headless) {
    SDL_Rect usable{};
    if (!headless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        return {usable.w, usable.h};
    }
    return {state.imaginedDesktop.width, state.imaginedDesktop.height};
}

// As large as asked, but no larger than the room the desktop leaves it: on a small screen the first window fits.
PixelSize OpeningSize(const WindowSettings& settings) {
    const PixelSize room = DesktopRoom(settings.headless);
    return {std::min(settings.width, room.width), std::min(settings.height, room.height)};
}

// Before a full screen is asked for, a smaller window grows to the picture asked, within the desktop's room. A window
// system that gives the full screen covers the display anyway; one that keeps the window as it is then still shows
// the size the player chose, at the start of a run as when he switches during one, and not the smaller window the
// program happened to open with.
PixelSize WindowBeforeFullScreen(PixelSize window, const ScreenSetup& setup) {
    const PixelSize room = DesktopRoom(!state.HasDisplay());
    return {std::max(window.width, std::min(setup.width, room.width)),
            std::max(window.height, std::min(setup.height, room.height))};
}

void CreateWindowAndContext(const WindowSettings& settings) {
    constexpr std::string_view NO_OPENGL = "OpenGL 3.3 is not available";
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, REQUIRED_OPENGL_VERSION / 10);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, REQUIRED_OPENGL_VERSION % 10);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const int width = settings.headless ? HEADLESS_SURFACE_SIZE : state.current.width;
    const int height = settings.headless ? HEADLESS_SURFACE_SIZE : state.current.height;
    state.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!state.window) FailToOpen(NO_OPENGL, SDL_GetError());

    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) FailToOpen(NO_OPENGL, SDL_GetError());
    KeepTheDriverLoaded();
    if (epoxy_gl_version() < REQUIRED_OPENGL_VERSION) FailToOpen(NO_OPENGL, "the driver offers an older version");
    SDL_GL_SetSwapInterval(0);
}

void EnterWindowedMode(const ScreenSetup& setup) {
    SDL_SetWindowFullscreen(state.window, 0);
    if (setup.mode == FullScreenMode::MaximizedWindow) {
        SDL_MaximizeWindow(state.window);
        return;
    }

    int width = 0;
    int height = 0;
    SDL_GetWindowSize(state.window, &width, &height);
    if (width == setup.width && height == setup.height) return;  // stays where the player put it

    const int centre = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(state.window), 0));
    SDL_RestoreWindow(state.window);
    SDL_SetWindowSize(state.window, setup.width, setup.height);
    SDL_SetWindowPosition(state.window, centre, centre);
}

void GrowWindowBeforeFullScreen(const ScreenSetup& setup) {
    if (SDL_GetWindowFlags(state.window) & SDL_WINDOW_FULLSCREEN) return;  // already given a full screen
    PixelSize window;
    SDL_GetWindowSize(state.window, &window.width, &window.height);
    const PixelSize grown = WindowBeforeFullScreen(window, setup);
    if (grown == window) return;

    const int centre = SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(SDL_GetWindowDisplayIndex(state.window), 0));
    SDL_SetWindowSize(state.window, grown.width, grown.height);
    SDL_SetWindowPosition(state.window, centre, centre);
}

bool TryEnterExclusiveMode(const ScreenSetup& setup) {
    const SDL_DisplayMode wanted = {.w = setup.width, .h = setup.height};
    SDL_DisplayMode closest;
    return SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(state.window), &wanted, &closest) &&
           SDL_SetWindowDisplayMode(state.window, &closest) == 0 &&
           SDL_SetWindowFullscreen(state.window, SDL_WINDOW_FULLSCREEN) == 0;
}

bool DrawableCoversTheDisplay() {
    const DisplayMode display = Screen::CurrentMode();
    return state.drawable.width >= display.width && state.drawable.height >= display.height;
}

// A full screen keeps the picture size that was asked for once the window covers the display. Until the window system
// has made it so, and for good where it keeps the window as it was, the picture is as large as the window, as a
// window's picture always is: a picture of another size squeezed into the window would show the game at a scale that
// is neither the one asked for nor the window's.
void TakePictureSize() {
    const bool keepsAskedPicture = Screen::IsFullScreen() && DrawableCoversTheDisplay() && state.askedPicture.width > 0;
    const PixelSize picture = keepsAskedPicture ? state.askedPicture : state.drawable;
    state.current.width = picture.width;
    state.current.height = picture.height;
}

// Without a display the picture is the size asked for, unless the imagined window system keeps the window as it is.
void ApplyImaginedSetup(const ScreenSetup& setup) {
    const PixelSize window =
        state.drawable.width > 0 ? state.drawable : PixelSize{state.current.width, state.current.height};
    state.current = setup;
    state.drawable = {};
    if (!Screen::IsFullScreen() || !state.imaginedKeepsWindowOnFullScreen) return;
    state.drawable = WindowBeforeFullScreen(window, setup);
    TakePictureSize();
}

void ApplySetup(const ScreenSetup& setup) {
    state.askedPicture = {setup.width, setup.height};
    if (!state.HasDisplay()) {
        ApplyImaginedSetup(setup);
        return;
    }
    state.current = setup;

    if (!Screen::IsFullScreen()) {
        EnterWindowedMode(setup);
        return;
    }
    GrowWindowBeforeFullScreen(setup);
    if (setup.mode == FullScreenMode::ExclusiveFullScreen && TryEnterExclusiveMode(setup)) return;
    if (SDL_SetWindowFullscreen(state.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning("Can't switch to full screen: {}", SDL_GetError());
    }
}

FullScreenMode ActualMode() {
    const Uint32 flags = SDL_GetWindowFlags(state.window);
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) {
        return FullScreenMode::FullScreenWindow;
    }
    if (flags & SDL_WINDOW_FULLSCREEN) return FullScreenMode::ExclusiveFullScreen;
    return flags & SDL_WINDOW_MAXIMIZED ? FullScreenMode::MaximizedWindow : FullScreenMode::Windowed;
}

// The server's answer on the drawable's size is a round trip. Frames that do not wait for their turn, as behind a
// covering overlay, come many times faster than a screen shows them, so they ask at most this often; and at once when
// SDL saw the window's size change or a setup was applied.
constexpr auto DRAWABLE_QUERY_INTERVAL = std::chrono::milliseconds(15);

bool IsDrawableQueryDue(bool isSetupApplied) {
    PixelSize reported;
    SDL_GetWindowSize(state.window, &reported.width, &reported.height);
    const auto now = std::chrono::steady_clock::now();
    const bool isDue =
        isSetupApplied || reported != state.reportedWhenAsked || now - state.drawableAskedAt >= DRAWABLE_QUERY_INTERVAL;
    if (isDue) {
        state.drawableAskedAt = now;
        state.reportedWhenAsked = reported;
    }
    return isDue;
}

void FollowWindowSystem(bool isSetupApplied) {
    if (IsDrawableQueryDue(isSetupApplied)) state.drawable = DrawableSizeOf(state.window);
    state.windowSize = WindowSizeOf(state.window, state.drawable);
    state.current.mode = ActualMode();
    TakePictureSize();
}

bool TakeCloseRequest() {
    SDL_PumpEvents();
    const bool isRequested = SDL_HasEvent(SDL_QUIT);
    SDL_FlushEvents(SDL_QUIT, SDL_SYSWMEVENT);  // the later kinds of event belong to the input folder
    return isRequested;
}

bool PictureFillsWindow() {
    if (state.headless) return false;
    return state.drawable == PixelSize{state.current.width, state.current.height};
}

}  // namespace

WindowState& TheWindow() {
    static WindowState theWindow;
    return theWindow;
}

void Window::Open(const WindowSettings& settings) {
    Close();
    state.headless = settings.headless;
    const bool hasDesktopSize = settings.desktopWidth > 0 && settings.desktopHeight > 0;
    state.imaginedDesktop.width = hasDesktopSize ? settings.desktopWidth : settings.width;
    state.imaginedDesktop.height = hasDesktopSize ? settings.desktopHeight : settings.height;
    state.imaginedKeepsWindowOnFullScreen = settings.keepsWindowOnFullScreen;

    StartVideo(settings.headless);
    const PixelSize opening = OpeningSize(settings);
    state.current = {opening.width, opening.height};
    CreateWindowAndContext(settings);
    if (state.HasDisplay()) FollowWindowSystem(true);
}

void Window::Close() {
    backBuffer.Release();
    if (state.context) SDL_GL_DeleteContext(state.context);
    if (state.window) SDL_DestroyWindow(state.window);
    SDL_Quit();
    state = {};
}

bool Window::IsOpen() { return state.window != nullptr; }

void Window::ShowMessageBox(const std::string& title, const std::string& text) {
    // Without a display there is nobody to show it to; the caller has printed the text already. The box reads its
    // text in the program's character set, which has to be UTF-8 for any letter beyond plain English.
    const std::string characterSet = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "The message could not be shown: %s\n", SDL_GetError());
    }
    std::setlocale(LC_CTYPE, characterSet.c_str());
}

bool Window::IsHeadless() { return !state.HasDisplay(); }

bool Window::IsCloseRequested() {
    if (!IsOpen()) return false;
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT);
}

void Window::HandleEvents() {
    const std::optional<ScreenSetup> setup = std::exchange(state.requested, std::nullopt);
    if (setup) ApplySetup(*setup);
    if (!IsOpen()) return;

    if (TakeCloseRequest()) Application::Quit();
    if (state.HasDisplay()) FollowWindowSystem(setup.has_value());
}

unsigned Window::Framebuffer() {
    if (!IsOpen() || PictureFillsWindow()) {
        backBuffer.Release();
        return 0;
    }
    return backBuffer.Acquire(state.current.width, state.current.height);
}

void Window::Present() {
    if (IsHeadless()) return;
    if (backBuffer.IsInUse()) {
        backBuffer.CopyToWindow(state.drawable.width, state.drawable.height);
    }
    SDL_GL_SwapWindow(state.window);
}

Vector2 Window::ToScreenPoint(int windowX, int windowY) {
    const auto [width, height, mode] = state.current;
    PixelSize window{width, height};
    if (state.HasDisplay()) window = state.windowSize;
    const auto [windowWidth, windowHeight] = window;

    const PictureArea picture = FitPicture(width, height, windowWidth, windowHeight);
    const int fromBottom = windowHeight - 1 - windowY;
    return {static_cast<float>((windowX - picture.x) * width) / picture.width,
            static_cast<float>((fromBottom - picture.y) * height) / picture.height};
}

}  // namespace engine
