#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class MeshFilter;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace hollowmere {

// The ground's geometry, shared with the terrain: a tile is 0.96 wide, and flat sprites are stretched along z.
namespace GroundGeometry {

inline constexpr float TILE_SIZE = 0.96f;
inline constexpr float FLAT_SPRITE_Z_STRETCH = 1.25f;
inline constexpr float PIXELS_PER_UNIT = 50;

}  // namespace GroundGeometry

// A frame of four edge sprites around a rectangle of ground tiles, for laying out scenes.
class GroundLayoutObject : public Behaviour {
public:
    // Numbers are stored in scenes: never reorder. Which point of the frame sits at the object.
    enum class GrowType { Center = 0, RightUp = 1, LeftUp = 2, LeftDown = 3, RightDown = 4 };

    virtual void Redraw();
    void IncSizeX();
    void DecSizeX();
    void IncSizeY();
    void DecSizeY();

    Weak<SpriteRenderer> right;
    Weak<SpriteRenderer> top;
    Weak<SpriteRenderer> left;
    Weak<SpriteRenderer> bot;
    GrowType growType = GrowType::Center;
    int xSizeInTiles = 64;
    int zSizeInTiles = 64;

private:
    REFLECTED(GroundLayoutObject);

    void PlaceEdge(const Ref<SpriteRenderer>& edge, Vector2 position, Vector2 drawnSize);
};

// The frame with a label along its top edge.
class GroundLayoutObjectWithTextMesh : public GroundLayoutObject {
public:
    void Redraw() override;

    Weak<WorldText> label;

private:
    REFLECTED(GroundLayoutObjectWithTextMesh);
};

// Fills a rectangle with copies of one ground tile.
class GroundTilesLayout : public Behaviour {
public:
    void Redraw();

    Weak<MeshFilter> meshFilter;  // the template; hidden and copied
    int xTiles = 1;
    int nxTiles = 0;
    int zTiles = 1;
    int nzTiles = 0;
    List<Weak<SceneObject>> createdList;  // reused by the next redraw

private:
    REFLECTED(GroundTilesLayout);

    Ref<SceneObject> TakeCopy(int& used, Vector3 position);
};

// A sprite that lies flat on the ground.
class GroundSprite : public Behaviour {
public:
    static void EnsureCorrectScaleForHorizontalSprite(const Ref<Transform>& transform);
    static void SetCorrectLocalScaleForHorizontalSprite(const Ref<Transform>& transform);

private:
    REFLECTED(GroundSprite);
};

// Marks the ground of a scene.
class Ground : public Behaviour {
private:
    REFLECTED(Ground);
};

}  // namespace hollowmere
