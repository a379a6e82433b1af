/*
 * A ground map is a text drawing with one character to a cell, and these tests follow it from
 * parsing to the objects it builds. The first group asks the parsed map which cells around a
 * corner point a kind of ground covers. The rest spawn a map in a scene and look through the
 * children it creates: water boxes, footstep triggers, the tile mesh, decoration and plants. Cells
 * are 0.96 wide and 1.2 deep, columns run along x, and rows run towards negative z, so most
 * expected positions are multiples of these two numbers.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/Surfaces.h"
#include "game/definitions/VisualConsts.h"
#include "game/environment/WaterComponentTag.h"
#include "game/gameflow/SceneGroundMap.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// A path of earth that runs into a pond, in a meadow.
constexpr char MEADOW[] =
    "...,\n"
    "..,,\n"
    ".,~~\n";

// Column and row name a corner point between cells, not a cell: the corner at 3, 1 touches cells 2
// and 3 of rows 0 and 1. A map of 4 by 3 cells thus has 5 by 4 corners.
struct CornerCase {
    const char* name;
    int column, row;
    GroundKind kind;
    int mask;
};

// A kind covers its own cells and those of the kinds laid over it: water lies lowest, then earth,
// then grass. At corner 2, 1 three cells are grass and one is path, so earth covers all four. At
// 2, 3 the two cells on the left are path and the two on the right water, so earth covers just the
// left half. Corners on the rim count the nearest row or column twice.
const CornerCase CORNER_CASES[] = {
    {"inside the meadow", 1, 1, GroundKind::Grass, GroundMap::MASK_WHOLE},
    {"where grass meets the path", 3, 1, GroundKind::Grass, GroundMap::MASK_UPPER_LEFT},
    {"the path seen as grass's edge", 3, 2, GroundKind::Grass, 0},
    {"the bank where the path meets the pond", 2, 3, GroundKind::Earth,
     GroundMap::MASK_UPPER_LEFT | GroundMap::MASK_LOWER_LEFT},
    {"earth covers grass and path alike", 2, 1, GroundKind::Earth, GroundMap::MASK_WHOLE},
    {"water beyond the rim is the rim's", 4, 3, GroundKind::Water, GroundMap::MASK_WHOLE},
    {"the northern rim repeats its row", 4, 0, GroundKind::Earth, GroundMap::MASK_WHOLE},
};

TEST(SceneGroundMapTest, CornerMasksSayWhichOfTheFourCellsAKindCovers) {
    const GroundMap meadow(MEADOW);
    ASSERT_EQ(meadow.Width(), 4);
    ASSERT_EQ(meadow.Height(), 3);
    for (const CornerCase& corner : CORNER_CASES) {
        SCOPED_TRACE(corner.name);
        EXPECT_EQ(meadow.CornerMask(corner.column, corner.row, corner.kind), corner.mask);
    }
}

TEST(SceneGroundMapTest, ShortRowsEndInTheirLastCellAndBlanksAreNoGround) {
    // The longest row sets the width to 2. The second row has one cell, so column 1 repeats its
    // wood, whereas the blank written out in the third row is a cell of its own with no ground.
    const GroundMap ragged(".#\n=\n. \n");
    EXPECT_EQ(ragged.Width(), 2);
    EXPECT_EQ(ragged.KindAt(1, 1), GroundKind::Wood);
    EXPECT_EQ(ragged.KindAt(1, 2), GroundKind::None);
    // This is the last corner of the map, where all four neighbours repeat the one blank cell.
    EXPECT_EQ(ragged.CornerMask(2, 3, GroundKind::Earth), 0) << "nothing lies under a blank";
}

TEST(SceneGroundMapTest, AnUnknownCharacterIsRefused) { EXPECT_THROW(GroundMap("..x.\n"), ArgumentException); }

using SceneGroundMapSceneTest = SceneTest;

// Drops must not land on water, so each stretch of it along a row gets a tagged box of its length.
TEST_F(SceneGroundMapSceneTest, EachStretchOfWaterInARowGetsOneWaterBox) {
    // The water cells of the two rows touch at most at a corner, and stretches are not joined
    // across rows, so two boxes are expected. The offset position shows that the boxes follow the
    // map's object.
    const Ref<SceneObject> ground = Spawn(R"(
position: [10, 0, 20]
SceneGroundMap:
  map: |
    ..~~~.
    ~~....
)");
    List<Ref<BoxCollider>> water;
    for (const Ref<Transform>& child : ground->GetTransform()->Children()) {
        if (child->GetSceneObject()->GetComponent<WaterComponentTag>()) {
            water.Add(child->GetSceneObject()->GetComponent<BoxCollider>());
        }
    }
    // The boxes come in row order, and the checks below rely on it.
    ASSERT_EQ(water.Count(), 2);
    EXPECT_FLOAT_EQ(water[0]->Size().x, 3 * 0.96f);
    // The first stretch covers cells 2 to 4, so its middle lies 3.5 cells from the map's left
    // edge: 10 + 3.36 = 13.36. Its row is centred half a cell's depth south of the edge, at 20 -
    // 0.6 = 19.4.
    EXPECT_NEAR(water[0]->GetTransform()->Position().x, 10 + 3.5f * 0.96f, 1e-4f);
    EXPECT_NEAR(water[0]->GetTransform()->Position().z, 20 - 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(water[1]->Size().x, 2 * 0.96f);
    EXPECT_NEAR(water[1]->GetTransform()->Position().z, 20 - 1.8f, 1e-4f);
}

// The corners of the mesh that lie higher than any layer of ground: the surface that a wader stands in.
List<Vector3> SurfaceCorners(const Ref<SceneObject>& ground) {
    // Height is what tells the water's surface from the ground, so a ground layer placed above
    // this limit would be counted as surface.
    constexpr float ABOVE_EVERY_LAYER = 0.1f;
    List<Vector3> corners;
    const Ref<Transform> tiles = ground->GetTransform()->Find("Tiles");
    for (const Vector3& corner : tiles->GetSceneObject()->GetComponent<MeshFilter>()->mesh->Data().positions) {
        if (corner.y > ABOVE_EVERY_LAYER) corners.Add(corner);
    }
    return corners;
}

// Water is drawn a second time, raised and moved south so that it covers its own pixels on screen: the part of
// whoever stands on its colliders that lies under it is hidden.
TEST_F(SceneGroundMapSceneTest, WaterHasASurfaceAboveWhatWadesInIt) {
    const Ref<SceneObject> brook = Spawn(R"(
SceneGroundMap:
  map: |
    ..~~.
)");
    const List<Vector3> surface = SurfaceCorners(brook);
    // Two cells in one row have three corner points above and three below, and each tile has four
    // vertices, which makes 24.
    ASSERT_EQ(surface.Count(), 6 * 4) << "a tile at each of the six corner points round the two cells of water";
    const float height = surface[0].y;
    // The shift south is tied to the height. Raising the surface without moving it by this amount
    // would draw it off the water it belongs to.
    const float southward = VisualConsts::Y_TO_Z * height;
    for (const Vector3& corner : surface) {
        EXPECT_FLOAT_EQ(corner.y, height);
        // Tiles are centred on corner points, so they reach half a cell past the water on either
        // side: from 1.5 to 4.5 cells, or 1.44 to 4.32. In z they stop at the rim of the single
        // row, moved south by the shift.
        EXPECT_GE(corner.x, 1.5f * 0.96f - 1e-4f);
        EXPECT_LE(corner.x, 4.5f * 0.96f + 1e-4f);
        EXPECT_GE(corner.z, -1.2f - southward - 1e-4f);
        EXPECT_LE(corner.z, -southward + 1e-4f);
    }

    for (const Ref<Transform>& child : brook->GetTransform()->Children()) {
        if (!child->GetSceneObject()->GetComponent<WaterComponentTag>()) continue;
        const Ref<BoxCollider> bed = child->GetSceneObject()->GetComponent<BoxCollider>();
        // The bed is what a wader stands on, so its top must lie more than 0.2 below the drawn
        // surface.
        EXPECT_LT(bed->GetBounds().Max().y + 0.2f, height) << "a wader sinks in well above the ankles";
    }
    EXPECT_TRUE(SurfaceCorners(Spawn("SceneGroundMap: {map: \"..,,#\"}")).IsEmpty()) << "dry ground has no surface";
}

// The ground is cut into patches that a camera can leave out. In each the nearest layer is laid first, so that the
// layers it hides need not be shaded.
TEST_F(SceneGroundMapSceneTest, TheGroundIsCutIntoPatchesEachLaidFromTheTopDown) {
    const Ref<SceneObject> ground =
        Spawn("SceneGroundMap: {map: \"..~~#=,,..~~\\n.,~~#=,...~~\\n..~~#=,,..~~\\n.,~~#=,...~~\\n\"}");
    const Ref<Transform> tiles = ground->GetTransform()->Find("Tiles");
    const Ref<Mesh> mesh = tiles->GetSceneObject()->GetComponent<MeshFilter>()->mesh;
    const MeshData& data = mesh->Data();
    ASSERT_EQ(mesh->Pieces().size(), 2u) << "13 by 5 corners make two patches";
    OrderedSet<float> heights;
    for (const Mesh::Piece& piece : mesh->Pieces()) {
        // A patch is at most 8 tiles wide, so the 13 corners in a row are split into 8 and 5.
        EXPECT_LE(piece.bounds.Size().x, 8 * 0.96f + 1e-3f);
        // Each index is compared with the one before it, so the loop begins at the second. The
        // comparison stays within one patch, because the next patch starts again from its highest
        // layer.
        for (int index = piece.range.firstIndex + 1; index < piece.range.firstIndex + piece.range.indexCount; ++index) {
            const float height = data.positions[data.subMeshes[0][index]].y;
            EXPECT_LE(height, data.positions[data.subMeshes[0][index - 1]].y) << "index " << index;
            heights.Add(height);
        }
    }
    EXPECT_GE(heights.Count(), 5) << "water, its surface, earth, wood and stone";
}

// Footsteps hear what is drawn, one trigger to a stretch of one sound, which nobody can stand on.
TEST_F(SceneGroundMapSceneTest, EachStretchOfOneSurfaceIsHeardByFootstepsAlone) {
    const Ref<SceneObject> ground = Spawn(R"(
SceneGroundMap:
  map: |
    ..#__==,,~~.^
)");
    // Listed from west to east. Stretches are joined by sound and not by character: '#' and the
    // two '_' all sound of stone and make one stretch of three cells, 2.88 wide. The water between
    // earth and grass gives no entry.
    const struct {
        SurfaceType surface;
        int cells;
    } expected[] = {{SurfaceType::Grass, 2}, {SurfaceType::Stone, 3}, {SurfaceType::Wood, 2},
                    {SurfaceType::Dirt, 2},  {SurfaceType::Grass, 1}, {SurfaceType::Stone, 1}};
    List<Ref<SceneObject>> heard;
    for (const Ref<Transform>& child : ground->GetTransform()->Children()) {
        if (child->GetSceneObject()->GetComponent<SurfaceColliderComponent>()) heard.Add(child->GetSceneObject());
    }
    // The loop below indexes the expected list by what was found, so the counts have to agree
    // first.
    ASSERT_EQ(heard.Count(), static_cast<int>(std::size(expected))) << "nothing is heard of the water";
    for (int index = 0; index < heard.Count(); ++index) {
        SCOPED_TRACE(index);
        const Ref<BoxCollider> box = heard[index]->GetComponent<BoxCollider>();
        EXPECT_EQ(heard[index]->GetComponent<SurfaceColliderComponent>()->GetSurfaceType(), expected[index].surface);
        EXPECT_FLOAT_EQ(box->Size().x, expected[index].cells * 0.96f);
        EXPECT_NEAR(box->GetBounds().Max().y, 0, 1e-4f) << "level with the ground";
        EXPECT_TRUE(box->IsTrigger());
        // Layer() is a number, while both masks hold one bit for each layer, hence the shift.
        const int layer = 1 << heard[index]->Layer();
        EXPECT_NE(layer & AnimationComponentBase::SURFACE_LAYER_MASK, 0) << "on a layer that footsteps look at";
        EXPECT_EQ(layer & PlayerPhysicalBody::GROUND_MASK, 0) << "but not on one that is walked on";
    }
}

// The pieces that a map strews over its grass, by where they lie.
List<Vector3> Strewn(const Ref<SceneObject>& ground) {
    List<Vector3> positions;
    for (const Ref<Transform>& child : ground->GetTransform()->Children()) {
        // Decoration is recognised by object name, so a new kind of piece used in these tests has
        // to be added here or it will not be counted.
        if (child->GetSceneObject()->Name().starts_with("grass_tuft") ||
            child->GetSceneObject()->Name() == "decal_leaves_1")
            positions.Add(child->Position());
    }
    return positions;
}

TEST_F(SceneGroundMapSceneTest, DecorationIsStrewnOverGrassOnlyAndTheSameForTheSameSeed) {
    // The stone row lies to the north, with two rows of eight grass cells below it.
    constexpr char MEADOW_BY_A_ROAD[] = R"(
SceneGroundMap:
  decoration: [grass_tuft_1, decal_leaves_1]
  decorationSeed: 3
  decorationDensity: 0.5
  map: |
    ########
    ........
    ........
)";
    const List<Vector3> first = Strewn(Spawn(MEADOW_BY_A_ROAD));
    const List<Vector3> second = Strewn(Spawn(MEADOW_BY_A_ROAD));
    // The exact count depends on the seed, so the limits are wide: more than 2 and fewer than 14
    // pieces on sixteen cells of grass. They rule out both an empty meadow and one filled in every
    // cell.
    EXPECT_GT(first.Count(), 2);
    EXPECT_LT(first.Count(), 14);
    // Both maps stand at the same place, so equal lists mean equal positions in equal order, not
    // just the same number of pieces.
    EXPECT_EQ(first, second);
    // The road is the first row, from z = 0 down to -1.2, so a greater z than that would lie on
    // stone.
    EXPECT_FALSE(first.Any([](Vector3 at) { return at.z > -1.2f; })) << "nothing on the stone road";
}

// Beyond the ground that can be walked, the map grows woods and scrub, each in its own cells, every cell when asked.
TEST_F(SceneGroundMapSceneTest, WoodsAndScrubGrowOnlyOnTheirOwnCells) {
    // A '*' is a cell of woods and a ';' one of scrub. With a density of 1 each of the two woods
    // cells must bear a tree.
    const Ref<SceneObject> edge = Spawn(R"(
SceneGroundMap:
  woodsPlants: [tree_fir]
  scrubPlants: [bush_green]
  woodsDensity: 1
  map: |
    **;;..
)");
    List<float> trees;
    List<float> bushes;
    for (const Ref<Transform>& child : edge->GetTransform()->Children()) {
        const Ref<SpriteRenderer> plant = child->GetSceneObject()->GetComponent<SpriteRenderer>();
        // The map has other children besides plants, such as its tiles, and those without a sprite
        // are passed over.
        if (!plant) continue;
        EXPECT_EQ(plant->shadowCasting, ShadowCastingMode::On) << child->GetSceneObject()->Name();
        if (child->GetSceneObject()->Name() == "tree_fir") trees.Add(child->Position().x);
        if (child->GetSceneObject()->Name() == "bush_green") bushes.Add(child->Position().x);
    }
    ASSERT_EQ(trees.Count(), 2);
    ASSERT_EQ(bushes.Count(), 2);
    // The two woods cells end at 2 * 0.96 = 1.92 and the scrub ends at 3.84. A plant may stand
    // anywhere within its cells, so the limits are checked and not exact places.
    EXPECT_FALSE(trees.Any([](float x) { return x > 2 * 0.96f; })) << "trees only in the first two cells";
    EXPECT_FALSE(bushes.Any([](float x) { return x < 2 * 0.96f || x > 4 * 0.96f; })) << "bushes only in the next two";

    const GroundMap map("**;;..\n");
    EXPECT_EQ(map.KindAt(2, 0), GroundKind::Grass) << "grass grows under both";
    // Cover differs here from ground: at the rim the ground repeats its last cell, while the woods
    // in column 0 do not carry on to column -1.
    EXPECT_EQ(map.CoverAt(-1, 0), GroundCover::Open) << "nothing grows beyond the map";
}

}  // namespace
}  // namespace hollowmere
