#pragma once

#include <cstdlib>

#include "engine/core/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// How far two pictures of the screen lie apart inside an area: the mean difference of a colour channel, 0 to 255,
// over every `step`-th pixel of each row and column.
inline double MeanDifference(const Picture& one, const Picture& other, const Rect& area, int step = 1) {
    double total = 0;
    int samples = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); y += step) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); x += step) {
            const Color32 a = one.At(x, y);
            const Color32 b = other.At(x, y);
            total += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            samples += 3;
        }
    }
    return samples > 0 ? total / samples : 0;
}

}  // namespace engine
