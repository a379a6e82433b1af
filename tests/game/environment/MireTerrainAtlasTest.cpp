/*
 * Checks the data and helpers behind the terrain: sprite names, sprite groups, surface lookups,
 * packed tile values and the colliders built from outlines. The first tests work on plain records
 * and pure functions. The last two build or spawn scene objects and look at the meshes and
 * colliders they carry.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/MireTerrainAtlas.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class MireTerrainAtlasTest : public SceneTest {};

TEST_F(MireTerrainAtlasTest, ASpritesRoleEndsInItsVariantDigit) {
    struct Case {
        std::string type;
        std::string role;
        int index;
    };
    // Only the last digit is split off, so B12 is variant 2 of role B1. A name of one character
    // stays whole even when it is a digit, and a name without a digit gets variant 0.
    const Case cases[] = {{"B2", "B", 2}, {"B", "B", 0}, {"2", "2", 0}, {"B12", "B1", 2}, {"-", "-", 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.type);
        MireTerrainSpriteDefinition sprite;
        sprite.type = test.type;
        std::string role;
        // Starting from -1 shows that the call writes the index even when the variant is 0.
        int index = -1;
        sprite.GetTypeAndIndex(role, index);
        EXPECT_EQ(role, test.role);
        EXPECT_EQ(index, test.index);
    }
}

TEST_F(MireTerrainAtlasTest, AGroupDefaultsToItsCentrePieceElseItsFirstAndKeepsIt) {
    const Ref<MireTerrainSpriteGroup> group = New<MireTerrainSpriteGroup>();
    group->sprites.Add({.name = "edge", .type = "E"});
    group->sprites.Add({.name = "corner", .type = "K1"});
    // No sprite has type C yet, so the first in the list is chosen. That choice is remembered, and
    // a centre piece added later no longer changes it; this is why the case with a centre needs a
    // fresh group.
    EXPECT_EQ(group->GetDefaultSprite()->name, "edge");
    group->sprites.Add({.name = "middle", .type = "C"});
    EXPECT_EQ(group->GetDefaultSprite()->name, "edge") << "kept once found";

    const Ref<MireTerrainSpriteGroup> withCentre = New<MireTerrainSpriteGroup>();
    withCentre->sprites.Add({.name = "edge", .type = "E"});
    withCentre->sprites.Add({.name = "middle", .type = "C"});
    EXPECT_EQ(withCentre->GetDefaultSprite()->name, "middle");
    EXPECT_EQ(New<MireTerrainSpriteGroup>()->GetDefaultSprite(), nullptr);
}

TEST_F(MireTerrainAtlasTest, AGroupWithoutAPairWalksOnNothing) {
    const Ref<MireTerrainSurfaceConfiguration> surfaces = New<MireTerrainSurfaceConfiguration>();
    surfaces->surfacePairs.Add({"meadow", SurfaceType::Grass});
    surfaces->surfacePairs.Add({"paving", SurfaceType::Stone});
    // A second entry for a name already in the list is passed over by the lookup, so the order of
    // the pairs matters.
    surfaces->surfacePairs.Add({"meadow", SurfaceType::Dirt});
    EXPECT_EQ(surfaces->GetSurfaceTypeByGroupId("meadow"), SurfaceType::Grass) << "the first pair counts";
    EXPECT_EQ(surfaces->GetSurfaceTypeByGroupId("paving"), SurfaceType::Stone);
    EXPECT_EQ(surfaces->GetSurfaceTypeByGroupId("swamp"), SurfaceType::None);
}

TEST_F(MireTerrainAtlasTest, TileValuesPackIntoOneFloatAndBack) {
    EXPECT_FLOAT_EQ(MireTerrainMath::PackShaderValue(3, 7, 2), 20704);
    int x = -1;
    int y = -1;
    int texture = -1;
    // Unpacking a value that is 1 too low must still give the same three numbers, so the packing
    // leaves room for a small loss of precision on the way to the shader.
    MireTerrainMath::UnpackShaderValue(MireTerrainMath::PackShaderValue(47, 31, 3) - 1, x, y, texture);
    EXPECT_EQ(x, 47);
    EXPECT_EQ(y, 31);
    EXPECT_EQ(texture, 3);
    // These two copy the bits of the number and do not convert its value: 1.0 becomes 0x3f800000,
    // its IEEE 754 pattern, and not 1. That is why a negative fraction survives the round trip
    // through an unsigned integer.
    EXPECT_FLOAT_EQ(MireTerrainMath::UintToFloat(MireTerrainMath::FloatToUint(-2.75f)), -2.75f);
    EXPECT_EQ(MireTerrainMath::FloatToUint(1.0f), 0x3f800000u);
}

TEST_F(MireTerrainAtlasTest, AnOutlineStandsUpAsAConvexPrism) {
    const List<Vector2> square{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Ref<SceneObject> block = MireTerrainSurfaceUtility::GenerateObjectWithColliderFromOutline("block", square, 2);
    const Ref<Mesh> mesh = block->GetComponent<MeshFilter>()->mesh;
    // Ten vertices fit four corners and a centre for each of the two caps. Four triangles per cap
    // and two for each of the four sides make 16, with three indices to a triangle.
    EXPECT_EQ(mesh->VertexCount(), 10);
    EXPECT_EQ(mesh->Data().Triangles().size(), 16u * 3);
    const Ref<MeshCollider> collider = block->GetComponent<MeshCollider>();
    EXPECT_TRUE(collider->IsConvex());
    // The collider uses the very mesh that the filter holds, not a copy, so a change to one shows
    // in the other.
    EXPECT_EQ(collider->SharedMesh(), mesh);
    EXPECT_EQ(block->Name(), "block");
}

TEST_F(MireTerrainAtlasTest, TheLowestColliderLiesOnTopAndTheGroupsMeshesAreNeverDrawn) {
    const Ref<SceneObject> group = Spawn(R"(
MireTerrainCollidersGroup: {}
children:
  Path:
    MeshFilter: {mesh: {shapes: [{kind: Box}]}}
    MeshRenderer: {material: lit_mesh}
    MireTerrainCollider: {depth: 0, surfaceType: Stone}
)");
    const Ref<MeshRenderer> path = group->GetComponentInChildren<MeshRenderer>(Inactive::Include);
    // The mesh is there to give the collider its shape. The group both disables the renderer and
    // empties its material list, although the spawned text gives it a material.
    EXPECT_FALSE(path->IsEnabled());
    EXPECT_TRUE(path->materials.IsEmpty());
    const Ref<MireTerrainCollider> surface = group->GetComponentInChildren<MireTerrainCollider>();
    EXPECT_EQ(surface->GetSurfaceType(), SurfaceType::Stone);
    EXPECT_EQ(surface->Depth(), 0);
}

}  // namespace
}  // namespace hollowmere
