#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
struct MeshData;
class SpriteRenderer;
}  // namespace engine

namespace hollowmere {

// The kinds of ground, from the lowest layer to the highest; each is a row of the ground atlas.
enum class GroundKind { Water, Earth, Rock, Cellar, Stone, Wood, Grass, None };

// What grows on a cell of grass beyond its small decoration: trees or low bushes.
enum class GroundCover { Open, Woods, Scrub };

// A map of ground kinds, one character to a cell, the northern row first:
// `~` water, `,` earth, `^` bare rock, `_` cellar floor, `#` stone, `=` wood, `.` grass, `*` grass under woods, `;`
// grass under scrub, and a blank for no ground at all.
class GroundMap {
public:
    static constexpr int MASK_UPPER_LEFT = 1;
    static constexpr int MASK_UPPER_RIGHT = 2;
    static constexpr int MASK_LOWER_LEFT = 4;
    static constexpr int MASK_LOWER_RIGHT = 8;
    static constexpr int MASK_WHOLE = 15;

    // Throws ArgumentException for a character that names no kind.
    explicit GroundMap(std::string_view rows);

    int Width() const { return width; }
    int Height() const { return height; }
    // Cells beyond the map take the kind of the nearest cell on it, so that its border is whole.
    GroundKind KindAt(int column, int row) const;
    // Beyond the map, everything is open.
    GroundCover CoverAt(int column, int row) const;
    // Which of the four cells round the corner point before that cell the kind covers. Earth covers all but water.
    int CornerMask(int column, int row, GroundKind kind) const;

private:
    static GroundKind KindOf(char symbol);

    List<List<GroundKind>> cells;
    List<List<GroundCover>> covers;
    int width = 0;
    int height = 0;
};

// Lays the ground of a scene from a character map: one mesh of atlas tiles, drawn between the cells one layer after
// another and cut into square patches that a camera leaves out when it does not see them, a water collider under each
// stretch of water, and under each stretch of another kind a trigger that footsteps hear. The object stands at the
// map's north-west corner. Water can be waded: its surface is drawn once more above the banks, a wader's depth up,
// where they leave it open. Small decoration is scattered over the grass by seed, and woods and scrub grow where the
// map says: the same seed always gives the same meadow.
class SceneGroundMap : public Behaviour {
public:
    std::string map;
    Vector2 cellSize{0.96f, 1.2f};
    // Sprites to strew over grass cells; a `decal_` lies flat, anything else stands.
    List<std::string> decoration;
    int decorationSeed = 0;
    float decorationDensity = 0;  // the share of grass cells that get one
    // Trees and bushes on the cells of woods, and low bushes on those of scrub, to hem the world in where the ground
    // ends; by the same seed.
    List<std::string> woodsPlants;
    List<std::string> scrubPlants;
    float woodsDensity = 0.5f;  // the share of cells of woods or scrub that get one

    // The middle of that cell in the world.
    Vector3 CellCentre(int column, int row) const;

private:
    REFLECTED(SceneGroundMap);

    void OnCreate() override;
    // Corner points from the first up to the end, along each axis.
    struct CornerPatch {
        int firstColumn = 0;
        int firstRow = 0;
        int endColumn = 0;
        int endRow = 0;
    };

    void BuildTiles(const GroundMap& ground);
    void AddPatch(MeshData& data, const GroundMap& ground, const CornerPatch& patch) const;
    // Calls `visit` with each corner point of the patch whose mask for the layer is not empty.
    static void ForEachCorner(const GroundMap& ground, GroundKind layer, const CornerPatch& patch,
                              const std::function<void(int column, int row, int mask)>& visit);
    void AddTile(MeshData& data, const GroundMap& ground, int column, int row, const Rect& atlasCell,
                 float height) const;
    void BuildWater(const GroundMap& ground);
    void BuildSurfaces(const GroundMap& ground);
    static void ForEachStretch(const GroundMap& ground, const std::function<int(GroundKind kind)>& group,
                               const std::function<void(int row, int first, int end, int group)>& visit);
    // A box under the cells of the row from `first` up to `end`, whose top lies at `top`.
    Ref<SceneObject> AddStretchBox(const std::string& name, int row, int first, int end, float top, float depth);
    void ScatterDecoration(const GroundMap& ground);
    void PlantCover(const GroundMap& ground);
    // A steady spot in that cell for the seed.
    Vector3 ScatteredSpot(int column, int row, int seed) const;
    Ref<SpriteRenderer> PlaceDecoration(const std::string& spriteName, Vector3 position);
};

}  // namespace hollowmere
