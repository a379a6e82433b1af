/*
 * Lays out flat scene pieces on the tile grid: a frame of four edge sprites, the same frame with a
 * label, and a rectangle filled with copies of one tile. The frame's size steppers change a tile
 * count and then call the virtual Redraw, so a labelled frame moves its label as well. A frame is
 * worked out afresh from its fields on each redraw, while the tile filler keeps its copies in a
 * list and takes them up again before making new ones.
 */
#include "game/environment/GroundLayout.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/WorldText.h"

namespace hollowmere {

REFLECT_ENUM(GroundLayoutObject::GrowType);

REFLECT(GroundLayoutObject, Behaviour) {
    FIELD(right);
    FIELD(top);
    FIELD(left);
    FIELD(bot);
    FIELD(growType);
    FIELD(xSizeInTiles);
    FIELD(zSizeInTiles);
}

REFLECT(GroundLayoutObjectWithTextMesh, GroundLayoutObject) { FIELD(label); }

REFLECT(GroundTilesLayout, Behaviour) {
    FIELD(meshFilter);
    FIELD(xTiles);
    FIELD(nxTiles);
    FIELD(zTiles);
    FIELD(nzTiles);
}

REFLECT(GroundSprite, Behaviour) {}

REFLECT(Ground, Behaviour) {}

namespace {

using GrowType = GroundLayoutObject::GrowType;
constexpr float LABEL_Y_SCALE = 1.666667f;

// Ground coordinates: the y of each pair is a distance along z.
struct FramePlaces {
    Vector2 right;
    Vector2 top;
    Vector2 left;
    Vector2 bot;
};

// (x, z) of each edge for a frame `width` by `depth`, before the flat stretch along z.
FramePlaces PlacesFor(GrowType grow, float width, float depth) {
    const float w = width;
    const float d = depth;
    // The places are the midpoints of the edges, seen from the corner that sits at the object.
    // RightUp with width 4 and depth 2 gives right (0, -1), top (-2, 0), left (-4, -1) and bot
    // (-2, -2), so the frame spreads left and down from the object.
    switch (grow) {
        case GrowType::Center: return {{w / 2, 0}, {0, d / 2}, {-w / 2, 0}, {0, -d / 2}};
        case GrowType::RightUp: return {{0, -d / 2}, {-w / 2, 0}, {-w, -d / 2}, {-w / 2, -d}};
        case GrowType::LeftUp: return {{w, -d / 2}, {w / 2, 0}, {0, -d / 2}, {w / 2, -d}};
        case GrowType::LeftDown: return {{w, d / 2}, {w / 2, d}, {0, d / 2}, {w / 2, 0}};
        case GrowType::RightDown: return {{0, d / 2}, {-w / 2, d}, {-w, d / 2}, {-w / 2, 0}};
    }
    // Reached only when growType holds a number outside the enum.
    return {};
}

// A sprite of 100 by 50 pixels gives (2, 1). Without a sprite 1 by 1 stands in, so PlaceEdge can
// still divide by it and the scale becomes the drawn size itself.
Vector2 TextureSizeInUnits(const Ref<SpriteRenderer>& edge) {
    const Ref<Sprite> sprite = edge->sprite;
    return sprite ? sprite->Size() / GroundGeometry::PIXELS_PER_UNIT : Vector2(1, 1);
}

}  // namespace

// Each edge is stretched along its own side only: right and left run the depth and keep their
// texture's width, top and bot run the width and keep their texture's height. An edge that is not
// set is skipped.
void GroundLayoutObject::Redraw() {
    const float width = xSizeInTiles * GroundGeometry::TILE_SIZE;
    const float depth = zSizeInTiles * GroundGeometry::TILE_SIZE;
    const FramePlaces places = PlacesFor(growType, width, depth);
    if (const Ref<SpriteRenderer> edge = right) PlaceEdge(edge, places.right, {TextureSizeInUnits(edge).x, depth});
    if (const Ref<SpriteRenderer> edge = top) PlaceEdge(edge, places.top, {width, TextureSizeInUnits(edge).y});
    if (const Ref<SpriteRenderer> edge = left) PlaceEdge(edge, places.left, {TextureSizeInUnits(edge).x, depth});
    if (const Ref<SpriteRenderer> edge = bot) PlaceEdge(edge, places.bot, {width, TextureSizeInUnits(edge).y});
}

// Our sprites have no drawn size of their own, so the edge is scaled to it.
void GroundLayoutObject::PlaceEdge(const Ref<SpriteRenderer>& edge, Vector2 position, Vector2 drawnSize) {
    const Ref<Transform> transform = edge->GetTransform();
    transform->SetLocalPosition({position.x, 0, position.y * GroundGeometry::FLAT_SPRITE_Z_STRETCH});
    const Vector2 natural = TextureSizeInUnits(edge);
    const Vector3 scale = transform->LocalScale();
    // The ratio is 1 across the edge and grows along it: a texture 2 units long drawn over 61.44,
    // which is 64 tiles, gets 30.72.
    transform->SetLocalScale({drawnSize.x / natural.x, drawnSize.y / natural.y, scale.z});
}

void GroundLayoutObject::IncSizeX() {
    ++xSizeInTiles;
    Redraw();
}

void GroundLayoutObject::DecSizeX() {
    --xSizeInTiles;
    Redraw();
}

// The Y of the name is the frame's depth, counted in zSizeInTiles.
void GroundLayoutObject::IncSizeY() {
    ++zSizeInTiles;
    Redraw();
}

void GroundLayoutObject::DecSizeY() {
    --zSizeInTiles;
    Redraw();
}

void GroundLayoutObjectWithTextMesh::Redraw() {
    // Must come first, as the label copies the position that the top edge is given here.
    GroundLayoutObject::Redraw();
    const Ref<WorldText> text = label;
    const Ref<SpriteRenderer> edge = top;
    if (!text || !edge) return;
    const Ref<Transform> transform = text->GetTransform();
    const Vector3 edgePosition = edge->GetTransform()->LocalPosition();
    transform->SetLocalPosition({edgePosition.x, transform->LocalPosition().y, edgePosition.z});
    transform->SetLocalScale({1, LABEL_Y_SCALE, 1});
    if (const Ref<RectTransform> rect = RectTransform::Of(transform)) {
        const float edgeWidth = xSizeInTiles * GroundGeometry::TILE_SIZE;
        // The box takes the frame's width and keeps its own height. The x scale of 1 set above
        // leaves that width unchanged.
        rect->SetSizeDelta({edgeWidth, rect->SizeDelta().y});
    }
}

void GroundTilesLayout::Redraw() {
    const Ref<MeshFilter> tile = meshFilter;
    if (!tile) return;
    tile->GetSceneObject()->SetActive(false);
    // Copies destroyed since the last redraw are dropped first, so neither the next loop nor
    // TakeCopy meets an empty reference.
    createdList.RemoveAll([](const Weak<SceneObject>& copy) { return !copy; });
    // All copies are hidden, and the grid below shows those it takes. After the rectangle shrinks,
    // the surplus stays hidden in the list until it grows again.
    for (const Weak<SceneObject>& copy : createdList) Ref<SceneObject>(copy)->SetActive(false);

    const Ref<MeshRenderer> renderer = tile->GetComponent<MeshRenderer>();
    const Vector3 extents = renderer ? renderer->GetBounds().extents : Vector3(0.5f, 0, 0.5f);
    const Vector3 origin = GetTransform()->Position();
    int used = 0;
    // Upper limits are left out: nxTiles -1 and xTiles 2 give columns -1, 0 and 1. Equal or
    // reversed limits give no copies.
    for (int row = nzTiles; row < zTiles; ++row) {
        for (int column = nxTiles; column < xTiles; ++column) {
            const Vector3 position = origin + Vector3(2 * extents.x * column, 0, 2 * extents.z * row);
            const Ref<SceneObject> copy = TakeCopy(used, position);
            copy->GetTransform()->SetParent(GetTransform(), Keep::World);
            // Needed for both kinds of copy: a reused one was hidden above, and a new one comes
            // from the hidden template.
            copy->SetActive(true);
        }
    }
}

// Hands out the list's copies in order, with `used` as the next index. Once they run out, each new
// copy is appended, so `used` stays level with the count.
Ref<SceneObject> GroundTilesLayout::TakeCopy(int& used, Vector3 position) {
    if (used < createdList.Count()) {
        const Ref<SceneObject> copy = createdList[used++];
        copy->GetTransform()->SetPosition(position);
        return copy;
    }
    const Ref<SceneObject> copy = Instantiate(Ref<MeshFilter>(meshFilter)->GetSceneObject());
    copy->GetTransform()->SetPosition(position);
    copy->GetTransform()->SetRotation(GetTransform()->Rotation());
    createdList.Add(copy);
    ++used;
    return copy;
}

void GroundSprite::EnsureCorrectScaleForHorizontalSprite(const Ref<Transform>& transform) {
    const Vector3 scale = transform->LocalScale();
    // A scale whose y and z are both zero or less is left as it is.
    if (scale.y > 0 || scale.z > 0) SetCorrectLocalScaleForHorizontalSprite(transform);
}

void GroundSprite::SetCorrectLocalScaleForHorizontalSprite(const Ref<Transform>& transform) {
    transform->SetLocalScale({transform->LocalScale().x, GroundGeometry::FLAT_SPRITE_Z_STRETCH, 1});
}

}  // namespace hollowmere
