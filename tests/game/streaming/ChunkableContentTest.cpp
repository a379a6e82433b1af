/*
 * Checks the content that is streamed by chunks: how large its bounds are, how it appears and
 * vanishes, and how authoring aids are removed from it. Scenes are spawned from YAML text, and the
 * tests call the components directly, except where baked decoration runs through the chunk
 * manager. Three kinds of content follow the same show and hide call in different ways: one
 * switches its object on and off, one loads a referenced template as a child, and one borrows a
 * view from a pool.
 */
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/RandomCoordinate.h"
#include "game/navigation/movement/MovementPathDebugManager.h"
#include "game/streaming/chunks/BakedChunkableObjectComponent.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/BakingContextRuntimeRegistration.h"
#include "game/streaming/chunks/ChunkSizeCalculator.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"
#include "game/streaming/chunks/ChunkableObjectComponentStatic3DObjectAssetReference.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/streaming/chunks/IBakingContext.h"
#include "game/streaming/pools/BakedChunkableObjectPool.h"
#include "support/game/ChunkTest.h"

namespace hollowmere {

// An authoring aid of some tool, derived from one the game knows to strip.
class PathDebugOverlay : public MovementPathDebugManager {
    REFLECTED(PathDebugOverlay);
};

REFLECT(PathDebugOverlay, MovementPathDebugManager) {}

namespace {

// A box 1 wide, 2 high and 1 deep standing on the object's position.
constexpr std::string_view PILLAR = R"(
MeshFilter: {mesh: {shapes: [{kind: Box, size: [1, 2, 1], center: [0, 1, 0]}]}}
MeshRenderer: {shadowCasting: On}
)";

using ChunkSizeCalculatorTest = engine::SceneTest;

TEST_F(ChunkSizeCalculatorTest, AShadowCasterReachesFourTimesItsHeightOverTheGround) {
    const Ref<SceneObject> pillar = Spawn(PILLAR);
    const ChunkBoundsPair pair = ChunkSizeCalculator::CalculateChunkBounds(pillar);
    EXPECT_EQ(pair.withoutShadows.Size(), (Vector3{1, 2, 1}));
    // The shadow reach replaces the footprint rather than adding to it: four times the height of 2
    // gives 8 in x and z, not 9. The height itself stays.
    EXPECT_EQ(pair.withShadows.Size(), (Vector3{8, 2, 8}));
    EXPECT_EQ(pair.withShadows.center, pair.withoutShadows.center);

    // Of the two modes tried here, only On widens the bounds.
    pillar->GetComponent<MeshRenderer>()->shadowCasting = ShadowCastingMode::TwoSided;
    const ChunkBoundsPair unshadowed = ChunkSizeCalculator::CalculateChunkBounds(pillar);
    EXPECT_EQ(unshadowed.withShadows, unshadowed.withoutShadows);
}

TEST_F(ChunkSizeCalculatorTest, LightsCountEvenWhenOffAndExcludedRootsAreLeftOut) {
    const Ref<SceneObject> lamp = Spawn(R"(
position: [3, 0, 0]
children:
  Glow: {scale: [1, 3, 2], Light: {range: 5, enabled: false}}
  Hidden:
    children:
      Pillar: )" + std::string(PILLAR) + R"(
)");
    const ChunkBoundsPair pair = ChunkSizeCalculator::CalculateChunkBounds(lamp, {At(lamp, "Hidden")});
    // The largest scale, 3, multiplies the range of 5 to a reach of 15, which makes a cube of 30
    // although the light is switched off.
    EXPECT_EQ(pair.withoutShadows.Size(), (Vector3{30, 30, 30}));
    EXPECT_EQ(pair.withoutShadows.center, (Vector3{3, 0, 0}));

    const Ref<SceneObject> empty = Spawn("position: [1, 2, 3]");
    // With nothing to measure, the result is a box without size at the object's position, not one
    // at the origin.
    EXPECT_EQ(ChunkSizeCalculator::CalculateChunkBounds(empty).withShadows, (Bounds{{1, 2, 3}, Vector3::ZERO}));
}

TEST_F(ChunkSizeCalculatorTest, ADisabledRendererAndAContributorWithoutSizeAddNothing) {
    const Ref<SceneObject> object = Spawn(R"(
children:
  Off: {MeshFilter: {mesh: {shapes: [{kind: Box, size: [9, 9, 9]}]}}, MeshRenderer: {enabled: false}}
  Flat: {ChunkBoundsContributor: {bounds: {center: [0, 0, 0], extents: [0, 0, 0]}}}
  Wide: {position: [5, 0, 0], ChunkBoundsContributor: {bounds: {center: [0, 1, 0], extents: [2, 1, 1]}}}
)");
    const ChunkBoundsPair pair = ChunkSizeCalculator::CalculateChunkBounds(object);
    // The remaining contributor covers x 3 to 7. Had the object's own position at 0 been taken in,
    // the box would be 7 wide and centred at 3.5.
    EXPECT_EQ(pair.withoutShadows, (Bounds{{5, 1, 0}, {4, 2, 2}}))
        << "the object's own place, away from it, is left out";
}

using ChunkableComponentTest = ChunkTest;

TEST_F(ChunkableComponentTest, ADecorationIsSwitchedOffFarAwayAndByAFight) {
    const Ref<SceneObject> bush = Spawn(std::string(PILLAR) + "ChunkableObjectComponent: {}\n");
    const Ref<ChunkableObjectComponent> chunkable = bush->GetComponent<ChunkableObjectComponent>();
    chunkable->CalculateChunkBounds();
    // The bounds are calculated before the move, yet the first box asked for stands at the new
    // place. From then on the box is kept, so a move to 50 no longer changes it.
    bush->GetTransform()->SetPosition({5, 0, 0});
    const BurstableBounds box = chunkable->GetChunkableData();
    EXPECT_EQ(box.center, (Vector3{5, 1, 0}));
    bush->GetTransform()->SetPosition({50, 0, 0});
    EXPECT_EQ(chunkable->GetChunkableData(), box);

    chunkable->SetCustomVisibilityDisabled(true);
    EXPECT_FALSE(bush->IsActiveSelf());
    // Two conditions must both hold: the chunk is in view and the object is not disabled. Being
    // told to show while disabled is remembered, so lifting the block brings the bush back without
    // another call.
    chunkable->UpdateChunkVisibility(true);
    EXPECT_FALSE(bush->IsActiveSelf());
    chunkable->SetCustomVisibilityDisabled(false);
    EXPECT_TRUE(bush->IsActiveSelf());
    chunkable->UpdateChunkVisibility(false);
    EXPECT_FALSE(bush->IsActiveSelf());
}

TEST_F(ChunkableComponentTest, AnInactiveDecorationStartsHidden) {
    const Ref<SceneObject> bush = Spawn("{active: false, ChunkableObjectComponent: {}}");
    const Ref<ChunkableObjectComponent> chunkable = bush->GetComponent<ChunkableObjectComponent>();
    // Asking for the data comes first; after it the inactive object must count as hidden, so that
    // streaming does not take it for one that is already shown.
    chunkable->GetChunkableData();
    EXPECT_FALSE(chunkable->ShouldBeActive());
}

TEST_F(ChunkableComponentTest, ReferencedContentIsMadeWhileShownAndALateLoadIsGivenBack) {
    WriteContent("catalog.yaml", "search: [templates]");
    WriteContent("templates/statue.yaml", std::string(PILLAR) + "Object3D: {}\n");
    const Ref<SceneObject> plinth =
        Spawn("ChunkableObjectComponentStatic3DObjectAssetReference: {assetReference: statue}");
    const auto chunkable = plinth->GetComponent<ChunkableObjectComponentStatic3DObjectAssetReference>();
    // No frame passes between these four calls, so loading is still under way. Showing twice must
    // not load twice, and the load from before the hide must not leave a second child beside the
    // wanted one.
    chunkable->UpdateChunkVisibility(true);
    chunkable->UpdateChunkVisibility(true);
    chunkable->UpdateChunkVisibility(false);
    chunkable->UpdateChunkVisibility(true);
    EXPECT_TRUE(plinth->IsActiveSelf());
    StepFrames(3);
    EXPECT_EQ(plinth->GetTransform()->ChildCount(), 1);
    EXPECT_TRUE(chunkable->LoadedObject3D());

    // Hiding drops the loaded child but not the plinth, and a frame has to pass before the child
    // is gone.
    chunkable->UpdateChunkVisibility(false);
    StepFrames();
    EXPECT_EQ(plinth->GetTransform()->ChildCount(), 0);
    EXPECT_FALSE(chunkable->IsLoadedOrLoading());
}

// Two baked bushes of a fighting stage, and a gap in its list.
struct BakedStage : Object, IBakingContext {
    List<Ref<BakedChunkableObjectComponentData>> records;
    List<Ref<BakedChunkableObjectComponentData>> GetBakedData() const override { return records; }
};

class BakedDecorationTest : public ChunkTest {
protected:
    void SetUp() override {
        ChunkTest::SetUp();
        WriteContent("catalog.yaml", "search: [templates]");
        WriteContent("templates/bush.yaml", "BakedChunkableObjectComponentWithHorizontalSpr: {}");
        stage = New<BakedStage>();
        // The first bush stands inside the view, which ends at x 8, and the second far outside, so
        // one pass treats them differently.
        for (float x : {1.0f, 60.0f}) {
            const Ref<BakedChunkableObjectComponentData> record = New<BakedChunkableObjectComponentData>();
            record->pathToObject = "bush";
            record->worldPos = {x, 0, 1};
            record->lossyScale = {2, 2, 2};
            record->chunkBounds.withShadows = record->chunkBounds.withoutShadows = GroundBox(x, x + 1, 1, 2);
            stage->records.Add(record);
        }
        // Registration has to step over this null entry: the cache below counts two records, not
        // three.
        stage->records.Add(nullptr);
    }

