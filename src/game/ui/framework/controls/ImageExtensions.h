#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace hollowmere {

class ImageColors : public Asset {
public:
    Color NormalColor() const { return normalColor; }
    Color HighlightedColorMouse() const { return highlightedColorMouse; }

private:
    REFLECTED(ImageColors);

    Color normalColor = Color::WHITE;
    Color highlightedColorMouse = Color::WHITE;
};

namespace ImageExtensions {

// Paints the pure blue pixels of the image. Images of one colour share a material.
void BlueColorReplace(const Ref<Image>& image, Color color);
int PackColor(Color color);
int64_t Key(int sourceId, int colorKey);

}  // namespace ImageExtensions

}  // namespace hollowmere
