/*
 * Checks how the chunk manager sorts objects into a grid of chunks, and how the visibility job
 * classifies boxes against the planes of a view. Small cases pin down single rules, such as shared
 * edges, chunk heights and the endless chunk of a dynamic layer. A long random run then sends the
 * same adds and removes to the manager and to PlainChunkGrid, a simple model of one layer, and
 * compares the two after each step. That comparison goes by index, so the order of chunks and of
 * members counts as well as their content.
 */
#include "engine/platform/Application.h"
#include "game/streaming/chunks/ChunkVisibilityJob.h"
#include "support/game/ChunkTest.h"

namespace hollowmere {
namespace {

// The centres come in the order the layer holds its chunks, so a comparison with a list checks
// that order too.
List<float> ChunkCentresX(const Ref<ChunkManagerLayer>& layer) {
    List<float> centres;
    for (const Ref<Chunk>& chunk : layer->chunks) centres.Add(chunk->chunkBounds.center.x);
    return centres;
}

using ChunkGridTest = ChunkTest;

TEST_F(ChunkGridTest, AnObjectJoinsEveryChunkItsFootprintTouches) {
    struct Case {
        float x0, x1;
        List<float> centres;
    };
    // Chunks are 18 wide and centred on multiples of 18, so the one at 0 covers -9 to 9 and the
    // next 9 to 27. A box from 9 to 9.5 joins both, because touching an edge counts.
    const List<Case> cases{{1, 2, {0}}, {8, 10, {0, 18}}, {9, 9.5f, {0, 18}}, {-2, -1, {0}}, {-10, -9, {-18, 0}}};
    for (const Case& test : cases) {
        // Without this the chunks of the case before would still be in the layer and show up among
        // the centres.
        manager->ClearAll();
        Register(GroundBox(test.x0, test.x1, 1, 2));
        EXPECT_EQ(ChunkCentresX(manager->GetLayer(ChunkManagerLayerType::StaticObjects)), test.centres)
            << test.x0 << ".." << test.x1;
    }
}

TEST_F(ChunkGridTest, TheHandheldConsolesUseAWiderGrid) {
    EXPECT_EQ(ChunkManager::ResolveChunkSize(), (Vector3{18, 30, 10}));
    Application::SetPlatformKind(PlatformKind::Switch2);
    EXPECT_EQ(ChunkManager::ResolveChunkSize(), (Vector3{22, 30, 14}));
    Application::SetPlatformKind(PlatformKind::PS5);
    EXPECT_EQ(ChunkManager::ResolveChunkSize(), (Vector3{18, 30, 10}));
    // The platform is set through a static call and would outlast this test, so it is put back.
    Application::SetPlatformKind(PlatformKind::Desktop);
}

TEST_F(ChunkGridTest, ChunkHeightsFollowTheirMembersUntilOneLeaves) {
    const Ref<ChunkProbe> low = Register(GroundBox(1, 2, 1, 2, 0, 4));
    const Ref<ChunkProbe> tall = Register(GroundBox(1, 2, 1, 2, 2, 12));
    // The second registration of the same object must not add it twice: the chunk still counts two
    // members. The heights 0 to 4 and 2 to 12 together span 0 to 12, hence the centre 6 and the
    // size 12.
    manager->RegisterStaticChunkableObject(tall, ChunkManagerLayerType::StaticObjects);

    const Ref<ChunkManagerLayer> layer = manager->GetLayer(ChunkManagerLayerType::StaticObjects);
    ASSERT_EQ(layer->Count(), 1);
    const Ref<Chunk> chunk = layer->chunks[0];
    EXPECT_EQ(chunk->Count(), 2);
    EXPECT_EQ(chunk->chunkBounds.center.y, 6);
    EXPECT_EQ(chunk->chunkBounds.size.y, 12);

    manager->UnregisterStaticChunkableObject(tall, ChunkManagerLayerType::StaticObjects);
    // The remaining member is only 4 high, but a departure does not fit the height again.
    EXPECT_EQ(chunk->chunkBounds.size.y, 12);
    manager->UnregisterStaticChunkableObject(low, ChunkManagerLayerType::StaticObjects);
    EXPECT_EQ(layer->Count(), 0);
    EXPECT_FALSE(layer->FindChunk(0, 30, 0));
}

TEST_F(ChunkGridTest, DynamicLayersKeepTheirEndlessChunk) {
    const Ref<ChunkManagerLayer> layer = manager->GetLayer(ChunkManagerLayerType::DynamicWgo);
    ASSERT_EQ(layer->Count(), 1);
    const Ref<ChunkProbe> walker = New<ChunkProbe>(GroundBox(1, 2, 1, 2));
    manager->RegisterDynamicChunkableObject(walker, ChunkManagerLayerType::DynamicWgo);
    // This one goes through the grid although the layer is dynamic, so it gets a chunk of its own
    // beside the endless one.
    const Ref<ChunkProbe> gridded = Register(GroundBox(30, 31, 1, 2), ChunkManagerLayerType::DynamicWgo);
    EXPECT_EQ(layer->Count(), 2);

    manager->UnregisterChunks({Ref<IChunkableObject>(walker), Ref<IChunkableObject>(gridded)},
                              ChunkManagerLayerType::DynamicWgo);
    // The grid chunk goes with its last member, while the endless chunk stays even when empty,
    // ready for the next object that moves.
    ASSERT_EQ(layer->Count(), 1);
    EXPECT_TRUE(std::isinf(layer->chunks[0]->chunkBounds.size.x));
    EXPECT_EQ(layer->chunks[0]->Count(), 0);
}

TEST_F(ChunkGridTest, AChunkMissingFromTheMapIsFoundAndPutBack) {
    const Ref<ChunkManagerLayer> layer = manager->GetLayer(ChunkManagerLayerType::StaticWso);
    // Minus zero equals zero, though the bits differ, so both chunks stand at the same place. The
    // list keeps the two of them, while the lookup answers the one added last.
    const Ref<Chunk> first = New<Chunk>(Vector3{-0.0f, 30, 10}, manager->ChunkSize());
    const Ref<Chunk> second = New<Chunk>(Vector3{0, 30, 10}, manager->ChunkSize());
    layer->AddChunk(first);
    layer->AddChunk(second);
    EXPECT_EQ(layer->Count(), 2);
    EXPECT_EQ(layer->FindChunk(0, 0, 10), second);

    // With the map empty the lookup has to search the list, where the first chunk comes first. It
    // also enters what it found, so the map holds one entry again.
    layer->chunkByCoords.Clear();
    EXPECT_EQ(layer->FindChunk(0, 0, 10), first);
    EXPECT_EQ(layer->chunkByCoords.Count(), 1);
}

TEST_F(ChunkGridTest, ABoxQueryFindsRegisteredObjectsOfTheChosenLayersOnce) {
    const Ref<ChunkProbe> wide = Register(GroundBox(-3, 3, 0, 1), ChunkManagerLayerType::StaticWgo);
    const Ref<ChunkProbe> far = Register(GroundBox(40, 41, 0, 1), ChunkManagerLayerType::StaticWgo);
    const Ref<ChunkProbe> drop = New<ChunkProbe>(GroundBox(0, 1, 0, 1));
    manager->RegisterDynamicChunkableObject(drop, ChunkManagerLayerType::DropView);

    // The second vector is the full size, so the query spans x -2 to 2. It meets the wide box and
    // the drop, but not the box at 40.
    const Bounds query{{0, 0.5f, 0.5f}, {4, 1, 1}};
    EXPECT_EQ(manager->GetAllChunkableObjectsInBounds(query).Count(), 2);
    const auto wgosOnly =
        manager->GetAllChunkableObjectsInBoundsForSelectedLayers({ChunkManagerLayerType::StaticWgo}, query);
    ASSERT_EQ(wgosOnly.Count(), 1);
    EXPECT_TRUE(wgosOnly.Contains(wide));
    EXPECT_TRUE(
        manager->GetAllChunkableObjectsInBoundsForSelectedLayers({ChunkManagerLayerType::StaticWso}, query).IsEmpty());
}

TEST_F(ChunkGridTest, ObjectsWithEndlessBoxesAreNotSplitOverTheGrid) {
    // An endless box has no first or last grid cell, so a walk over the cells it touches would
    // never finish.
    Register({Vector3::ZERO, Vector3{INFINITY, 1, 1}});
    EXPECT_EQ(manager->GetLayer(ChunkManagerLayerType::StaticObjects)->Count(), 0);
}

// A layer worked out from scratch: the chunks that live objects touch in the order they were first needed, the
// members of each in the order they joined, and every chunk's height fitted to its members at each registration
// (and left as it was when one leaves).
class PlainChunkGrid {
public:
    struct PlainChunk {
        BurstableBounds bounds;
        List<Ref<ChunkProbe>> members;
    };

