/*
 * Scatters bodies over a trigger box, sends them downstream and removes them at a second box, all
 * in scenes built from text. The placement tests build theirs with Riverbed(), call one of three
 * spawn methods, and read the result from spawnedBodies, the children of Bodies and the captured
 * log. The flow and destroyer tests list their bodies by hand instead. Time moves on only through
 * StepFrames and StepSeconds, so a check straight after a call sees what that call did by itself.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/AreaBodiesSpawner.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class AreaBodiesSpawnerTest : public SceneTest {
protected:
    // The same seed for each test makes random placements repeat from run to run, so a failure can
    // be reproduced.
    void SetUp() override { Random::SetSeed(24); }
    // The pause flag is static and outlives the scene. Without this reset, a test that ended while
    // paused would hold up the next one.
    void TearDown() override {
        MainGame::SetIsGamePaused(false);
        SceneTest::TearDown();
    }
    void SimulatePhysics() override { Physics::Step(Time::FixedDeltaTime()); }

    // A river bed of the given size with a one-unit body template and one preset body at its west end.
    Ref<AreaBodiesSpawner> Riverbed(std::string_view areaSize, std::string_view settings,
                                    std::string_view presets = "[/Preset]") {
        // The settings are pasted in as raw text after the preset list, so they must be
        // comma-separated "key: value" pairs. The preset is one unit wide and centred at x = -3.5,
        // so in an area 8 long it covers -4 to -3, flush with the west end.
        scene = Spawn(std::string(R"(
children:
  Area: {BoxCollider: {isTrigger: true, size: )") +
                      std::string(areaSize) + R"(}}
  Body: {BoxCollider: {size: [1, 1, 1]}}
  Bodies: {}
  Preset: {position: [-3.5, 0, 0], Rigidbody: {useGravity: false}, BoxCollider: {size: [1, 1, 1]}}
  Spawner:
    AreaBodiesSpawner: {col: /Area, bodyTemplate: /Body, bodiesParent: /Bodies, preSetBodies: )" +
                      std::string(presets) + ", " + std::string(settings) + R"(}
)");
        // The tests read state that is ready only once the scene has run, such as the hidden body
        // template and the remembered preset positions.
        StepFrames();
        return At<AreaBodiesSpawner>(scene, "Spawner");
    }

    // The preset lies outside Bodies and is not counted here, while spawnedBodies does include it:
    // six children go with seven entries.
    static int CountBodiesUnder(const Ref<SceneObject>& parent) { return parent->GetTransform()->ChildCount(); }

    Ref<SceneObject> scene;
};

TEST_F(AreaBodiesSpawnerTest, PlacingAgainReplacesTheBodiesButKeepsThePresetOnce) {
    const Ref<AreaBodiesSpawner> spawner = Riverbed("[8, 1, 4]", "bodiesCount: 6, baseY: 0.25, yRange: 0.5");
    const Ref<SceneObject> preset = At(scene, "Preset");
    EXPECT_FALSE(At(scene, "Body")->IsActiveSelf());
    EXPECT_EQ(spawner->presetBodiesPositions, (List<Vector3>{{-3.5f, 0, 0}}));

    spawner->SpawnBodies();
    // A copy made of weak references: the second placement refills the spawner's own list, and
    // first[0] must then prove dead instead of being kept alive by the test.
    const List<Weak<SceneObject>> first = spawner->spawnedBodies;
    ASSERT_EQ(first.Count(), 7);
    EXPECT_EQ(first.Last(), preset);
    // The preset is the last entry, so indices 0 to 5 are the newly made bodies.
    for (int index = 0; index < 6; ++index) {
        const Vector3 position = first[index]->GetTransform()->Position();
        EXPECT_TRUE(first[index]->IsActiveInHierarchy());
        EXPECT_LE(Math::Abs(position.x), 4);
        EXPECT_LE(Math::Abs(position.z), 2);
        // Heights run downwards from baseY by up to yRange: 0.25 - 0.5 = -0.25.
        EXPECT_TRUE(position.y <= 0.25f && position.y >= -0.25f) << position.ToString();
        // The body template has no Rigidbody, so this one was added during placement.
        EXPECT_FALSE(first[index]->GetComponent<Rigidbody>()->useGravity);
    }

    // Moved away on purpose: the second placement has to bring the preset back to its remembered
    // position.
    preset->GetTransform()->SetPosition({0, 5, 0});
    spawner->SpawnBodies();
    EXPECT_EQ(preset->GetTransform()->Position(), Vector3(-3.5f, 0, 0));
    StepFrames();
    EXPECT_EQ(CountBodiesUnder(At(scene, "Bodies")), 6);
    EXPECT_FALSE(first[0]);
    EXPECT_TRUE(preset);
    EXPECT_EQ(spawner->spawnedBodies.Count(), 7);
    // A second placement could list the preset twice, so its entries are counted one by one.
    int presetEntries = 0;
    for (const Weak<SceneObject>& body : spawner->spawnedBodies) presetEntries += body == preset ? 1 : 0;
    EXPECT_EQ(presetEntries, 1);
}

TEST_F(AreaBodiesSpawnerTest, ASpawnerOfOneBodyPlacesItAndOneOfNonePlacesNothing) {
    for (const int count : {0, 1}) {
        const Ref<AreaBodiesSpawner> spawner = Riverbed("[8, 1, 4]", Format("bodiesCount: {}", count));
        spawner->SpawnBodies();
        StepFrames();
        EXPECT_EQ(CountBodiesUnder(At(scene, "Bodies")), count) << count;
        // Riverbed() overwrites scene. Unless the old one is destroyed first, two river beds would
        // exist during the second pass.
        Destroy(scene);
        StepFrames();
    }
}

TEST_F(AreaBodiesSpawnerTest, TheGridLeavesThePresetsCellsFreeAndNeverOverlaps) {
    // A negative padding lets neighbouring cells hold bodies without their boxes touching.
    const Ref<AreaBodiesSpawner> spawner = Riverbed("[8, 1, 4]", "bodiesCount: 40, noOverlapPadding: -0.05");
    spawner->SpawnBodies_NoOverlap();
    // The preset is centred on z = 0, the line between two of the four rows, so it takes up two
    // cells and leaves 32 - 2 = 30. Those 30 bodies and the preset make the 31 entries expected
    // below.
    EXPECT_TRUE(log.Contains("Grid: 8x4 (32 total), occupied by presets: 2, cells intersecting collider: 30"))
        << log.ToString();
    // Asking for 40 bodies where 30 fit is not worth a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.ToString();

    const List<Weak<SceneObject>>& bodies = spawner->spawnedBodies;
    ASSERT_EQ(bodies.Count(), 31);
    for (int a = 0; a < bodies.Count(); ++a) {
        for (int b = a + 1; b < bodies.Count(); ++b) {
            const Vector3 gap = bodies[a]->GetTransform()->Position() - bodies[b]->GetTransform()->Position();
            // Two unit boxes are clear of each other as soon as their centres are one unit apart
            // on either axis. The 0.001 allows for rounding.
            EXPECT_TRUE(Math::Abs(gap.x) >= 0.999f || Math::Abs(gap.z) >= 0.999f) << a << " and " << b;
        }
    }
}

TEST_F(AreaBodiesSpawnerTest, ACandidateThatFailsIsUsedUpSoLaterBodiesGiveUpSooner) {
    // The strip is so thin that a body sunk below baseY is almost never inside it, while every cell's probes at
    // baseY are.
    const Ref<AreaBodiesSpawner> spawner =
        Riverbed("[10, 0.02, 1]", "bodiesCount: 5, noOverlapPadding: 0, yRange: 100", "[]");
    // The strip is 0.02 high, which is at most 1/5000 of a yRange of 100.
    spawner->SpawnBodies_NoOverlap();
    EXPECT_TRUE(log.Contains("cells intersecting collider: 10")) << log.ToString();
    for (int body = 1; body <= 4; ++body) {
        EXPECT_TRUE(log.Contains(Format("Could not place body {0}/5 without overlap", body))) << log.ToString();
    }
    // The fifth body leaves no message because no candidate is left for it. If failed cells were
    // tried again, it would fail like the four before it.
    EXPECT_FALSE(log.Contains("Could not place body 5/5"));
    EXPECT_TRUE(spawner->spawnedBodies.IsEmpty());
}

TEST_F(AreaBodiesSpawnerTest, PoissonSamplesKeepTheirDistanceAndAvoidThePreset) {
    const Ref<AreaBodiesSpawner> spawner = Riverbed("[8, 1, 4]", "bodiesCount: 12, noOverlapPadding: 0.05");
    spawner->SpawnBodies_Poisson();
    EXPECT_TRUE(log.Contains("Poisson sampling generated")) << log.ToString();
    // The number of samples is not exact, so the test checks that the log agrees with the list and
    // that a modest minimum was reached, not that all 12 were placed.
    const int count = spawner->spawnedBodies.Count();
    EXPECT_TRUE(log.Contains(Format("Spawn completed: {0} bodies total (1 preset + {1} spawned)", count, count - 1)));
    EXPECT_GT(count, 4);

    // One unit of body plus 0.05 of padding on both sides. The preset is in the list too, so the
    // loop also checks the distance to it.
    const float distance = 1.1f;
    for (int a = 0; a < count; ++a) {
        const Vector3 here = spawner->spawnedBodies[a]->GetTransform()->Position();
        EXPECT_LE(Math::Abs(here.x), 4);
        for (int b = a + 1; b < count; ++b) {
            const Vector3 there = spawner->spawnedBodies[b]->GetTransform()->Position();
            EXPECT_GE(Vector2::Distance({here.x, here.z}, {there.x, there.z}), distance - 1e-4f) << a << ", " << b;
        }
    }
}

TEST_F(AreaBodiesSpawnerTest, AMeshWithoutAHullContainsWhatARayUpwardsCrossesOddTimes) {
    const Ref<SceneObject> hollow = Spawn("MeshCollider: {mesh: {shapes: [{kind: Box, size: [2, 2, 2]}]}}");
    const Ref<Collider> mesh = hollow->GetComponent<Collider>();
    // The box spans -1 to 1. A ray upwards from its middle crosses the top once, which is odd and
    // so inside; from y = -3 it crosses bottom and top, and from x = 3 nothing. The uneven 0.3 and
    // 0.2 keep the ray off the diagonals of the square faces, where two triangles may share an
    // edge.
    EXPECT_TRUE(AreaBodiesSpawner::IsPointInsideCollider({0.3f, 0, 0.2f}, mesh));
    EXPECT_FALSE(AreaBodiesSpawner::IsPointInsideCollider({0.3f, -3, 0.2f}, mesh));
    EXPECT_FALSE(AreaBodiesSpawner::IsPointInsideCollider({3, 0, 0}, mesh));
}

TEST_F(AreaBodiesSpawnerTest, TheTransformFlowStartsTheFrontBodyFirstAndHoldsWhilePaused) {
    const Ref<SceneObject> river = Spawn(R"(
children:
  Front: {position: [2, 0, 0]}
  Rear: {position: [0, 0, 0]}
  Spawner: {AreaBodiesSpawner: {spawnedBodies: [/Front, /Rear], flowSpeed: 1, transformFlowMaxDelay: 1}}
)");
    const Ref<AreaBodiesSpawner> spawner = At<AreaBodiesSpawner>(river, "Spawner");
    const Ref<Transform> front = At<Transform>(river, "Front");
    const Ref<Transform> rear = At<Transform>(river, "Rear");
    StepFrames();
    spawner->StartFlowTransform();
    EXPECT_TRUE(front->GetComponent<Rigidbody>()->IsKinematic());

    StepSeconds(0.5f);
    EXPECT_NEAR(front->Position().x, 2.5f, 0.05f);
    // Being last in line, the rear body waits the full second, so it has not moved at all.
    EXPECT_EQ(rear->Position().x, 0);

    MainGame::SetIsGamePaused(true);
    StepSeconds(1);
    EXPECT_NEAR(front->Position().x, 2.5f, 0.05f);
    MainGame::SetIsGamePaused(false);

    StepSeconds(0.5f);
    EXPECT_NEAR(front->Position().x, 3, 0.05f);
    // The pause holds movement but not the wait. The rear's second runs out halfway through the
    // pause, so both bodies cover 0.5 in the last half second. Had the wait been held too, the
    // rear would still be near 0.
    EXPECT_NEAR(rear->Position().x, 0.5f, 0.05f);

    spawner->ResetBodiesPos(false);
    EXPECT_EQ(front->Position(), Vector3(2, 0, 0));
    EXPECT_FALSE(front->GetComponent<Rigidbody>()->IsKinematic());
}

TEST_F(AreaBodiesSpawnerTest, BodiesInOneLineAllSetOffAtOnce) {
    const Ref<SceneObject> river = Spawn(R"(
children:
  A: {position: [1, 0, 0]}
  B: {position: [1, 0, 5]}
  Spawner: {AreaBodiesSpawner: {spawnedBodies: [/A, /B], transformFlowMaxDelay: 3}}
)");
    // Both bodies are at x = 1, so the line has no length by which to share out the delay of 3.
    // Neither may wait, and the 5 units between them in z must not count.
    At<AreaBodiesSpawner>(river, "Spawner")->StartFlowTransform();
    StepSeconds(0.2f);
    EXPECT_GT(At<Transform>(river, "A")->Position().x, 1.1f);
    EXPECT_GT(At<Transform>(river, "B")->Position().x, 1.1f);
}

TEST_F(AreaBodiesSpawnerTest, ThePhysicsFlowFollowsTheSplineAndLetsFarBodiesBe) {
    const Ref<SceneObject> river = Spawn(R"(
children:
  Spline: {SplineContainer: {splines: [[[0, 0, 0], [0, 0, 20]]]}}
  Near: {position: [0.5, 0, 2], Rigidbody: {}, SphereCollider: {radius: 0.2}}
  Far: {position: [30, 0, 2], Rigidbody: {}, SphereCollider: {radius: 0.2}}
  Spawner:
    AreaBodiesSpawner: {spawnedBodies: [/Near, /Far], flowSpline: /Spline, flowSpeed: 2, speedRandomness: 0}
)");
    StepFrames();
    At<AreaBodiesSpawner>(river, "Spawner")->StartFlow();
    // At a speed of 2, Near gets from z = 2 to about 6 at most, well short of the spline's end at
    // 20.
    StepSeconds(2);

    const Ref<Rigidbody> near = At<Rigidbody>(river, "Near");
    const Ref<Rigidbody> far = At<Rigidbody>(river, "Far");
    EXPECT_FALSE(near->useGravity);
    EXPECT_EQ(near->linearDamping, 1);
    EXPECT_GT(near->Velocity().z, 1);
    // Near lies 0.5 beside the spline and is carried along it, not drawn towards it.
    EXPECT_NEAR(near->Velocity().x, 0, 0.01f);
    EXPECT_EQ(far->Velocity(), Vector3::ZERO);
}

TEST_F(AreaBodiesSpawnerTest, TheJitterHashStaysBelowOne) {
    EXPECT_EQ(AreaBodiesSpawner::HashTo01(0), 0);
    float lowest = 1;
    float highest = 0;
    for (uint32_t value : {1u, 2u, 76543u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
        const float hashed = AreaBodiesSpawner::HashTo01(value);
        // A float holds 24 significant bits, so a 32-bit number close to the top rounds up to
        // 2^32, and dividing by 2^32 would give exactly 1.
        EXPECT_TRUE(hashed >= 0 && hashed < 1) << value;
        lowest = Math::Min(lowest, hashed);
        highest = Math::Max(highest, hashed);
    }
    // A hash that returned the same number for all inputs would pass the range check but not this
    // one.
    EXPECT_LT(lowest, highest);
    for (uint32_t value = 0; value < 100000; value += 7) ASSERT_LT(AreaBodiesSpawner::HashTo01(value), 1) << value;
}

TEST_F(AreaBodiesSpawnerTest, TheDestroyerTakesOnlyTrailerBodies) {
    const Ref<SceneObject> river = Spawn(R"(
children:
  Weir: {position: [3, 0, 0], BoxCollider: {isTrigger: true, size: [1, 4, 4]}, BodyAreaDestroyer: {spawner: /Spawner}}
  Body_Trailer_1: {Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.3}}
  Log: {position: [0, 0, 1], Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.3}}
  Spawner: {AreaBodiesSpawner: {spawnedBodies: [/Body_Trailer_1, /Log]}}
)");
    const Ref<AreaBodiesSpawner> spawner = At<AreaBodiesSpawner>(river, "Spawner");
    const Ref<SceneObject> trailer = At(river, "Body_Trailer_1");
    // Hides the fixture's log until the end of this test.
    const Ref<SceneObject> log = At(river, "Log");
    StepFrames();
    // Both bodies start outside the weir, which spans x from 2.5 to 3.5, and are then moved into
    // it. They have the same components, so the name is what tells them apart.
    trailer->GetComponent<Rigidbody>()->SetPosition({3, 0, 0});
    log->GetComponent<Rigidbody>()->SetPosition({3, 0, 1});
    StepFrames(3);
    EXPECT_FALSE(trailer);
    EXPECT_TRUE(log);
    // The destroyed body is also taken off the spawner's list, not left there as a dead reference.
    EXPECT_EQ(spawner->spawnedBodies, (List<Weak<SceneObject>>{log}));
}

}  // namespace
}  // namespace hollowmere
