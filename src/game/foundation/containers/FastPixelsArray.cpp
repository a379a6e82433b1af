/*
 * Draws on a plain array of colours, stored row by row, and turns it into a texture on request.
 * `Set` moves an outside position to the nearest edge pixel, so the shapes must clip themselves
 * before calling it, or their outside parts would smear along the border.
 */
#include "game/foundation/containers/FastPixelsArray.h"

#include "engine/render/Texture.h"

namespace MirelightTechnology {
namespace {

// Needs `to` no higher up the rows than `from`, that is `to.y >= from.y`. Both end rows are
// counted, which also keeps a flat edge from dividing by zero.
float StepPerRow(IntVector2 from, IntVector2 to) {
    return static_cast<float>(to.x - from.x) / static_cast<float>(to.y - from.y + 1);
}

}  // namespace

FastPixelsArray::FastPixelsArray(int width, int height, Color fill)
    : width(width), height(height), pixels(width * height, fill) {}

FastPixelsArray::FastPixelsArray(const Ref<Texture>& texture) : FastPixelsArray(texture->Width(), texture->Height()) {
    for (int i = 0; i < pixels.Count(); ++i) pixels[i] = texture->GetPixel(i % width, i / width);
}

int FastPixelsArray::InBoundsX(int x) const { return Math::Max(Math::Min(x, width - 1), 0); }

int FastPixelsArray::InBoundsY(int y) const { return Math::Max(Math::Min(y, height - 1), 0); }

Ref<Texture> FastPixelsArray::GetTexture() {
    Picture picture(width, height);
    // Converts the whole array on each call, so it pays to finish drawing first.
    for (int i = 0; i < pixels.Count(); ++i) picture.pixels[i] = Color32(pixels[i]);
    if (!tex) tex = New<Texture>(width, height);
    tex->SetPicture(std::move(picture));
    return tex;
}

void FastPixelsArray::DrawFilledTriangle(IntVector2 first, IntVector2 second, IntVector2 third, Color color) {
    List<IntVector2> corners = {first, second, third};
    corners.SortBy([](IntVector2 corner) { return corner.y; });
    const IntVector2 low = corners[0];
    const IntVector2 middle = corners[1];
    const IntVector2 high = corners[2];

    float longEdge = static_cast<float>(low.x);
    // Starting one step ahead brings this edge to the middle corner exactly in its row: from (0,
    // 0) to (6, 2) the step is 2, and the rows get 2, 4 and 6.
    float shortEdge = longEdge + StepPerRow(low, middle);
    for (int y = low.y; y <= Math::Min(high.y, height - 1); ++y) {
        // Rows before 0 are not drawn but still advance both edges, so that the visible part
        // starts at the right place.
        if (y >= 0) FillRow(y, longEdge, shortEdge, color);
        shortEdge += y < middle.y ? StepPerRow(low, middle) : StepPerRow(middle, high);
        longEdge += StepPerRow(low, high);
    }
}

void FastPixelsArray::DrawFilledCircle(IntVector2 centre, int radius, Color color) {
    for (int dx = -radius; dx < radius; ++dx) {
        for (int dy = -radius; dy < radius; ++dy) {
            const auto [x, y] = centre + IntVector2(dx, dy);
            const bool isInside = x == InBoundsX(x) && y == InBoundsY(y);
            if (isInside && dx * dx + dy * dy <= radius * radius) Set(x, y, color);
        }
    }
}

// `to` may lie on either side.
void FastPixelsArray::FillRow(int y, float from, float to, Color color) {
    const int start = Math::ToInt(from);
    const int first = Math::Max(Math::Min(start, Math::CeilToInt(to)), 0);
    // From 2.7 to 5.4 this fills 2 to 5, and from 5.4 to 2.7 it fills 3 to 5. A span wholly
    // outside leaves `last` below `first`, so nothing is drawn.
    const int last = Math::Min(Math::Max(start, Math::FloorToInt(to)), width - 1);
    for (int x = first; x <= last; ++x) Set(x, y, color);
}

}  // namespace MirelightTechnology