    // The step has to equal the manager's chunk size, or the two grids cannot match.
    explicit PlainChunkGrid(Vector3 step) : step(step) {}

    void Register(const Ref<ChunkProbe>& probe) {
        const Vector3 min = probe->box.Min();
        const Vector3 max = probe->box.Max();
        // The range is generous and Touches decides. With a step of 18, a box from 1 to 2 tries
        // the cells at 0 and 18 and keeps the first; a box from 8 to 10 tries the same two and
        // keeps both. Going through x outside and z inside fixes the order in which new chunks are
        // added.
        for (float ix = std::floor(min.x / step.x); ix <= std::ceil(max.x / step.x); ++ix) {
            for (float iz = std::floor(min.z / step.z); iz <= std::ceil(max.z / step.z); ++iz) {
                const BurstableBounds cell{{step.x * ix, ChunkManager::CHUNK_HEIGHT, step.z * iz}, step};
                if (Touches(probe->box, cell)) Join(probe, cell);
            }
        }
        // Chunks the probe did not join are fitted as well, so one left too high by a departure
        // shrinks at the next registration anywhere in the layer.
        for (int i = 0; i < chunks.Count(); ++i) FitHeight(chunks[i]);
    }

    void Unregister(const Ref<ChunkProbe>& probe) {
        for (int i = 0; i < chunks.Count(); ++i) chunks[i].members.Remove(probe);
        // Emptied chunks must go at once, because FitHeight needs at least one member: with none
        // it would work out a negative infinite size and a centre that is not a number.
        chunks.RemoveAll([](const PlainChunk& chunk) { return chunk.members.IsEmpty(); });
    }

