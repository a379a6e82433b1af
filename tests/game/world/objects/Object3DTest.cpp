/*
 * Checks how a model's mesh picks its material, fills its property block and plays its tree
 * animations, and how trees in front of the player fade. Meshes are built in code under art-like
 * names, because the name decides what a mesh is. The fixture stands in for the global resources,
 * and results are read back from the renderer rather than from a picture. Time moves in the step
 * calls, where Animate drives the tweens. The occluder tests add physics and share one occluder
 * object, whose calls must run from BeginFrame through the capsules to EndFrame.
 */
#include <optional>

#include "engine/animation/Tweens.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/world/objects/FXSettings.h"
#include "game/world/objects/GlobalResources.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Object3DSubMesh.h"
#include "game/world/objects/Object3DTransparencyOccluder.h"
#include "support/SceneTest.h"
#include "support/game/StandIn.h"

namespace hollowmere {
namespace {

using Flags = Object3DSubMesh::MeshNameFlags;

// One pixel is enough, since the tests look at a texture's name and at whether it is set.
Ref<Texture> NamedTexture(std::string name) {
    const Ref<Texture> texture = New<Texture>(1, 1);
    texture->SetName(std::move(name));
    return texture;
}

class Object3DTest : public SceneTest {
protected:
    void SetUp() override {
        resources = New<GlobalResources>();
        // The three materials are made from the same argument, so a test tells them apart as
        // objects and not by name.
        resources->matObject3D = New<Material>("lit_mesh");
        resources->matObject3DLUT = New<Material>("lit_mesh");
        resources->shadowMaterial = New<Material>("lit_mesh");
        resources->fxSettings = New<FXSettings>();
        standIn.emplace(resources);
    }

