/*
 * Collects textured quads for a graphic; sprites and solid colours both end up in AddRect.
 */
#include "engine/ui/UIMesh.h"

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Positions and UVs both take their order from here, so corners match up.
std::array<Vector2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), Vector2(rect.XMin(), rect.YMax()), rect.Max(), Vector2(rect.XMax(), rect.YMin())};
}

}  // namespace

void UIMesh::AddRect(const Rect& rect, const Rect& uv, Color32 color, const Ref<Texture>& texture) {
    // An empty or negative rectangle adds no quad, so callers can't count on one.
    if (rect.width > 0 && rect.height > 0) quads.push_back({CornersOf(rect), CornersOf(uv), color, texture});
}

void UIMesh::AddSprite(const Rect& rect, Sprite& sprite, Color32 color) {
    AddRect(rect, sprite.UvRect(), color, sprite.GetTexture());
}

void UIMesh::AddSolid(const Rect& rect, Color32 color) { AddSprite(rect, Blank(), color); }

Sprite& UIMesh::Blank() {
    static const Ref<Sprite> blank = New<Sprite>(Picture(2, 2, Color::WHITE));
    return *blank;
}

}  // namespace engine