    List<PlainChunk> chunks;

private:
    // The boxes are taken by value, so levelling their centres leaves the caller's alone. With
    // both centres at height 0 they overlap vertically whatever their heights, and the footprint
    // alone decides.
    static bool Touches(BurstableBounds a, BurstableBounds b) {
        a.center.y = 0;
        b.center.y = 0;
        return a.Intersects(b);
    }

    void Join(const Ref<ChunkProbe>& probe, const BurstableBounds& cell) {
        for (int i = 0; i < chunks.Count(); ++i) {
            PlainChunk& chunk = chunks[i];
            // Height is left out of the match because FitHeight moves the centre up and down.
            // Comparing floats exactly works since x and z are computed in the same way for a
            // given cell each time.
            if (chunk.bounds.center.x != cell.center.x || chunk.bounds.center.z != cell.center.z) continue;
            if (!chunk.members.Contains(probe)) chunk.members.Add(probe);
            return;
        }
        chunks.Add({cell, {probe}});
    }

    static void FitHeight(PlainChunk& chunk) {
        float minY = INFINITY;
        float maxY = -INFINITY;
        for (const Ref<ChunkProbe>& member : chunk.members) {
            minY = std::min(minY, member->box.Min().y);
            maxY = std::max(maxY, member->box.Max().y);
        }
        chunk.bounds.size.y = maxY - minY;
        chunk.bounds.center.y = (maxY + minY) / 2;
    }