    // The phases are moved by tweens, so stepping time without this would leave them at their
    // starting values.
    void Animate() override { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

    // A model whose one mesh is named like an art file.
    Ref<Object3DMesh> MeshNamed(std::string name) {
        const Ref<SceneObject> model = New<SceneObject>("Model");
        const Ref<SceneObject> meshObject = New<SceneObject>(std::move(name), model->GetTransform());
        meshObject->AddComponent<SpriteRenderer>();
        const Ref<Object3DMesh> mesh = meshObject->AddComponent<Object3DMesh>();
        model->AddComponent<Object3D>()->object3DMeshes.Add(mesh);
        mesh->CustomInit();
        return mesh;
    }

    // Reads what the mesh last wrote for its first slot, which is what the shader would be given.
    static float Written(const Ref<Object3DMesh>& mesh, std::string_view property) {
        return mesh->ObjRenderer()->PropertyBlock(0).GetFloat(property);
    }

    static Ref<Material> MaterialOf(const Ref<Object3DMesh>& mesh) { return mesh->ObjRenderer()->materials.First(); }

    Ref<GlobalResources> resources;
    std::optional<StandIn<GlobalResources>> standIn;
};

TEST_F(Object3DTest, MeshNamesChooseWhatAMeshIs) {
    struct Case {
        const char* name;
        // A pointer to a member lets each row name the flag it expects.
        bool Flags::* flag;
    };
    const List<Case> cases = {
        {"pond-ws", &Flags::isWaterSurfaceMesh},
        {"pond_ws", &Flags::isWaterSurfaceMesh},
        {"hut_sh", &Flags::isShadowMesh},
        {"hut-sh2", &Flags::isShadowMesh},
        {"carrot_plant_stage_2", &Flags::isGardenPlant},
        {"cellar-blackout", &Flags::isBlackoutMesh},
        {"banner-wind", &Flags::isWindClothMesh},
        {"tree_oak", &Flags::isTreeMesh},
        {"tree_oak_fm2", &Flags::isTreeLeavesMesh},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Flags flags = Flags::FromName(each.name);
        // Only the row's own flag is read, so a name that sets a second flag passes too. That is
        // why the leaves name is checked again below for the tree flag.
        EXPECT_TRUE(flags.*each.flag);
        EXPECT_TRUE(flags.isCached);
    }
    EXPECT_TRUE(Flags::FromName("tree_oak_fm2").isTreeMesh) << "leaves are a tree too";
    EXPECT_FALSE(Flags::FromName("Tree_oak").isTreeMesh) << "names are case-sensitive";
    // The shadow mark counts at the end of the name, where a digit may follow as in "hut-sh2".
    // Here "_door" comes after it.
    EXPECT_FALSE(Flags::FromName("hut_sh_door").isShadowMesh);
}

TEST_F(Object3DTest, AColourTableWinsOverEveryNameAndAnAlmostZeroFadeIsNone) {
    const Ref<Object3DMesh> shadow = MeshNamed("hut_sh");
    EXPECT_EQ(MaterialOf(shadow), resources->shadowMaterial);
    // The name still says shadow, but the colour table is asked first, so the material changes.
    shadow->SetLutTexture(NamedTexture("lut_autumn"));
    EXPECT_EQ(MaterialOf(shadow), resources->matObject3DLUT);

    const Ref<Object3DMesh> tree = MeshNamed("tree_oak");
    // The tiny value reaches the block as given, while the material stays the plain one. The two
    // decisions are therefore separate.
    tree->SetTransparency(0.000005f);
    EXPECT_EQ(MaterialOf(tree), resources->matObject3D);
    EXPECT_EQ(Written(tree, "_TransparencyOcclusionValue"), 0.000005f);

    tree->GetSubMesh(0)->ignoreTransparencySet = true;
    // With the ignore flag set, 0.7 is written as 0, which also replaces the small value left by
    // the previous call.
    tree->SetTransparency(0.7f);
    EXPECT_EQ(Written(tree, "_TransparencyOcclusionValue"), 0);
}

TEST_F(Object3DTest, TheBlockIsRebuiltWholeSoATakenTextureIsGone) {
    const Ref<Object3DMesh> mesh = MeshNamed("well");
    const Ref<Object3DSubMesh> slot = mesh->GetSubMesh(0);
    slot->SetNormalMap(NamedTexture("well_n"));
    EXPECT_EQ(Written(mesh, "_UseNormalMap"), 1);
    // Taking the map away must both switch the flag to 0 and remove the texture entry. A block
    // that was merely added to would still hold "well_n".
    slot->SetNormalMap(nullptr);
    EXPECT_EQ(Written(mesh, "_UseNormalMap"), 0);
    EXPECT_EQ(mesh->ObjRenderer()->PropertyBlock(0).Find("_NormalMap"), nullptr);

    // The mesh has one slot, so -1 and 1 are the nearest indexes outside it, and both give null
    // instead of failing.
    EXPECT_EQ(mesh->GetSubMesh(-1), nullptr);
    EXPECT_EQ(mesh->GetSubMesh(1), nullptr);
}

TEST_F(Object3DTest, ALeavesTextureGoesOnlyWithTheCrownOfItsNumber) {
    const Ref<Object3DSubMesh> slot = MeshNamed("tree_oak")->GetSubMesh(0);
    slot->SetTexture(NamedTexture("oak_fs3"));
    EXPECT_EQ(slot->Type(), Object3DSubMesh::MeshType::TreeCrown);
    // The crown "oak_fs3" has number 3. The leaves "oak_fm2" are refused and the second texture
    // stays empty, while "oak_fm3" below is taken.
    slot->TrySetTexture2(NamedTexture("oak_fm2"));
    EXPECT_EQ(slot->Texture2(), nullptr);
    slot->TrySetTexture2(NamedTexture("oak_fm3"));
    EXPECT_EQ(slot->Texture2()->Name(), "oak_fm3");
    // A name without a leaves number has nothing to match, so it is accepted and replaces
    // "oak_fm3".
    slot->TrySetTexture2(NamedTexture("bark"));
    EXPECT_EQ(slot->Texture2()->Name(), "bark");
}

TEST_F(Object3DTest, AChopShakesAndSettlesButWaitsForAFallToEnd) {
    const Ref<Object3DMesh> tree = MeshNamed("tree_oak");
    int actions = 0;
    // The chop's action runs within the call, before any time is stepped, unlike the fall's action
    // further down.
    tree->PlayAnimationChop({Unowned, [&] { ++actions; }});
    EXPECT_EQ(actions, 1);
    StepSeconds(0.5f);
    EXPECT_GT(Written(tree, "_TreeChopPhase"), 0.3f);
    EXPECT_EQ(Written(tree, "_TreeDestruction"), 1);
    // By now 1.1 seconds have passed since the chop, enough for the shake to end and clear the
    // flag by itself.
    StepSeconds(0.6f);
    EXPECT_FALSE(tree->isTreeDestructing);

    tree->treeHeight = 1;  // falls in a second
    tree->PlayAnimationDestruction({Unowned, [&] { ++actions; }});
    // Adding 10 instead of 1 makes a wrongly accepted chop show up in the total: 12 after the
    // fall's action instead of 2.
    tree->PlayAnimationChop({Unowned, [&] { actions += 10; }});
    EXPECT_EQ(actions, 1) << "no chop while falling";
    // The fall lasts one second, yet its action has already come at 0.9. The next step goes on to
    // 1.4 to show that it does not come twice and that the tree stays down.
    StepSeconds(0.9f);
    EXPECT_EQ(actions, 2) << "the fall's action, once";
    StepSeconds(0.5f);
    EXPECT_TRUE(tree->isTreeDestructing) << "a felled tree stays down";
    EXPECT_EQ(tree->treeDestructionPhase, 1);

    // A chop after the fall has ended is accepted. It stands the tree up at once by setting the
    // fall's phase to 0, and then shakes it as usual.
    tree->PlayAnimationChop();
    EXPECT_EQ(tree->treeDestructionPhase, 0);
    StepSeconds(1.1f);
    EXPECT_FALSE(tree->isTreeDestructing);
}

TEST_F(Object3DTest, PausingTheGameHoldsAFallAndAPooledTreeStopsFalling) {
    const Ref<Object3DMesh> falling = MeshNamed("tree_oak");
    const Ref<Object3DMesh> shaking = MeshNamed("tree_birch");
    int actions = 0;
    falling->PlayAnimationDestruction({Unowned, [&] { ++actions; }});
    shaking->PlayAnimationChop();
    // The pause is set on the class and not on one mesh, so it must be lifted again. It holds
    // falls but not shakes, which is why a second tree is being chopped.
    Object3DMesh::SetDestructionTweenPauseState(true);
    StepSeconds(0.5f);
    EXPECT_EQ(falling->treeDestructionPhase, 0);
    EXPECT_GT(shaking->treeChoppingPhase, 0);
    Object3DMesh::SetDestructionTweenPauseState(false);
    StepSeconds(0.2f);
    EXPECT_GT(falling->treeDestructionPhase, 0);

    // The reset must stop the running tween as well as clear the fields. Otherwise the second
    // stepped next would move the phase again and call the action.
    falling->ResetAnimValues();
    StepSeconds(1);
    EXPECT_EQ(falling->treeDestructionPhase, 0);
    EXPECT_FALSE(falling->isTreeDestructing);
    EXPECT_EQ(actions, 0) << "the old tree's drops never come";
}

class OccluderTest : public Object3DTest {
protected:
    // The occluder looks for colliders, so these tests need real physics steps.
    void SimulatePhysics() override { Physics::Step(Time::FixedDeltaTime()); }

