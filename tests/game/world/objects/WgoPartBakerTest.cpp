/*
 * Bakes parts from shipped prefabs and checks the measurements kept for them: chunk bounds, and
 * dock points and footprints per state. Bake makes a new record, while Complete fills the gaps of
 * an existing one. Entries are stored under a hash of state and rotation, so the tests look them
 * up with the same hash function.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/WgoPartBakedData.h"
#include "game/world/objects/WgoPartBaker.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class WgoPartBakerTest : public SceneTest {
protected:
    static Ref<WgoPartBakedData> BakeShipped(std::string id) {
        return WgoPartBaker::Bake(id, Assets::Load<Template>("Assets/AddressableAssets/WGOs/" + id + ".prefab"));
    }
};

TEST_F(WgoPartBakerTest, EveryShippedPartIsMeasuredForStreaming) {
    for (const char* id : {"tree", "stone", "workbench", "furnace"}) {
        SCOPED_TRACE(id);
        const Ref<WgoPartBakedData> baked = BakeShipped(id);
        // Bake can return null, so the test stops here before the record is used.
        ASSERT_TRUE(baked);
        EXPECT_TRUE(baked->HasChunkBounds());
        EXPECT_GT(baked->ChunkBounds().withoutShadows.Size().y, 0.5f) << "the sprite stands above the ground";
    }
}

TEST_F(WgoPartBakerTest, DockPointsAndTheFootprintAreKeptPerState) {
    const Ref<WgoPartBakedData> workbench = BakeShipped("workbench");
    for (const int rotation : {0, 2}) {
        const int hash = WgoPartData::GetStateHash("", rotation);
        // Find gives a pointer, which tells a missing entry apart from an empty list.
        const auto* points = workbench->VariationDockPointsDict().Find(hash);
        ASSERT_TRUE(points) << rotation;
        ASSERT_EQ(points->Count(), 1);
        EXPECT_EQ((*points)[0]->position, Vector3(0, 0, -0.6f));
        EXPECT_EQ((*points)[0]->direction, Direction::Up);
        // The footprint is given as corner and size: from -0.72 it is 1.44 wide, so it is centred
        // on the origin.
        EXPECT_EQ(workbench->VariationCollisionBoundsRectDict().GetOrDefault(hash), Rect(-0.72f, -0.3f, 1.44f, 0.6f));
    }
}

TEST_F(WgoPartBakerTest, AStoredRecordKeepsItsEntriesAndGetsWhatItLacks) {
    const Ref<WgoPartBakedData> stored = New<WgoPartBakedData>("workbench");
    const int front = WgoPartData::GetStateHash("", 0);
    // This rectangle differs on purpose from the one baking would measure, so an overwritten entry
    // would be noticed. Rotation 2 is left out for Complete to add.
    stored->SetCollisionBoundsRect({-1, -1, 2, 2}, front);

    ASSERT_TRUE(
        WgoPartBaker::Complete(stored, Assets::Load<Template>("Assets/AddressableAssets/WGOs/workbench.prefab")));
    EXPECT_EQ(stored->VariationCollisionBoundsRectDict().GetOrDefault(front), Rect(-1, -1, 2, 2));
    EXPECT_TRUE(stored->VariationCollisionBoundsRectDict().Contains(WgoPartData::GetStateHash("", 2)));
    EXPECT_TRUE(stored->HasChunkBounds());
}

TEST_F(WgoPartBakerTest, ATemplateWithoutAPartGivesNoRecord) {
    // No template and a template without a part both end in a null record.
    EXPECT_FALSE(WgoPartBaker::Bake("rock", nullptr));
    EXPECT_FALSE(WgoPartBaker::Bake("rock", Assets::Load<Template>("kit/label")));
}

}  // namespace
}  // namespace hollowmere