    Vector3 step;
};

void ExpectLayerHolds(const Ref<ChunkManagerLayer>& layer, const PlainChunkGrid& plain, int stepNumber) {
    // An ASSERT leaves this function only, so the caller has to check for a fatal failure itself.
    // It also keeps the loop below from indexing past the end of a shorter layer.
    ASSERT_EQ(layer->Count(), plain.chunks.Count()) << "after step " << stepNumber;
    for (int i = 0; i < plain.chunks.Count(); ++i) {
        const Ref<Chunk>& chunk = layer->chunks[i];
        const PlainChunkGrid::PlainChunk& expected = plain.chunks[i];
        EXPECT_EQ(chunk->chunkBounds.center, expected.bounds.center) << "chunk " << i << " after step " << stepNumber;
        EXPECT_EQ(chunk->chunkBounds.size, expected.bounds.size) << "chunk " << i << " after step " << stepNumber;
        List<std::uint64_t> members;
        // The chunk holds its members weakly, so the two sides are compared by identity.
        for (const Weak<IChunkableObject>& member : chunk->ChunkableObjects()) members.Add(member.Identity());
        List<std::uint64_t> expectedMembers;
        for (const Ref<ChunkProbe>& member : expected.members) expectedMembers.Add(member.Identity());
        EXPECT_EQ(members, expectedMembers) << "chunk " << i << " after step " << stepNumber;
    }
}

// Objects placed and taken away one at a time, some twice, some in small batches, over a few chunks' width: on
// edges, across several chunks and of every height.
TEST_F(ChunkGridTest, AnyMixOfAddsAndRemovesLeavesTheLayerAsWorkedOutFromScratch) {
    constexpr ChunkManagerLayerType LAYER = ChunkManagerLayerType::StaticWgo;
    const Ref<ChunkManagerLayer> layer = manager->GetLayer(LAYER);
    PlainChunkGrid plain(manager->ChunkSize());
    // The fixed seed repeats the same steps on each run, so the step number in a failure message
    // can be reached again.
    RandomGenerator random(35);
    List<Ref<ChunkProbe>> placed;
    const auto randomBox = [&] {
        // Positions and sizes are multiples of a half, which floats hold exactly. Boxes therefore
        // often end right on a chunk edge, such as 9 or 27, and the comparisons need no tolerance.
        // A width of 20 is more than a chunk: from 8 to 28 it touches three.
        const float x0 = random.Range(-80, 80) * 0.5f;
        const float z0 = random.Range(-40, 40) * 0.5f;
        const float y0 = random.Range(-4, 12) * 0.5f;
        const List<float> widths{0.5f, 1, 2, 9, 20};
        return GroundBox(x0, x0 + widths[random.Range(0, 5)], z0, z0 + widths[random.Range(0, 5)], y0,
                         y0 + random.Range(1, 20) * 0.5f);
    };
    const auto takeRandom = [&] { return placed.TakeAt(random.Range(0, placed.Count())); };

    for (int stepNumber = 0; stepNumber < 600; ++stepNumber) {
        // The other choices take from the placed objects, so an empty list forces an add.
        // Otherwise half the steps add one object, and one in ten each registers again, adds a
        // pair or removes a pair.
        const int choice = placed.IsEmpty() ? 0 : random.Range(0, 10);
        if (choice < 5) {
            const Ref<ChunkProbe> probe = New<ChunkProbe>(randomBox());
            manager->RegisterStaticChunkableObject(probe, LAYER);
            plain.Register(probe);
            placed.Add(probe);
        } else if (choice == 5) {
            const Ref<ChunkProbe> again = placed[random.Range(0, placed.Count())];
            manager->RegisterStaticChunkableObject(again, LAYER);
            plain.Register(again);
        } else if (choice == 6) {
            const List<Ref<ChunkProbe>> batch{New<ChunkProbe>(randomBox()), New<ChunkProbe>(randomBox())};
            manager->RegisterChunks({Ref<IChunkableObject>(batch[0]), Ref<IChunkableObject>(batch[1])}, LAYER);
            for (const Ref<ChunkProbe>& probe : batch) {
                // The model takes the pair one by one, but the end is the same, since the last
                // registration fits the heights with both present.
                plain.Register(probe);
                placed.Add(probe);
            }
        } else if (choice == 7 && placed.Count() >= 2) {
            // Taking an object out of the placed list as it is picked makes sure the two are
            // different. The batch keeps them alive until they are unregistered.
            const List<Ref<ChunkProbe>> batch{takeRandom(), takeRandom()};
            manager->UnregisterChunks({Ref<IChunkableObject>(batch[0]), Ref<IChunkableObject>(batch[1])}, LAYER);
            for (const Ref<ChunkProbe>& probe : batch) plain.Unregister(probe);
        } else {
            // This also catches the choice of a pair when just one object is left, so there is
            // always something to take.
            const Ref<ChunkProbe> probe = takeRandom();
            manager->UnregisterStaticChunkableObject(probe, LAYER);
            plain.Unregister(probe);
        }
        ExpectLayerHolds(layer, plain, stepNumber);
        if (HasFatalFailure()) return;
    }
    // Guards against a run that ends with a nearly empty layer and so compares very little.
    EXPECT_GT(layer->Count(), 3);
}

TEST_F(ChunkGridTest, RegisteringAnObjectThatIsGoneChangesNothing) {
    const Ref<ChunkProbe> kept = Register(GroundBox(1, 2, 1, 2));
    manager->RegisterStaticChunkableObject(Ref<IChunkableObject>(), ChunkManagerLayerType::StaticObjects);
    const Ref<ChunkManagerLayer> layer = manager->GetLayer(ChunkManagerLayerType::StaticObjects);
    ASSERT_EQ(layer->Count(), 1);
    EXPECT_EQ(layer->chunks[0]->Count(), 1);
}

// A box of the view, x -8..8, y 0..10 and z -5..5, with its planes facing inwards.
TEST(ChunkVisibilityJobTest, BoxesNearTheEdgeOfTheViewArePrewarmed) {
    // A plane is a normal and a distance, and a point is inside when their dot product plus the
    // distance is not negative: the first plane holds for x from -8 upwards, the second for x up
    // to 8.
    const std::array<BurstablePlane, 6> planes{
        {{{1, 0, 0}, 8}, {{-1, 0, 0}, 8}, {{0, 0, 1}, 5}, {{0, 0, -1}, 5}, {{0, 1, 0}, 0}, {{0, -1, 0}, 10}}};
    struct Case {
        BurstableBounds box;
        ChunkVisibilityState expected;
    };
    using enum ChunkVisibilityState;
    // Widening the height by the same factor would turn the sixth case around: 29.5 high would
    // become 30.975, and the box would reach down from 10.5 to about 9.76, into the view.
    const List<Case> cases{
        {GroundBox(0, 1, 0, 1), Visible},
        {GroundBox(-8, -8, 0, 1), Prewarm},           // its nearest edge lies on the plane
        {GroundBox(8.5f, 9, 0, 1), Prewarm},          // half a unit out, and too narrow to be widened in
        {GroundBox(9.5f, 10, 0, 1), OutOfRange},      // one and a half out
        {GroundBox(8.2f, 18.2f, 0, 1), Visible},      // 10 wide is tested as 10.5: it reaches back to 7.95
        {GroundBox(0, 1, 0, 1, 10.5f, 40), Prewarm},  // height is never widened
        {GroundBox(0, 1, 0, 1, 11.5f, 40), OutOfRange},
    };
    std::vector<BurstableBounds> boxes;
    for (const Case& test : cases) boxes.push_back(test.box);
    std::vector<uint8_t> results(boxes.size());
    // The factor 1.05 widens a box before the test, and the 1.0 is how far outside a plane it may
    // lie and still be prewarmed.
    const ChunkVisibilityJob job{boxes, results, 1.05f, 1.0f, planes};
    job.Run(4);
    for (int i = 0; i < cases.Count(); ++i)
        EXPECT_EQ(static_cast<ChunkVisibilityState>(results[i]), cases[i].expected) << "case " << i;
}

TEST(BurstableBoundsTest, BoxesThatShareAFaceIntersect) {
    const BurstableBounds box = GroundBox(0, 1, 0, 1);
    EXPECT_TRUE(box.Intersects(GroundBox(1, 2, 0, 1)));
    EXPECT_FALSE(box.Intersects(GroundBox(1.001f, 2, 0, 1)));
    // Height does count here, which is why PlainChunkGrid levels the centres before it asks.
    EXPECT_FALSE(box.Intersects(GroundBox(0, 1, 0, 1, 1.5f, 2)));
}

}  // namespace
}  // namespace hollowmere
