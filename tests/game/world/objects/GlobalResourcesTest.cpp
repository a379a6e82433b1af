/*
 * Checks how a fixed set of transparent materials is shared among fading meshes. Meshes that hold
 * a slot are kept sorted by depth without gaps, so each arrival, release or destruction can move
 * the others to a different slot. A mesh therefore has to ask again to get the material that fits
 * its current slot. The tests place meshes at chosen depths, request materials and compare the
 * slot numbers.
 */
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/objects/FXSettings.h"
#include "game/world/objects/GlobalResources.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "support/SceneTest.h"
#include "support/game/StandIn.h"

namespace hollowmere {
namespace {

class GlobalResourcesTest : public SceneTest {
protected:
    void SetUp() override {
        resources = New<GlobalResources>();
        resources->matObject3D = New<Material>("lit_mesh");
        resources->matObject3DLUT = New<Material>("lit_mesh");
        resources->shadowMaterial = New<Material>("lit_mesh");
        for (int slot = 0; slot < GlobalResources::TRANSPARENT_MATERIALS_COUNT; ++slot)
            resources->matsObject3DTransparent[slot] = New<Material>("lit_mesh");
        resources->fxSettings = New<FXSettings>();
        standIn.emplace(resources);
    }

    // The z position is the depth that the slots are sorted by. CustomInit is called by hand once
    // both components are on the object.
    static Ref<Object3DMesh> TrunkAt(float z) {
        const Ref<SceneObject> object = New<SceneObject>("tree_oak");
        object->GetTransform()->SetPosition({0, 0, z});
        object->AddComponent<SpriteRenderer>();
        const Ref<Object3DMesh> mesh = object->AddComponent<Object3DMesh>();
        mesh->CustomInit();
        return mesh;
    }

    // Drops the material and returns whether the mesh has a slot, for tests that care about slots
    // alone.
    bool Request(const Ref<Object3DMesh>& mesh, float zOffset = 0) {
        Ref<Material> material;
        return resources->GetTransparentMaterialFor(mesh, resources->TransparentMaterial(), material, zOffset);
    }