    Ref<BakedStage> stage;
};

TEST_F(BakedDecorationTest, ARecordBorrowsOneViewWhileShown) {
    const Ref<BakedChunkableObjectComponentData> record = stage->records[0];
    record->UpdateChunkVisibility(true);
    const Ref<BakedChunkableObjectComponent> view = record->View();
    ASSERT_TRUE(view);
    // A repeated show must keep the view it has. Borrowing again would leave the first one out of
    // the pool for good, which the count of 1 rules out.
    record->UpdateChunkVisibility(true);
    EXPECT_EQ(record->View(), view);
    EXPECT_EQ(BakedChunkableObjectPool::Instance()->BorrowedCount("bush"), 1);
    // The pool's view takes its place and scale from the record, since the template knows neither.
    EXPECT_EQ(view->GetTransform()->LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(view->GetTransform()->Position(), (Vector3{1, 0, 1}));

    record->UpdateChunkVisibility(false);
    EXPECT_FALSE(record->View());
    EXPECT_EQ(BakedChunkableObjectPool::Instance()->BorrowedCount("bush"), 0);
}

TEST_F(BakedDecorationTest, AFightingStageStreamsItsDecorationUntilUnregistered) {
    List<Ref<BakedChunkableObjectComponentData>> cache;
    // Unregistering with an empty cache must do no harm, as nothing has been registered so far.
    BakingContextRuntimeRegistration::Unregister(cache);
    BakingContextRuntimeRegistration::Register(stage, cache);
    // Registering the same stage again leaves two records in the cache, not four.
    BakingContextRuntimeRegistration::Register(stage, cache);
    EXPECT_EQ(cache.Count(), 2);
    const Ref<ChunkManagerLayer> layer = manager->GetLayer(ChunkManagerLayerType::FightingLevelStaticObjects);
    // The bushes are about 60 apart and a chunk is 18 wide, so each gets its own.
    EXPECT_EQ(layer->Count(), 2);

    // The base fixture leaves camera updates off. Switching them on runs the first pass, which
    // gives a view to the near bush alone.
    manager->EnableCameraUpdates();
    EXPECT_TRUE(stage->records[0]->View());
    EXPECT_FALSE(stage->records[1]->View());

    BakingContextRuntimeRegistration::Unregister(cache);
    EXPECT_TRUE(cache.IsEmpty());
    EXPECT_EQ(layer->Count(), 0);
    // Unregistering also takes back the view that was on show, not just the entries in the layer.
    EXPECT_FALSE(stage->records[0]->View());
}

using EditorOnlyComponentStripperTest = engine::SceneTest;

TEST_F(EditorOnlyComponentStripperTest, AuthoringAidsGoFromTemplatesOnceAndFromEveryCopy) {
    // The number of types is fixed here, so adding to or taking from the list means changing it as
    // well.
    EXPECT_EQ(EditorOnlyComponentStripper::TypesToStrip().size(), 24u);
    // The root carries a type derived from a stripped one and the child is inactive, so a search
    // for exact types or active objects would miss one of them.
    const Ref<SceneObject> source = ParseTemplate(R"(
PathDebugOverlay: {}
children:
  Asleep: {active: false, MovementPathDebugManager: {}}
)");
    // Both copies are made before the source is stripped, so they still carry the aids and have to
    // be cleaned one by one.
    const Ref<SceneObject> copy = Instantiate(source);
    const Ref<SceneObject> secondCopy = Instantiate(source);
    EditorOnlyComponentStripper::StripCreated(copy);
    EditorOnlyComponentStripper::StripCreated(secondCopy);
    for (const Ref<SceneObject>& stripped : {copy, secondCopy})
        EXPECT_TRUE(stripped->GetComponentsInChildren<MovementPathDebugManager>(Inactive::Include).IsEmpty());

    EditorOnlyComponentStripper::StripCreated(source);
    EXPECT_TRUE(source->GetComponentsInChildren<MovementPathDebugManager>(Inactive::Include).IsEmpty());
    // The source has been dealt with once and is not searched again, so an aid added afterwards
    // stays. Stripping therefore has to come after a template is complete.
    source->AddComponent<MovementPathDebugManager>();
    EditorOnlyComponentStripper::StripCreated(source);
    EXPECT_TRUE(source->GetComponent<MovementPathDebugManager>());
}

TEST_F(EditorOnlyComponentStripperTest, LoadedScenesLoseTheirAidsToo) {
    const Ref<SceneObject> scene =
        Spawn("{MovementPathDebugManager: {}, children: {Off: {active: false, RoundPos: {}}}}");
    // This call is given no object and finds the spawned scene itself, inactive children included.
    EditorOnlyComponentStripper::StripAll();
    EXPECT_FALSE(scene->GetComponent<MovementPathDebugManager>());
    EXPECT_TRUE(scene->GetComponentsInChildren<RoundPos>(Inactive::Include).IsEmpty());
    EXPECT_FALSE(EditorOnlyComponentStripper::ShouldStrip(TypeOf<ChunkableObjectComponent>()));
}

}  // namespace
}  // namespace hollowmere
