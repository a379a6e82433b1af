/*
 * Checks what streamed objects are told as the camera looks at them, leaves them or moves about.
 * Probes note the calls they get: states holds the visibility states, shows and asyncShows the
 * requests to appear or vanish. A test registers probes, runs a pass through
 * ForceProcessVisibility or a camera update, and compares the notes, where the number of entries
 * matters as much as their values. Forget wipes the notes between phases, and the fixture switches
 * camera updates on beforehand because passes do nothing without them.
 */
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "support/game/ChunkTest.h"

namespace hollowmere {
namespace {

using enum ChunkVisibilityState;

class ChunkVisibilityTest : public ChunkTest {
protected:
    void SetUp() override {
        ChunkTest::SetUp();
        // Switching on runs a pass at once; with nothing registered yet it leaves no trace in the
        // probes.
        manager->EnableCameraUpdates();
    }
};

TEST_F(ChunkVisibilityTest, ObjectsAreToldWhetherTheyAreInViewNearItOrFar) {
    const Ref<ChunkProbe> inView = Register(GroundBox(1, 2, 1, 2));
    // This box ends at x 9, the shared edge of two chunks, and so belongs to both. It is still
    // told its state just once in a pass.
    const Ref<ChunkProbe> nearEdge = Register(GroundBox(8.5f, 9, 1, 2));
    const Ref<ChunkProbe> farAway = Register(GroundBox(60, 61, 1, 2));
    manager->ForceProcessVisibility();

    EXPECT_EQ(inView->states, List{Visible});
    EXPECT_EQ(inView->shows, List{true});
    EXPECT_EQ(nearEdge->states, List{Prewarm});
    EXPECT_EQ(nearEdge->shows, List{false});
    // New chunks count as shown, so the first pass hides what lies out of view.
    EXPECT_EQ(farAway->states, List{OutOfRange});

    // A chunk that is already hidden is not gone through again, so the far object hears nothing
    // new, while the one in view is told on each pass.
    manager->ForceProcessVisibility();
    EXPECT_EQ(farAway->states, List{OutOfRange});
    EXPECT_EQ(inView->states, (List{Visible, Visible}));
}

TEST_F(ChunkVisibilityTest, ThroughAChunkAboutToComeIntoViewAnObjectIsOnlyPrewarmed) {
    // The view ends at x 8. The grid chunk at x 0 is in view; a chunk from 9 to 27 lies just beyond the edge.
    const Ref<ChunkProbe> inTheGrid = Register(GroundBox(7.5f, 7.9f, 1, 2));
    const Ref<ChunkProbe> onlyInTheOuterChunk = New<ChunkProbe>(GroundBox(7.5f, 7.9f, 1, 2));
    // The chunk is made by hand around a place its member does not lie in. The member's own box is
    // inside the view, so the chunk alone can hold it back at Prewarm.
    const Ref<Chunk> outer = New<Chunk>(Vector3{18, 0.5f, 0}, Vector3{18, 1, 10});
    outer->AddChunkableObject(onlyInTheOuterChunk);
    manager->GetLayer(ChunkManagerLayerType::StaticWso)->AddChunk(outer);
    manager->ForceProcessVisibility();
    EXPECT_EQ(inTheGrid->states, List{Visible});
    EXPECT_EQ(onlyInTheOuterChunk->states, List{Prewarm});
}

// Each pass gathers its candidates afresh, so however long the camera rests near a chunk's edge, a pass looks at what
// lies in that chunk once and the frames do not grow slower.
TEST_F(ChunkVisibilityTest, APassLooksOnceAtEachObjectOfAChunkAboutToComeIntoView) {
    const Ref<ChunkProbe> beyondTheEdge = New<ChunkProbe>(GroundBox(7.5f, 7.9f, 1, 2));
    const Ref<Chunk> outer = New<Chunk>(Vector3{18, 0.5f, 0}, Vector3{18, 1, 10});
    outer->AddChunkableObject(beyondTheEdge);
    const Ref<ChunkManagerLayer> layer = manager->GetLayer(ChunkManagerLayerType::StaticWso);
    layer->AddChunk(outer);
    // If candidates were carried over from pass to pass, the buffer would hold three entries by
    // now.
    for (int pass = 0; pass < 3; ++pass) manager->ForceProcessVisibility();
    EXPECT_EQ(layer->prewarmCandidatesBuffer.Count(), 1);
    EXPECT_EQ(beyondTheEdge->states, (List{Prewarm, Prewarm, Prewarm}));
}

TEST_F(ChunkVisibilityTest, APrewarmedObjectThatFallsOutOfRangeIsHiddenOnce) {
    const Ref<ChunkProbe> nearEdge = Register(GroundBox(8.5f, 9, 1, 2));
    manager->ForceProcessVisibility();
    ASSERT_EQ(nearEdge->states, List{Prewarm});

    // The view is 16 wide, so it now covers x -48 to -32 and leaves the object far behind. The
    // first pass reports that and the second adds nothing.
    MoveCameraTo(-40, 0);
    manager->ForceProcessVisibility();
    manager->ForceProcessVisibility();
    EXPECT_EQ(nearEdge->states, (List{Prewarm, OutOfRange}));
}

TEST_F(ChunkVisibilityTest, AnObjectOutOfViewInAShownChunkIsHiddenOnEveryPass) {
    const Ref<ChunkProbe> inView = Register(GroundBox(1, 2, 1, 2));
    const Ref<ChunkProbe> besideIt = Register(GroundBox(-5, 7, 30, 31));
    manager->UnregisterStaticChunkableObject(besideIt, ChunkManagerLayerType::StaticObjects);
    // Putting the object by hand into the chunk of the one in view separates the two tests: the
    // chunk is shown, but this member lies at z 30, while the view ends at z 5. Members of a shown
    // chunk are looked at one by one, so it is told again on the second pass.
    manager->GetLayer(ChunkManagerLayerType::StaticObjects)->chunks[0]->AddChunkableObject(besideIt);
    manager->ForceProcessVisibility();
    manager->ForceProcessVisibility();
    EXPECT_EQ(besideIt->states, (List{OutOfRange, OutOfRange}));
}

TEST_F(ChunkVisibilityTest, MovingObjectsAreClassifiedByTheirOwnBoxOnEveryPass) {
    const Ref<ChunkProbe> walker = New<ChunkProbe>(GroundBox(1, 2, 1, 2));
    manager->RegisterDynamicChunkableObject(walker, ChunkManagerLayerType::DynamicWgo);
    manager->ForceProcessVisibility();
    // The box changes without a new registration. The endless chunk is never out of view as a
    // whole, so its members are judged on each pass, even while they stay far away.
    walker->box = GroundBox(60, 61, 1, 2);
    manager->ForceProcessVisibility();
    manager->ForceProcessVisibility();
    EXPECT_EQ(walker->states, (List{Visible, OutOfRange, OutOfRange}));
}

// Leaving for the menu clears every layer; the walkers and drops of the game played next still find the endless chunk
// of their layer, and so are told when they are in view.
TEST_F(ChunkVisibilityTest, AfterEverythingIsClearedTheNextGamesWalkersAndDropsAreSeen) {
    manager->RegisterDynamicChunkableObject(New<ChunkProbe>(GroundBox(3, 4, 1, 2)), ChunkManagerLayerType::DynamicWgo);
    Register(GroundBox(-2, 2, -2, 2));
    manager->ClearAll();

    const Ref<ChunkProbe> walker = New<ChunkProbe>(GroundBox(1, 2, 1, 2));
    const Ref<ChunkProbe> drop = New<ChunkProbe>(GroundBox(-2, -1, 1, 2));
    manager->RegisterDynamicChunkableObject(walker, ChunkManagerLayerType::DynamicWgo);
    manager->RegisterDynamicChunkableObject(drop, ChunkManagerLayerType::DropView);
    manager->ForceProcessVisibility();
    EXPECT_EQ(walker->states, List{Visible});
    EXPECT_EQ(drop->states, List{Visible});
    EXPECT_EQ(manager->GetLayer(ChunkManagerLayerType::StaticObjects)->Count(), 0) << "the old game's chunks are gone";
}

TEST_F(ChunkVisibilityTest, PartsMayLoadOverFramesOnlyWhileTheCameraGlides) {
    // The box is 60 wide so that it stays in view at each camera position below, and a step
    // differs just in how the object is shown.
    const Ref<ChunkProbe> walker = New<ChunkProbe>(GroundBox(-30, 30, -30, 30));
    manager->RegisterDynamicChunkableObject(walker, ChunkManagerLayerType::DynamicWgo);
    struct Step {
        // A position of the camera, not a distance: the last step goes from 5.0005 to 6, a move of
        // just under 1.
        float x;
        bool allowsAsync;
    };
    // From the start at 0: a still camera, a glide of 2, a jump of 3, a creep of 0.0005, a glide again.
    const List<Step> steps{{0, false}, {2, true}, {5, false}, {5.0005f, false}, {6, true}};
    for (const Step& step : steps) {
        walker->Forget();
        MoveCameraTo(step.x, 0);
        RaiseCameraUpdate();
        // The request arrives by one of the two ways, never both.
        EXPECT_EQ(walker->asyncShows.Count(), step.allowsAsync ? 1 : 0) << step.x;
        EXPECT_EQ(walker->shows.Count(), step.allowsAsync ? 0 : 1) << step.x;
    }
    walker->Forget();
    // A forced pass shows the object at once rather than over several frames.
    manager->ForceProcessVisibility();
    EXPECT_EQ(walker->shows, List{true});
}

TEST_F(ChunkVisibilityTest, NothingHappensWithoutAWorldCameraOrOnceSwitchedOff) {
    const Ref<ChunkProbe> inView = Register(GroundBox(1, 2, 1, 2));
    manager->DisableCameraUpdates();
    RaiseCameraUpdate();
    // Switched off means that even a forced pass does nothing, not merely that camera updates are
    // ignored.
    manager->ForceProcessVisibility();
    EXPECT_TRUE(inView->states.IsEmpty());
    EXPECT_FALSE(manager->ListensToCamera());

    manager->EnableCameraUpdates();
    EXPECT_EQ(inView->states, List{Visible});
    // Without a camera there is no view to test against, so the pass leaves the objects as they
    // are.
    DestroyNow(rig);
    manager->ForceProcessVisibility();
    EXPECT_EQ(inView->states, List{Visible});
}

TEST_F(ChunkVisibilityTest, IgnoreReasonsKeepAnObjectShownUntilTheLastGoes) {
    const Ref<ChunkProbe> farAway = Register(GroundBox(60, 61, 1, 2));
    manager->ForceProcessVisibility();
    // The first pass has hidden the object, and its notes are wiped so that what follows comes
    // from the flags alone.
    farAway->Forget();

    ChunkedObjectUtility::UpdateFlag(farAway, ChunkingIgnoreType::Building, true);
    ChunkedObjectUtility::UpdateFlag(farAway, ChunkingIgnoreType::Fighting, true);
    EXPECT_EQ(farAway->shows, (List{true, true}));
    manager->ForceProcessVisibility();
    EXPECT_TRUE(farAway->states.IsEmpty());

    // One reason is left, so the object is shown once more instead of being handed back to the
    // passes.
    ChunkedObjectUtility::UpdateFlag(farAway, ChunkingIgnoreType::Building, false);
    EXPECT_EQ(farAway->shows, (List{true, true, true}));
    ChunkedObjectUtility::UpdateFlag(farAway, ChunkingIgnoreType::Fighting, false);
    EXPECT_EQ(farAway->shows.Count(), 3);  // its real state waits for the next pass
    // The chunk was hidden long ago and would normally be skipped, so dropping the last reason has
    // to bring this object up for another look.
    manager->ForceProcessVisibility();
    EXPECT_EQ(farAway->states, List{OutOfRange});
    EXPECT_EQ(farAway->shows.Last(), false);
}

TEST_F(ChunkVisibilityTest, AnAnimationShowsAnyOtherObjectAtOnce) {
    const Ref<ChunkProbe> farAway = Register(GroundBox(60, 61, 1, 2));
    ChunkedObjectUtility::UpdateFlag(farAway, ChunkingIgnoreType::Animation, true);
    // No pass has run, so the request comes straight from setting the flag.
    EXPECT_EQ(farAway->shows, List{true});
}

TEST_F(ChunkVisibilityTest, ARecheckOfAnUnregisteredObjectDoesNothing) {
    const Ref<ChunkProbe> gone = Register(GroundBox(1, 2, 1, 2));
    manager->UnregisterChunks({Ref<IChunkableObject>(gone)}, ChunkManagerLayerType::StaticObjects);
    // Dropping a flag asks for a new look at the object, which is still alive but no longer in a
    // layer. The next pass must leave it out.
    ChunkedObjectUtility::UpdateFlag(gone, ChunkingIgnoreType::Building, false);
    manager->ForceProcessVisibility();
    EXPECT_TRUE(gone->states.IsEmpty());
}

TEST_F(ChunkVisibilityTest, ACopyOfAStreamedObjectIsToldAboutItselfOnly) {
    const Ref<ChunkProbe> original = Register(GroundBox(1, 2, 1, 2));
    manager->ForceProcessVisibility();
    // The original is already registered and seen, so the copy starts out with whatever its
    // members hold from that. Registering the copy must give it a place of its own, or one probe
    // would be told the state of the other.
    const Ref<ChunkProbe> copy = New<ChunkProbe>(*original);
    copy->Forget();
    copy->box = GroundBox(60, 61, 1, 2);
    manager->RegisterChunks({Ref<IChunkableObject>(copy)}, ChunkManagerLayerType::StaticObjects);
    original->Forget();
    manager->ForceProcessVisibility();
    EXPECT_EQ(original->states, List{Visible});
    EXPECT_EQ(copy->states, List{OutOfRange});
}

}  // namespace
}  // namespace hollowmere
