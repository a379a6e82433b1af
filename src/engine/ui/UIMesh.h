#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"

namespace engine {

class Sprite;
class Texture;

// Corners run bottom left, top left, top right, bottom right. A triangle repeats its last one.
struct UIQuad {
    std::array<Vector2, 4> corners;
    std::array<Vector2, 4> uvs;
    Color32 color;
    Ref<Texture> texture;
};

// What a graphic draws, back to front, in its local space.
struct UIMesh {
    std::vector<UIQuad> quads;

    void AddRect(const Rect& rect, const Rect& uv, Color32 color, const Ref<Texture>& texture);
    void AddSprite(const Rect& rect, Sprite& sprite, Color32 color);
    void AddSolid(const Rect& rect, Color32 color);

    // A white sprite on the page of the others, so that plain colour needs no draw call of its own.
    static Sprite& Blank();
};

}  // namespace engine