    // The box is 3 high with its centre at 1.5, so its foot lies at the given position. Frames are
    // stepped after the move and before the model is handed out.
    Ref<Object3D> TreeAt(Vector3 position) {
        const Ref<SceneObject> tree = Spawn(R"(
layer: 15
BoxCollider: {size: [1, 3, 1], center: [0, 1.5, 0]}
)");
        tree->GetTransform()->SetPosition(position);
        const Ref<Object3D> model = tree->AddComponent<Object3D>();
        StepFrames();
        return model;
    }

    void Frame(Vector3 player) {
        Object3DTransparencyOccluder& occluder = Object3DTransparencyOccluder::Shared();
        occluder.BeginFrame();
        // The same capsule is added twice, so each of these tests also covers a tree hit twice
        // within one frame.
        occluder.AddOccludersFromCapsule(player, player + Vector3{0, 1.4f, 0}, 0.24f, 10);
        occluder.AddOccludersFromCapsule(player, player + Vector3{0, 1.4f, 0}, 0.24f, 10);
        occluder.EndFrame();
        StepFrames(1, 0.05f);
    }
};

TEST_F(OccluderTest, ATreeBetweenCameraAndPlayerFadesAndComesBack) {
    const Ref<Object3D> front = TreeAt({0, 0, -2});
    const Ref<Object3D> behind = TreeAt({0, 0, 3});
    // Six frames of 0.05 seconds give the fade 0.3 seconds. The tree at z -2 is in the camera's
    // way and the one at z 3 is not.
    for (int i = 0; i < 6; ++i) Frame({0, 0, 0});
    EXPECT_GT(front->TransparencyValue(), 0.95f);
    EXPECT_EQ(behind->TransparencyValue(), 0);

    // One frame with the player aside starts the way back but does not finish it, so the next
    // frame catches the fade half way.
    Frame({5, 0, 0});
    const float leaving = front->TransparencyValue();
    EXPECT_LT(leaving, 1);
    Frame({0, 0, 0});
    EXPECT_GT(front->TransparencyValue(), leaving) << "it turns round without starting again";
    for (int i = 0; i < 10; ++i) Frame({5, 0, 0});
    EXPECT_EQ(front->TransparencyValue(), 0);

    Frame({0, 0, 0});
    EXPECT_GT(front->TransparencyValue(), 0);
    // Clear puts the value back at once, with no frame in between, whereas the fade above took
    // several.
    Object3DTransparencyOccluder::Shared().Clear();
    EXPECT_EQ(front->TransparencyValue(), 0);
    // The last frame runs over the place of the destroyed tree and has no expectation after it: it
    // only has to get through.
    Destroy(front->GetSceneObject());
    StepFrames();
    Frame({0, 0, 0});
}

}  // namespace
}  // namespace hollowmere
