// A row of equal cells across an image, for progress bars that grow by whole ticks. The image's sprite is a strip of
// three cell looks side by side: the left end, a middle cell and the right end. Each cell takes its look from the
// strip by where it stands in the row; a lone cell takes its first columns from the left end and the rest from the
// right end, so that it has both ends.

#pragma keywords SOFT_MASK

#include "screen.glsl"
#include "soft_mask.glsl"

#ifdef FRAGMENT
uniform vec4 _CellGridSize;  // the image's width and height in pixels, its cells, the columns a lone cell takes from the left end
uniform vec4 _CellStripUv;   // the strip's place in its texture: corner, size

const float LOOKS = 3.0;
const float LEFT_END = 0.0;
const float MIDDLE = 1.0;
const float RIGHT_END = 2.0;
const float LAST_COLUMN = 0.999;  // keeps the right edge of a cell from sampling the next look

float LookOf(float cell, float cells, float pixelInCell) {
    if (cells <= 1.0) return pixelInCell < _CellGridSize.w ? LEFT_END : RIGHT_END;
    if (cell == 0.0) return LEFT_END;
    return cell == cells - 1.0 ? RIGHT_END : MIDDLE;
}

void main() {
    vec2 inImage = (uv - _CellStripUv.xy) / _CellStripUv.zw;
    float cells = max(_CellGridSize.z, 1.0);
    float cellWidth = _CellGridSize.x / cells;
    float x = inImage.x * _CellGridSize.x;
    float cell = clamp(floor(x / cellWidth), 0.0, cells - 1.0);
    float pixelInCell = x - cell * cellWidth;
    float acrossCell = clamp(pixelInCell / cellWidth, 0.0, LAST_COLUMN);
    vec2 inStrip = vec2((LookOf(cell, cells, pixelInCell) + acrossCell) / LOOKS, inImage.y);
    outColor = texture(_MainTex, _CellStripUv.xy + inStrip * _CellStripUv.zw) * color;
#ifdef SOFT_MASK
    outColor.a *= SoftMaskShows();
#endif
}
#endif
