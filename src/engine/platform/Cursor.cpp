/*
 * Checks and keeps the pointer's picture and visibility, and passes them on to SDL only when there
 * is a display, so both can be read back without one.
 */
#include "engine/platform/Cursor.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/platform/WindowState.h"

namespace engine {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

CursorImage shownImage;
SDL_Cursor* systemCursor = nullptr;
bool isVisible = true;

SDL_Cursor* CreateSystemCursor(CursorImage& image) {
    // The surface borrows the pixels rather than copying them, so the image must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                              image.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32);
    // SDL refuses a hot spot outside the picture; 40 in a picture 32 wide becomes 31.
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(image.hotSpotX, 0, image.width - 1),
                                               std::clamp(image.hotSpotY, 0, image.height - 1));
    SDL_FreeSurface(surface);
    if (!cursor) Log::Warning("Can't make a cursor: {}", SDL_GetError());
    return cursor;
}

void ShowSystemCursor(SDL_Cursor* cursor) {
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    // The former cursor is freed only once another is in use. A null `cursor` leaves the default
    // shown and nothing owned here.
    SDL_FreeCursor(std::exchange(systemCursor, cursor));
}

}  // namespace

void Cursor::SetImage(CursorImage image) {
    // A 16x16 picture needs exactly 1024 bytes. Sizes of at least 1 also keep the hot spot's
    // clamping range valid.
    if (image.width < 1 || image.height < 1 ||
        std::ssize(image.pixels) != image.width * image.height * BYTES_PER_PIXEL) {
        throw ArgumentException("The cursor's pixels do not match its size");
    }
    shownImage = std::move(image);
    if (TheWindow().HasDisplay()) ShowSystemCursor(CreateSystemCursor(shownImage));
}

const CursorImage& Cursor::Image() { return shownImage; }

bool Cursor::IsVisible() { return isVisible; }

void Cursor::SetVisible(bool visible) {
    isVisible = visible;
    if (TheWindow().HasDisplay()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine
