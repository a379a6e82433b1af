#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct CursorImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // RGBA, top row first
    int hotSpotX = 0;             // pixels from the left
    int hotSpotY = 0;             // pixels from the top
};

// The mouse pointer's picture.
class Cursor {
public:
    // The picture is shown at its own size, however large.
    static void SetImage(CursorImage image);
    // Empty while the system's arrow is shown.
    static const CursorImage& Image();

    static bool IsVisible();
    static void SetVisible(bool visible);
};

}  // namespace engine
