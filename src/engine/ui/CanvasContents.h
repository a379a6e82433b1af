#pragma once

#include <deque>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class Graphic;
class SoftMask;

// A graphic with what the canvases, groups and masks above it make of it. Good for the present frame only.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    size_t placeInTree = 0;
    float alpha = 1;
    Rect clip;  // screen pixels
    const SoftMask* softMask = nullptr;
    bool groupsTakeHits = true;
    bool canvasTakesHits = true;
};

// The enabled graphics of all canvases, back to front.
std::vector<PlacedGraphic> CollectPlacedGraphics();

// The frontmost graphic at the point that takes hits: its canvas receives the pointer, its groups block raycasts, it
// is a raycast target, its masks leave the point and its own shape holds it. Null if there is none.
Graphic* FrontmostGraphicHitAt(Vector2 screenPoint);

// Triangles for the screen. Neighbours that are drawn alike are one batch.
struct ScreenGeometry {
    std::vector<ScreenVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<ScreenBatch> batches;
    std::deque<ShaderValues> shaderValues;  // of masks and graphics; the batches point into it, so it must not move

    // Replaces the contents by those of all canvases that show (`Graphics::LowestShownSortingOrder`).
    void FillFromCanvases();
    void Clear();
    void Draw() const;

private:
    void FillOnce();
};

}  // namespace engine
