/*
 * Checks the areas that count as indoors, from the colliders they are authored with to the plain
 * data baked from them. ToData turns each box collider into an upright centre and size, and
 * ContainsXZ then tests a point against those boxes on the ground plane alone. An area without
 * boxes contains nothing and measures zero.
 */
#include "engine/physics/Collider.h"
#include "game/environment/IndoorArea.h"
#include "game/environment/IndoorAreaData.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class IndoorAreaTest : public SceneTest {};

TEST_F(IndoorAreaTest, APointIsInsideUpToTheEdgesWhateverItsHeight) {
    IndoorAreaData area;
    area.bounds.Add({Vector3(0, 0, 0), Vector3(4, 3, 2)});
    area.bounds.Add({Vector3(3, 0, 0), Vector3(2, 3, 2)});
    // The first box is 4 wide and 2 deep about the origin, so x 2 and z 1 are its exact corner.
    // Edges count as inside, and the height of 40 plays no part.
    EXPECT_TRUE(area.ContainsXZ({2, 40, 1})) << "the corner";
    EXPECT_TRUE(area.ContainsXZ({4, 0, -1})) << "the second box's edge";
    EXPECT_FALSE(area.ContainsXZ({4.01f, 0, 0}));
    EXPECT_FALSE(area.ContainsXZ({0, 0, 1.01f}));
    EXPECT_FLOAT_EQ(area.GetXZArea(), 12) << "the overlap counts twice";
    EXPECT_FALSE(IndoorAreaData().ContainsXZ({}));
    EXPECT_EQ(IndoorAreaData().GetXZArea(), 0);
}

TEST_F(IndoorAreaTest, BakingTakesTheBoxesInOrderAndTheObjectsNameWithoutAnId) {
    const Ref<SceneObject> scene = Spawn(R"(
children:
  Cellar:
    IndoorArea: {colliders: [A, B]}
    children:
      A: {position: [2, 0, 0], BoxCollider: {size: [2, 2, 2]}}
      B: {position: [-1, 0, 5], BoxCollider: {size: [4, 2, 2]}}
)");
    const Ref<IndoorArea> area = At<IndoorArea>(scene, "Cellar");
    // The colliders list still names B after this, so baking has to skip an entry whose object is
    // gone.
    Destroy(At(scene, "Cellar/B"));
    StepFrames();

    const Ref<IndoorAreaData> data = area->ToData();
    EXPECT_EQ(data->id, "Cellar");
    ASSERT_EQ(data->bounds.Count(), 1) << "a missing box is left out";
    EXPECT_EQ(data->bounds[0].center, Vector3(2, 0, 0));
    EXPECT_EQ(data->bounds[0].size, Vector3(2, 2, 2));
    // Box A reaches from x 1 to 3 and from z -1 to 1, so this is its corner again, asked of the
    // component and not of the baked data.
    EXPECT_TRUE(area->ContainsXZ({3, 9, 1}));

    area->id = "cellar_east";
    EXPECT_EQ(area->ToData()->id, "cellar_east");
}

TEST_F(IndoorAreaTest, ATurnedBoxIsKeptAsTheUprightBoxAroundIt) {
    const Ref<SceneObject> box = Spawn("{rotation: [0, 90, 0], BoxCollider: {size: [4, 2, 2]}}");
    // A quarter turn about the upright axis swaps width and depth, so 4 by 2 becomes 2 by 4. The
    // tolerance takes up the rounding of the rotation.
    const IndoorAreaBoundData bound(*box->GetComponent<BoxCollider>());
    EXPECT_NEAR(bound.size.x, 2, 1e-4f);
    EXPECT_NEAR(bound.size.z, 4, 1e-4f);
}

TEST_F(IndoorAreaTest, TheCollectionSwitchesItsAuthoringBoxesOff) {
    const Ref<SceneObject> collection = Spawn("IndoorAreasCollection: {}");
    // The object goes inactive during the spawn itself; no frame is stepped here.
    EXPECT_FALSE(collection->IsActiveSelf());
}

}  // namespace
}  // namespace hollowmere
