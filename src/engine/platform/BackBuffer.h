#pragma once

namespace engine {

// Where a picture lies in a window, in pixels.
struct PictureArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PictureArea&) const = default;
};

// The largest centred area that keeps the picture's shape.
PictureArea FitPicture(int width, int height, int windowWidth, int windowHeight);

// Takes the picture when the window's own framebuffer has another size.
class BackBuffer {
public:
    // Gives the framebuffer, made anew when the size has changed.
    unsigned Acquire(int wantedWidth, int wantedHeight);
    void Release();
    bool IsInUse() const { return framebuffer != 0; }

    // Scales the picture to fit, between black bars.
    void CopyToWindow(int windowWidth, int windowHeight) const;

private:
    unsigned framebuffer = 0;
    unsigned colour = 0;
    unsigned depthAndStencil = 0;
    int width = 0;
    int height = 0;
};

}  // namespace engine
