#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"

namespace engine {

class Texture;

// Corners run bottom left, top left, top right, bottom right. A triangle repeats its last one.
struct UIQuad {
    std::array<Vector2, 4> corners;
    std::array<Vector2, 4> uvs;
    Color32 color;
    Ref<Texture> texture;  // none is plain white
};

// What a graphic draws, back to front, in its local space.
struct UIMesh {
    std::vector<UIQuad> quads;

    void AddRect(const Rect& rect, const Rect& uv, Color32 color, const Ref<Texture>& texture);
};

}  // namespace engine
