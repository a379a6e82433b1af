#pragma once

#include "game/foundation/IntVector.h"

namespace engine {
class Texture;
}

namespace MirelightTechnology {

// Pixels to draw on before they go into a texture. Reading or writing outside hits the nearest pixel of the edge.
class FastPixelsArray {
public:
    FastPixelsArray(int width, int height, Color fill = {0, 0, 0, 0});
    // A copy: the given texture is never written to.
    explicit FastPixelsArray(const Ref<Texture>& texture);

    static void SwapInts(int& a, int& b) { std::swap(a, b); }

    int Width() const { return width; }
    int Height() const { return height; }
    int InBoundsX(int x) const;
    int InBoundsY(int y) const;

    Color Get(int x, int y) const { return pixels[IndexOf(x, y)]; }
    void Set(int x, int y, Color color) { pixels[IndexOf(x, y)] = color; }
    bool IsTransparent(int x, int y) const { return Get(x, y).a <= 0.5f; }
    bool IsTransparent(IntVector2 point) const { return IsTransparent(point.x, point.y); }

    // The same texture every time, brought up to date.
    Ref<Texture> GetTexture();

    // What lies outside is left out.
    void DrawFilledTriangle(IntVector2 first, IntVector2 second, IntVector2 third, Color color);
    void DrawFilledCircle(IntVector2 centre, int radius, Color color);

private:
    int IndexOf(int x, int y) const { return InBoundsY(y) * width + InBoundsX(x); }
    void FillRow(int y, float from, float to, Color color);

    int width;
    int height;
    List<Color> pixels;
    Ref<Texture> tex;
};

}  // namespace MirelightTechnology