    Ref<GlobalResources> resources;
    std::optional<StandIn<GlobalResources>> standIn;
};

TEST_F(GlobalResourcesTest, TrunksTakeTheirSlotsByDepth) {
    const Ref<Object3DMesh> middle = TrunkAt(5);
    const Ref<Object3DMesh> nearest = TrunkAt(2);
    const Ref<Object3DMesh> farthest = TrunkAt(8);
    // Asked for in the order 5, 2, 8, the slots still come out by depth: 2 gets slot 0, 5 gets
    // slot 1 and 8 gets slot 2.
    for (const Ref<Object3DMesh>& mesh : {middle, nearest, farthest}) EXPECT_TRUE(Request(mesh));

    EXPECT_EQ(resources->SlotOf(nearest), 0);
    EXPECT_EQ(resources->SlotOf(middle), 1);
    EXPECT_EQ(resources->SlotOf(farthest), 2);
    EXPECT_EQ(resources->LastOccupiedIdx(), 2);
}

TEST_F(GlobalResourcesTest, ANewcomerKeepsTheDefaultUntilItAsksAgain) {
    const Ref<Object3DMesh> trunk = TrunkAt(3);
    Ref<Material> material;
    // The first request succeeds and takes a slot, but hands back the default that was passed in.
    // The slot's own material comes with the second request, so the return value alone doesn't
    // tell which material a mesh got.
    EXPECT_TRUE(resources->GetTransparentMaterialFor(trunk, resources->TransparentMaterial(), material, 0));
    EXPECT_EQ(material, resources->TransparentMaterial());
    EXPECT_TRUE(resources->GetTransparentMaterialFor(trunk, resources->TransparentMaterial(), material, 0));
    EXPECT_EQ(material, resources->matsObject3DTransparent[0]);
}

TEST_F(GlobalResourcesTest, LeavesAtTheDepthOfTheirTrunkGoFirst) {
    const Ref<Object3DMesh> trunk = TrunkAt(4);
    const Ref<Object3DMesh> leaves = TrunkAt(4);
    Request(trunk);
    // The offset turns depth 4 into 3.99, which puts the leaves ahead of the trunk.
    Request(leaves, -0.01f);
    EXPECT_EQ(resources->SlotOf(leaves), 0);
    EXPECT_EQ(resources->SlotOf(trunk), 1);

    const Ref<Object3DMesh> twin = TrunkAt(4);
    // At the same depth the newcomer goes in front, so the trunk moves from slot 1 to slot 2 while
    // the leaves keep slot 0.
    Request(twin);
    EXPECT_EQ(resources->SlotOf(twin), 1) << "an equal depth takes the lower slot";
    EXPECT_EQ(resources->SlotOf(trunk), 2);
}

TEST_F(GlobalResourcesTest, ReleasingAndDestroyingCloseTheGaps) {
    const Ref<Object3DMesh> first = TrunkAt(1);
    const Ref<Object3DMesh> second = TrunkAt(2);
    const Ref<Object3DMesh> third = TrunkAt(3);
    for (const Ref<Object3DMesh>& mesh : {first, second, third}) Request(mesh);

    resources->ReleaseTransparentMaterialFor(second);
    // A mesh without a slot reports -1, and the third mesh moves up from slot 2 to slot 1.
    EXPECT_EQ(resources->SlotOf(second), -1);
    EXPECT_EQ(resources->SlotOf(third), 1);
    EXPECT_EQ(resources->LastOccupiedIdx(), 1);
    resources->ReleaseTransparentMaterialFor(second);  // a second release changes nothing
    EXPECT_EQ(resources->LastOccupiedIdx(), 1);

    DestroyNow(first->GetSceneObject());
    // Destroying the object doesn't move the slots by itself in this test; the purge is called to
    // drop the dead entry and close the gap.
    resources->PurgeStaleTransparentMaterialAllocations();
    EXPECT_EQ(resources->SlotOf(third), 0);
    EXPECT_EQ(resources->LastOccupiedIdx(), 0);
}

TEST_F(GlobalResourcesTest, TheTenthFadingMeshIsRefusedUntilASlotFrees) {
    List<Ref<Object3DMesh>> trunks;
    for (int i = 0; i < GlobalResources::TRANSPARENT_MATERIALS_COUNT; ++i) {
        trunks.Add(TrunkAt(static_cast<float>(i)));
        EXPECT_TRUE(Request(trunks.Last()));
    }
    // Depth -1 would sort before all the others, but a full set refuses it anyway and hands back
    // the default it was given.
    const Ref<Object3DMesh> tenth = TrunkAt(-1);
    Ref<Material> material;
    EXPECT_FALSE(resources->GetTransparentMaterialFor(tenth, resources->TransparentMaterialPlus1(), material, 0));
    EXPECT_EQ(material, resources->TransparentMaterialPlus1());

    // The list still holds a reference to this mesh, so its slot counts as stale because the
    // object was destroyed, not because nothing refers to it. The next request purges by itself,
    // and depth -1 then takes slot 0.
    DestroyNow(trunks[4]->GetSceneObject());
    EXPECT_TRUE(Request(tenth)) << "the stale slot was purged";
    EXPECT_EQ(resources->SlotOf(tenth), 0);
}

TEST_F(GlobalResourcesTest, ATallTreeFallsLonger) {
    // Uses the default settings, where an input of 3 lasts 3 and an input of 1 lasts 1.
    const FXSettings settings;
    EXPECT_FLOAT_EQ(settings.GetTreeDestroyAnimLen(3), 3);
    EXPECT_FLOAT_EQ(settings.GetTreeDestroyAnimLen(1), 1);
}

}  // namespace
}  // namespace hollowmere
