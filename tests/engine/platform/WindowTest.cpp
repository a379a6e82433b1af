/*
 * Opens headless windows to check how a change of resolution reaches the screen and its
 * framebuffer and how the first window is fitted to the desktop, then checks the bars around a
 * picture by arithmetic alone. The window is shared state behind static calls, so a case that
 * opens one closes it again.
 */
#include <epoxy/gl.h>

#include "engine/platform/BackBuffer.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

TEST(WindowTest, ANewResolutionLandsNextFrameAndCanBeDrawnToItsCorner) {
    Window::Open({.width = 640, .height = 360, .headless = true});
    EXPECT_GE(DeviceInfo::Graphics().shaderLevel, 33);
    // Asked for once at 640 by 360, so that a framebuffer kept from before the change would fail
    // the corner check.
    Window::Framebuffer();

    Screen::SetResolution(800, 600, FullScreenMode::FullScreenWindow);
    EXPECT_EQ(Screen::Width(), 640);
    Window::HandleEvents();
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_TRUE(Screen::IsFullScreen());
    EXPECT_EQ(Screen::DesktopMode().width, 640);

    glBindFramebuffer(GL_FRAMEBUFFER, Window::Framebuffer());
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<uint8_t, 4> corner{};
    // Pixels count from 0, so this is the last one of 800 by 600.
    glReadPixels(799, 599, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner.data());
    EXPECT_EQ(corner, (std::array<uint8_t, 4>{255, 0, 255, 255}));
    Window::Close();
}

TEST(WindowTest, TheFirstWindowIsNoLargerThanTheDesktop) {
    struct Case {
        int desktopWidth, desktopHeight, width, height;
    };
    // Each side is limited on its own: on 1024 by 768 the width drops from 1280 to 1024 while the
    // height stays 720.
    for (const Case& each : {Case{800, 600, 800, 600}, Case{1024, 768, 1024, 720}, Case{1920, 1080, 1280, 720}}) {
        Window::Open({.width = 1280,
                      .height = 720,
                      .headless = true,
                      .desktopWidth = each.desktopWidth,
                      .desktopHeight = each.desktopHeight});
        EXPECT_EQ(Screen::Width(), each.width) << each.desktopWidth;
        EXPECT_EQ(Screen::Height(), each.height) << each.desktopWidth;
        EXPECT_EQ(Screen::DesktopMode().width, each.desktopWidth);
        Window::Close();
    }
}

TEST(WindowTest, APictureOfAnotherShapeGetsBars) {
    EXPECT_EQ(FitPicture(1280, 720, 1920, 1080), (PictureArea{0, 0, 1920, 1080}));
    // The smaller factor wins: 1920 / 1280 = 1.5 gives 1080 rows, and the 120 left over are split
    // into 60 on each side. In the next line the factor is 1440 / 720 = 2, which leaves 3440 -
    // 2560 = 880 columns, 440 a side.
    EXPECT_EQ(FitPicture(1280, 720, 1920, 1200), (PictureArea{0, 60, 1920, 1080}));
    EXPECT_EQ(FitPicture(1280, 720, 3440, 1440), (PictureArea{440, 0, 2560, 1440}));
}

}  // namespace
}  // namespace engine
