/*
 * Plays small physics scenes, spawned from inline text, at the fixed time step and compares
 * resting places, contact normals and query results with figures worked out by hand. A listener
 * component writes each trigger entry and exit into one string, so the order and number of events
 * are checked along with their occurrence. Queries are also held against a plain distance
 * calculation over seeded random solids. Within a test the checks build on each other, since a
 * later one starts from the poses and often the trail that earlier ones left.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

// The trail grows by "+Name" for an entry and "-Name" for an exit, in 3D and 2D alike, so "+B-B"
// means that B came and went once. Stays are only counted.
struct Witness : Behaviour, ITriggerListener, ICollisionListener, ITrigger2DListener {
    void OnTriggerEnter(const Ref<Collider>& other) override {
        trail += "+" + other->Name();
        // The other object goes while its entry is still being delivered, so the engine has to
        // cope with a collider that vanishes in the middle of its events. The name is noted first,
        // while the object still lives.
        if (destroysWhatEnters) DestroyNow(other->GetSceneObject());
    }
    void OnTriggerStay(const Ref<Collider>&) override { ++triggerStays; }
    void OnTriggerExit(const Ref<Collider>& other) override { trail += "-" + other->Name(); }
    void OnCollisionEnter(const Collision& collision) override {
        ++collisionEnters;
        // An entry also passes through the stay handler, so the normal is known from the first
        // step of a touch and not from the second.
        OnCollisionStay(collision);
    }
    void OnCollisionStay(const Collision& collision) override {
        normals.Set(collision.collider->Name(), collision.contacts.First().normal);
    }
    void OnCollisionExit(const Collision& collision) override {
        ++collisionExits;
        exitContacts += collision.contacts.Count();
    }
    void OnTriggerEnter2D(const Ref<Collider2D>& other) override { trail += "+" + other->Name(); }
    void OnTriggerExit2D(const Ref<Collider2D>& other) override { trail += "-" + other->Name(); }

    std::string trail;
    OrderedMap<std::string, Vector3> normals;
    bool destroysWhatEnters = false;
    int triggerStays = 0;
    int collisionEnters = 0;
    int collisionExits = 0;
    int exitContacts = 0;
};

class PhysicsTest : public SceneTest {
protected:
    // Frames and physics share one time step, so Step(5) stands for five physics steps and stays
    // can be counted exactly.
    void SimulatePhysics() override { Physics::Step(Time::FixedDeltaTime()); }
    void Step(int count = 1) { StepFrames(count, Time::FixedDeltaTime()); }
};

TEST_F(PhysicsTest, ACapsuleWalksUpASlopeAndIsStoppedByAWall) {
    const Ref<SceneObject> world = Spawn(R"(
children:
  Floor: {MeshCollider: {mesh: {shapes: [{kind: Ground, size: [20, 0, 20]}]}}}
  Slope: {position: [2, 0, 0], rotation: [0, 0, 20], BoxCollider: {center: [3, -0.5, 0], size: [6, 1, 4]}}
  Wall: {position: [6.5, 0, 0], BoxCollider: {size: [1, 10, 4]}}
  Walker:
    Rigidbody: {freezeRotation: true, linearDamping: 2, canSleep: false}
    children:
      Feet: {CapsuleCollider: {center: [0, 0.5, 0], radius: 0.2, material: {friction: 0}}}
)");
    const Ref<Rigidbody> walker = At<Rigidbody>(world, "Walker");
    const Ref<Witness> witness = walker->GetSceneObject()->AddComponent<Witness>();
    for (int step = 0; step < 300; ++step) {
        // Cleared before every step, so that the map holds the contacts of this step alone and an
        // empty map means the walker touched nothing.
        witness->normals.Clear();
        walker->AddForce({6, 0, 0});
        Step();
        ASSERT_FALSE(step > 1 && witness->normals.IsEmpty())
            << "no contact in step " << step << " at " << walker->Position().ToString("F4");
    }
    // The wall's near face is at 6.5 - 0.5 = 6 and the capsule's radius is 0.2, so its axis stops
    // at 5.8. The slope's top starts at x 2 and height 0, which makes it 3.8 * tan 20 = 1.38 high
    // there.
    EXPECT_NEAR(walker->Position().x, 5.8f, 0.02f);
    EXPECT_NEAR(walker->Position().y, 1.39f, 0.03f);
    EXPECT_NEAR(Vector3::Angle(witness->normals["Slope"], Vector3::UP), 20, 0.5f);
    // Normals point from the other collider towards the witness, so the wall on the right gives
    // one to the left.
    EXPECT_LT(Vector3::Angle(witness->normals["Wall"], Vector3::LEFT), 0.5f);
    EXPECT_EQ(walker->Rotation(), Quaternion::IDENTITY);
}

TEST_F(PhysicsTest, BodiesLandSleepAndRespectLayers) {
    Physics::IgnoreLayerCollision(11, 3);
    const Ref<SceneObject> world = Spawn(R"(
children:
  Floor: {layer: 11, BoxCollider: {size: [20, 0.02, 20]}}
  Crate: {position: [0, 1, 0], Rigidbody: {}, BoxCollider: {size: [0.4, 0.4, 0.4]}}
  Bullet: {position: [2, 5, 0], Rigidbody: {continuous: true}, SphereCollider: {radius: 0.05}}
  Ghost: {layer: 3, position: [4, 1, 0], Rigidbody: {}, SphereCollider: {}}
  Aloof: {position: [6, 1, 0], Rigidbody: {}, SphereCollider: {excludedLayers: 2048}}
)");
    // At this speed even a hundredth of a second covers 0.7, many times the floor's thickness of
    // 0.02. A test of the end positions alone could miss the floor, so the bullet depends on its
    // continuous flag.
    At<Rigidbody>(world, "Bullet")->SetVelocity({0, -70, 0});
    Step(100);
    const Ref<Rigidbody> crate = At<Rigidbody>(world, "Crate");
    // The floor's top is at 0.01. The crate's half height of 0.2 brings it to 0.21, and the
    // bullet's radius of 0.05 brings that one to 0.06 below.
    EXPECT_NEAR(crate->Position().y, 0.21f, 0.01f);
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_NEAR(At<Rigidbody>(world, "Bullet")->Position().y, 0.06f, 0.01f);
    // Both fall through the floor on layer 11: the ghost because its layer 3 ignores that layer,
    // the other through its own mask, 2048 being 1 << 11.
    EXPECT_LT(At<Rigidbody>(world, "Ghost")->Position().y, -5);
    EXPECT_LT(At<Rigidbody>(world, "Aloof")->Position().y, -5);

    crate->SetKinematic(true);
    // Gravity does not move a kinematic body, so the height is compared without a tolerance.
    crate->SetPosition({0, 3, 0});
    Step(10);
    EXPECT_EQ(crate->Position().y, 3);
    crate->SetKinematic(false);
    // The box grows on a living body. Landing at 0.01 + 0.5 = 0.51 shows that the new size is in
    // use, since the old one would rest at 0.21.
    At<BoxCollider>(world, "Crate")->SetSize({1, 1, 1});
    Step(100);
    EXPECT_NEAR(crate->Position().y, 0.51f, 0.01f);
}

// A collider that was placed as a fixed obstacle, and moved as one, joins a body given to it later, or one it is
// put under, and is fixed again once the body is gone.
TEST_F(PhysicsTest, AMovedColliderFollowsTheBodiesThatComeAndGoAboveIt) {
    const Ref<SceneObject> world = Spawn(R"(
children:
  Floor: {BoxCollider: {size: [20, 0.02, 20]}}
  Crate: {position: [0, 2, 0], BoxCollider: {size: [0.4, 0.4, 0.4]}}
  Faller: {position: [3, 2, 0], Rigidbody: {freezeRotation: true}, SphereCollider: {radius: 0.1}}
  Loose: {position: [3, 1, 0], BoxCollider: {size: [0.4, 0.4, 0.4]}}
  Ball: {position: [6, 3, 0], Rigidbody: {}, SphereCollider: {radius: 0.1}}
)");
    const Ref<SceneObject> crate = At<BoxCollider>(world, "Crate")->GetSceneObject();
    // Raises the crate from 2 to 2.4 while it has no body, so the engine has already handled it as
    // a moving obstacle when the body arrives.
    for (int step = 0; step < 5; ++step) {
        crate->GetTransform()->SetPosition({0, 2 + 0.1f * static_cast<float>(step), 0});
        Step();
    }
    const Ref<Rigidbody> crateBody = crate->AddComponent<Rigidbody>();
    At<BoxCollider>(world, "Loose")->GetTransform()->SetParent(At<Rigidbody>(world, "Faller")->GetTransform());
    Step(150);
    EXPECT_NEAR(crateBody->Position().y, 0.21f, 0.01f);
    // The faller rests on the box it was given, a metre below its centre: neither on the floor (0.11) nor on top of
    // the box (1.3).
    EXPECT_NEAR(At<Rigidbody>(world, "Faller")->Position().y, 1.18f, 0.05f);

    // Takes away the body alone. The box collider stays on the object and has to hold still where
    // it is put next, with nothing to make it fall.
    DestroyNow(crateBody);
    crate->GetTransform()->SetPosition({6, 0.21f, 0});
    const Ref<Rigidbody> ball = At<Rigidbody>(world, "Ball");
    ball->SetPosition({6, 1, 0});
    ball->SetVelocity(Vector3::ZERO);
    Step(150);
    // The crate's top is at 0.21 + 0.2 = 0.41 and the ball's radius is 0.1. Had the collider not
    // come along to x 6, the ball would lie on the floor at 0.11.
    EXPECT_NEAR(ball->Position().y, 0.51f, 0.02f);
}

TEST_F(PhysicsTest, KinematicTriggersReportAndMayBeDestroyedByTheirHandlers) {
    const Ref<SceneObject> world = Spawn(R"(
children:
  A: {Rigidbody: {isKinematic: true}, SphereCollider: {isTrigger: true}}
  B: {position: [5, 0, 0], Rigidbody: {isKinematic: true}, BoxCollider: {isTrigger: true}}
)");
    const Ref<Witness> a = At(world, "A")->AddComponent<Witness>();
    const Ref<Witness> b = At(world, "B")->AddComponent<Witness>();
    // A disabled behaviour still hears triggers: this one's trail is expected to fill all the
    // same.
    b->SetEnabled(false);
    // The first two places overlap A and the third does not, so two touching steps in a row must
    // give a single entry.
    for (const float x : {0.9f, 0.8f, 1.1f}) {
        b->GetTransform()->SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_EQ(a->trail, "+B-B");
    EXPECT_EQ(b->trail, "+A-A");

    // B is destroyed inside the entry handler of a. That side still gets the matching exit, while
    // B's own witness hears nothing of this second touch. Its trail can be read afterwards because
    // the Ref keeps the object.
    a->destroysWhatEnters = true;
    b->GetTransform()->SetPosition({});
    Step(3);
    EXPECT_EQ(a->trail, "+B-B+B-B");
    EXPECT_EQ(b->trail, "+A-A");
}

// A touch that lasts is entered once, stayed in at every step after, and left once; one that begins again after it
// ended is entered anew. A collision is left without contact points.
TEST_F(PhysicsTest, ALastingTouchIsEnteredOnceStayedInAndLeftOnce) {
    const Ref<SceneObject> world = Spawn(R"(
children:
  Floor: {BoxCollider: {size: [20, 0.02, 20]}}
  Crate: {position: [0, 0.21, 0], Rigidbody: {}, BoxCollider: {size: [0.4, 0.4, 0.4]}}
  A: {position: [5, 3, 0], Rigidbody: {isKinematic: true}, SphereCollider: {isTrigger: true}}
  B: {position: [8, 3, 0], Rigidbody: {isKinematic: true}, BoxCollider: {isTrigger: true}}
)");
    const Ref<Witness> a = At(world, "A")->AddComponent<Witness>();
    const Ref<Rigidbody> crate = At<Rigidbody>(world, "Crate");
    const Ref<Witness> witness = crate->GetSceneObject()->AddComponent<Witness>();
    At(world, "B")->GetTransform()->SetPosition({5.5f, 3, 0});
    Step(5);
    EXPECT_EQ(a->trail, "+B");
    // Of the five steps the first brings the entry and the other four bring the stays.
    EXPECT_EQ(a->triggerStays, 4);
    At(world, "B")->GetTransform()->SetPosition({8, 3, 0});
    Step(2);
    At(world, "B")->GetTransform()->SetPosition({5.5f, 3, 0});
    Step(2);
    EXPECT_EQ(a->trail, "+B-B+B");
    EXPECT_EQ(a->triggerStays, 5);

    Step(30);
    EXPECT_EQ(witness->collisionEnters, 1);
    // The crate began at its resting height, so it has touched the floor since the start. Lifting
    // it ends the touch, and making it kinematic keeps it from falling back.
    crate->GetTransform()->SetPosition({0, 5, -9});
    crate->SetKinematic(true);
    Step(2);
    EXPECT_EQ(witness->collisionExits, 1);
    EXPECT_EQ(witness->exitContacts, 0);
}

// An overlap that lasts is not tested again while neither side changes; turning one side or moving it away ends the
// overlap, even when its bounds were asked for between the steps.
TEST_F(PhysicsTest, AnOverlapEndsWhenOneSideTurnsOrMovesAway) {
    const Ref<SceneObject> world = Spawn(R"(
children:
  Bar: {Rigidbody: {isKinematic: true}, BoxCollider: {isTrigger: true, size: [4, 0.2, 0.2]}}
  Ball: {position: [1.5, 0, 0], Rigidbody: {isKinematic: true}, SphereCollider: {isTrigger: true, radius: 0.2}}
)");
    const Ref<Witness> ball = At(world, "Ball")->AddComponent<Witness>();
    const Ref<Transform> bar = At(world, "Bar")->GetTransform();
    Step(3);
    EXPECT_EQ(ball->trail, "+Bar");
    EXPECT_EQ(ball->triggerStays, 2);

    // The bar reaches from x -2 to 2 and so covers the ball at 1.5. Turned a quarter about y it
    // lies along z, 0.1 wide to either side, and clears the ball although its centre has not
    // moved.
    bar->SetRotation(Quaternion::Euler(0, 90, 0));
    Step(2);
    EXPECT_EQ(ball->trail, "+Bar-Bar");
    bar->SetRotation(Quaternion::Euler(0, 0, 0));
    Step(2);
    EXPECT_EQ(ball->trail, "+Bar-Bar+Bar");

    bar->SetPosition({0, 0, 3});
    // The result is dropped because the asking is what matters: working out the bounds here must
    // not make the next step take the move as already dealt with.
    At<Collider>(world, "Bar")->GetShapeBounds();
    Step(2);
    EXPECT_EQ(ball->trail, "+Bar-Bar+Bar-Bar");
}

// A body at rest keeps what it found near it until something in its reach changes, however few or many things do.
TEST_F(PhysicsTest, ABodyAtRestSeesTriggersComeAndGo) {
    const Ref<SceneObject> world = Spawn(R"(
children:
  Floor: {BoxCollider: {size: [20, 0.02, 20]}}
  Crate: {position: [0, 0.3, 0], Rigidbody: {}, BoxCollider: {size: [0.4, 0.4, 0.4]}}
  Gate: {position: [5, 0.2, 0], BoxCollider: {isTrigger: true, size: [1, 1, 1]}}
)");
    const Ref<Rigidbody> crate = At<Rigidbody>(world, "Crate");
    const Ref<Witness> witness = crate->GetSceneObject()->AddComponent<Witness>();
    Step(100);
    // The rest of the test means something only for a sleeping body, so it ends here if the crate
    // is still awake.
    ASSERT_TRUE(crate->IsSleeping());
    const Ref<Transform> gate = At(world, "Gate")->GetTransform();
    List<Ref<Transform>> farAway;
    // A row of boxes at x -9, out of reach of both crate and gate. Moving them makes the changes
    // of one step many, where the gate alone makes them few.
    for (int index = 0; index < 100; ++index) {
        farAway.Add(Spawn("BoxCollider: {size: [0.2, 0.2, 0.2]}")->GetTransform());
        farAway.Last()->SetPosition({-9, 0, index * 0.1f});
    }

    struct Change {
        Vector3 gateAt;
        bool movesManyOthers;
        const char* trail;
    };
    // Entry and exit are each checked twice, once with a single changed collider and once with 101
    // of them.
    for (const Change change : {Change{{0, 0.2f, 0}, false, "+Gate"}, Change{{5, 0.2f, 0}, false, "-Gate"},
                                Change{{0, 0.2f, 0}, true, "+Gate"}, Change{{5, 0.2f, 0}, true, "-Gate"}}) {
        witness->trail.clear();
        gate->SetPosition(change.gateAt);
        if (change.movesManyOthers) {
            for (const Ref<Transform>& other : farAway) other->SetPosition(other->Position() + Vector3{0, 0, 0.01f});
        }
        Step(3);
        EXPECT_EQ(witness->trail, change.trail) << "gate at " << change.gateAt.ToString();
    }

    witness->trail.clear();
    // This trigger comes into being on top of the sleeping crate, so the entry has to follow from
    // a new collider and not from a moved one.
    const Ref<Transform> newcomer =
        At(Spawn("children: {Newcomer: {position: [0, 0.2, 0], BoxCollider: {isTrigger: true}}}"), "Newcomer")
            ->GetTransform();
    Step(3);
    newcomer->SetPosition({0, 0.2f, 4});
    Step(3);
    EXPECT_EQ(witness->trail, "+Newcomer-Newcomer");
}

// Crates at rest keep what they found near them; a gate that moves is heard by the crates it reaches and leaves, and
// by no other.
TEST_F(PhysicsTest, AmongBodiesAtRestOnlyThoseAMovedGateReachesHearIt) {
    const Ref<SceneObject> world = Spawn(R"(
children:
  Floor: {BoxCollider: {size: [40, 0.02, 4]}}
  Gate: {position: [0, 0.2, 3], BoxCollider: {isTrigger: true, size: [1, 1, 1]}}
)");
    constexpr int CRATES = 12;
    // The crates stand 3 apart, from -16 for index 0 to 17 for index 11, on a floor that reaches
    // 20 to either side. The gate is 1 wide and so touches one crate at a time.
    const auto crateX = [](int index) { return index * 3.0f - 16; };
    List<Ref<Witness>> witnesses;
    for (int index = 0; index < CRATES; ++index) {
        const Ref<SceneObject> crate = Spawn("{Rigidbody: {}, BoxCollider: {size: [0.4, 0.4, 0.4]}}");
        crate->GetTransform()->SetPosition({crateX(index), 0.3f, 0});
        witnesses.Add(crate->AddComponent<Witness>());
    }
    Step(100);
    const Ref<Transform> gate = At(world, "Gate")->GetTransform();

    constexpr int NONE = -1;
    int reached = NONE;
    // The tour enters from nowhere, passes from one crate straight to its neighbour, leaves for
    // empty space, returns, jumps across the row, and is at last set to the place it already has,
    // which must stay silent.
    for (const int next : {3, 4, NONE, 11, 0, 0}) {
        for (const Ref<Witness>& witness : witnesses) witness->trail.clear();
        gate->SetPosition(next == NONE ? Vector3{0.5f, 0.2f, 3} : Vector3{crateX(next), 0.2f, 0});
        Step(3);
        for (int index = 0; index < CRATES; ++index) {
            // When the gate has moved, the crate it left and the one it reached differ, so at most
            // one of the two parts is filled. NONE matches no index and so expects nothing.
            const bool moved = next != reached;
            const std::string left = moved && index == reached ? "-Gate" : "";
            const std::string entered = moved && index == next ? "+Gate" : "";
            EXPECT_EQ(witnesses[index]->trail, left + entered) << "crate " << index << ", gate at " << next;
        }
        reached = next;
    }
}

// Touches that begin or end in the same step are told in the order the colliders were made, every ending first.
TEST_F(PhysicsTest, TouchesOfOneStepAreToldInTheOrderTheCollidersWereMade) {
    const Ref<SceneObject> world = Spawn(R"(
children:
  Crate: {Rigidbody: {isKinematic: true}, BoxCollider: {size: [1, 1, 1]}}
  A: {position: [5, 0, 0], BoxCollider: {isTrigger: true}}
  B: {position: [5, 0, 2], BoxCollider: {isTrigger: true}}
  C: {position: [5, 0, 4], BoxCollider: {isTrigger: true}}
)");
    const Ref<Witness> witness = At(world, "Crate")->AddComponent<Witness>();
    Step(2);

    struct Move {
        std::vector<std::pair<const char*, Vector3>> places;  // in the order they are moved
        const char* trail;
    };
    const Vector3 onCrate{0, 0, 0};
    // Each move starts from where the last one ended. In the third, C is put on the crate before B
    // is taken off, yet the exit of B has to be told first.
    const std::vector<Move> moves{
        {{{"C", onCrate}, {"B", onCrate}, {"A", onCrate}}, "+A+B+C"},
        {{{"C", {5, 0, 4}}, {"A", {5, 0, 0}}}, "-A-C"},
        {{{"C", onCrate}, {"B", {5, 0, 2}}}, "-B+C"},
    };
    for (const Move& move : moves) {
        witness->trail.clear();
        for (const auto& [name, place] : move.places) At(world, name)->GetTransform()->SetPosition(place);
        Step(1);
        EXPECT_EQ(witness->trail, move.trail);
    }
}

// Nothing moves here: only whether one side is a trigger changes, and each change is heard at the next step.
TEST_F(PhysicsTest, ColliderThatBecomesATriggerIsHeardWhileNothingMoves) {
    const Ref<SceneObject> world = Spawn(R"(
children:
  Sensor: {Rigidbody: {isKinematic: true}, BoxCollider: {size: [1, 1, 1]}}
  Post: {position: [0.3, 0, 0], BoxCollider: {size: [1, 1, 1]}}
  Far: {position: [3, 0, 0], BoxCollider: {isTrigger: true}}
)");
    const Ref<Collider> sensor = At<Collider>(world, "Sensor");
    const Ref<Collider> post = At<Collider>(world, "Post");
    const Ref<Witness> witness = sensor->GetSceneObject()->AddComponent<Witness>();
    Step(3);
    EXPECT_EQ(witness->trail, "");

    struct Change {
        Ref<Collider> collider;
        bool isTrigger;
        const char* trail;
    };
    // Each collider is switched back before the other has its turn, so at most one side is a
    // trigger. The witness sits on the sensor, which is why the post is named whichever side
    // changes.
    for (const Change& change : {Change{post, true, "+Post"}, Change{post, false, "-Post"},
                                 Change{sensor, true, "+Post"}, Change{sensor, false, "-Post"}}) {
        witness->trail.clear();
        change.collider->SetTrigger(change.isTrigger);
        Step(2);
        EXPECT_EQ(witness->trail, change.trail) << change.collider->Name() << " trigger " << change.isTrigger;
    }
}

// A box, a sphere or a capsule as plain geometry: all points within `radius` of a turned box.
struct Solid {
    Ref<Collider> collider;
    Vector3 center;
    Quaternion rotation;
    // Half extents before rounding: zero for a sphere, and y alone for a capsule.
    Vector3 half;
    float radius = 0;

    float DistanceTo(Vector3 point) const {
        // The point is turned into the box's own frame, measured against the box and brought
        // nearer by the radius. For a capsule with half height 0.75 and radius 0.5, a point 2 up
        // its axis gives 2 - 0.75 - 0.5 = 0.75. Inside a plain box the result is 0 and not
        // negative.
        return std::sqrt(Bounds({}, half * 2).SqrDistance(rotation.Inverse() * (point - center))) - radius;
    }
    float DistanceToSegment(Vector3 from, Vector3 to) const {
        float least = INFINITY;
        // Takes the least of 401 samples, so the result can be slightly too large but not too
        // small. The longest segment used here, the diagonal of a cube of 10, has samples about
        // 0.043 apart.
        for (int i = 0; i <= 400; ++i) least = std::min(least, DistanceTo(Vector3::Lerp(from, to, i / 400.0f)));
        return least;
    }
};

Vector3 RandomPoint(float low, float high) {
    // Braces evaluate their items from left to right, so a given seed yields the same points with
    // every compiler; function arguments would not promise that order.
    return {Random::Range(low, high), Random::Range(low, high), Random::Range(low, high)};
}

Solid RandomSolid(int kind) {
    Solid solid{.center = RandomPoint(95, 105), .rotation = Quaternion::Euler(RandomPoint(0, 360))};
    const Ref<SceneObject> object = New<SceneObject>();
    object->GetTransform()->SetPositionAndRotation(solid.center, solid.rotation);
    // Mirrors the object. All three shapes are symmetric, so the expected geometry stays the same
    // while the engine has to handle a negative scale.
    object->GetTransform()->SetLocalScale({-1, 1, 1});
    if (kind == 0) {
        solid.half = RandomPoint(0.1f, 1);
        solid.collider = object->AddComponent<BoxCollider>();
        As<BoxCollider>(solid.collider)->SetSize(solid.half * 2);
    } else if (kind == 1) {
        solid.radius = 0.5f;
        solid.collider = object->AddComponent<SphereCollider>();
    } else {
        solid.radius = 0.5f;
        solid.half.y = 0.75f;
        solid.collider = object->AddComponent<CapsuleCollider>();
        // The full height includes both caps: 2 * (0.75 + 0.5) = 2.5.
        As<CapsuleCollider>(solid.collider)->SetHeight(2.5f);
    }
    return solid;
}

TEST_F(PhysicsTest, QueriesAgreeWithBruteForce) {
    constexpr float RADIUS = 0.4f;
    // Near misses up to this gap are not judged, as sampling and rounding could tip them either
    // way.
    constexpr float GRAZE = 0.02f;
    Random::SetSeed(7);
    List<Solid> solids;
    for (int i = 0; i < 45; ++i) solids.Add(RandomSolid(i % 3));

    for (int round = 0; round < 60; ++round) {
        const Vector3 from = RandomPoint(95, 105);
        const Vector3 to = RandomPoint(95, 105);
        const float length = Vector3::Distance(from, to);
        const auto colliderOf = [](const RaycastHit& hit) { return hit.collider; };
        const auto inSphere = Physics::OverlapSphere(from, 2);
        const auto inCapsule = Physics::OverlapCapsule(from, to, RADIUS);
        const auto onRay = Physics::RaycastAll(from, to - from, length);
        const auto onSweep = Physics::SphereCastAll(from, RADIUS, to - from, length);
        // A box 0.02 thick, turned so that its z axis runs along the segment, stands in for the
        // line itself.
        const auto inRod =
            Physics::OverlapBox((from + to) / 2, {0.01f, 0.01f, length / 2}, Quaternion::LookRotation(to - from));
        const auto onBoxSweep = Physics::BoxCastAll(from, {}, {}, to - from, length).Map(colliderOf);

        for (const Solid& solid : solids) {
            const auto expectFound = [&](const char* query, const List<Ref<Collider>>& found, float gap) {
                // A gap of exactly 0 counts as a hit, because that is what a box reports for a
                // point inside it.
                if (gap > GRAZE || gap <= 0) EXPECT_EQ(found.Contains(solid.collider), gap <= 0) << query << " " << gap;
            };
            const float fromStart = solid.DistanceTo(from);
            const float fromLine = solid.DistanceToSegment(from, to);
            expectFound("sphere", inSphere, fromStart - 2);
            expectFound("capsule", inCapsule, fromLine - RADIUS);
            expectFound("sphere cast", onSweep.Map(colliderOf), fromLine - RADIUS);
            expectFound("box", inRod, fromLine);
            expectFound("box cast", onBoxSweep, fromLine);
            // A ray that starts inside a solid, or barely outside it, is left unjudged, unlike the
            // sweeps above, which have to report solids they start in.
            if (fromStart > GRAZE) expectFound("ray", onRay.Map(colliderOf), fromLine);
            EXPECT_NEAR(Vector3::Distance(solid.collider->ClosestPoint(from), from), std::max(fromStart, 0.0f), 0.01f);

            const RaycastHit hit = onRay.Find([&](const RaycastHit& any) { return any.collider == solid.collider; });
            // One normal's length away from the hit the distance must be 1. That holds only if the
            // point lies on the surface and the normal has unit length and points straight out.
            if (hit.collider) EXPECT_NEAR(solid.DistanceTo(hit.point + hit.normal), 1, 0.01f);
        }
        EXPECT_TRUE(std::ranges::is_sorted(onSweep.Items(), {}, &RaycastHit::distance));
    }
}

TEST_F(PhysicsTest, BatchedBoxOverlapsAnswerAsSingleOnesInTheSameOrder) {
    Random::SetSeed(11);
    for (int i = 0; i < 45; ++i) RandomSolid(i % 3);
    const Vector3 half{0.15f, 2, 0.14f};
    // The centres span 96 to 104 while the probes below run from 95 to 105, so the batch is also
    // asked about places beyond its bounds.
    const Bounds centres({100, 100, 100}, {8, 0, 8});
    // The second filter allows two hits. Which colliders are kept then depends on the order, so
    // batch and single query must cut off at the same place.
    const QueryFilter filters[] = {{}, {QueryFilter::ALL_LAYERS, Triggers::Collide, 2}};

    for (const QueryFilter& filter : filters) {
        const Physics::BoxOverlaps batch(centres, half, filter);
        int hits = 0;
        for (float x = 95; x <= 105; x += 0.3f) {
            for (float z = 95; z <= 105; z += 0.3f) {
                const Vector3 centre(x, 100, z);
                const List<Ref<Collider>> single = Physics::OverlapBox(centre, half, {}, filter);
                EXPECT_TRUE(batch.At(centre) == single) << x << " " << z;
                hits += single.Count();
            }
        }
        // Two empty lists are equal too, so the comparison proves something only if enough probes
        // hit.
        EXPECT_GT(hits, 100) << "the solids lie under the probes";
    }
}

TEST_F(PhysicsTest, MeshesFiltersAndPenetration) {
    const Ref<SceneObject> world = Spawn(R"(
children:
  Crypt: {layer: 8, scale: [-2, 2, 2], MeshCollider: {mesh: {shapes: [{kind: Box}]}}}
  Mist: {layer: 9, position: [0, 3, 0], BoxCollider: {isTrigger: true}}
  Log: {BoxCollider: {enabled: false}}
)");
    const Vector3 above{0.2f, 9, 0.3f};
    EXPECT_EQ(Physics::Raycast(above, Vector3::DOWN, INFINITY)->collider->Name(), "Mist");
    EXPECT_FLOAT_EQ(Physics::Raycast(above, Vector3::DOWN, 20, {~0, Triggers::Ignore})->point.y, 1);
    QueryFilter throughAndThrough(1 << 8);
    throughAndThrough.backFaces = throughAndThrough.manyHitsPerMesh = true;
    // With back faces and several hits per mesh allowed, the ray counts both the top it enters and
    // the bottom it leaves by.
    EXPECT_EQ(Physics::RaycastAll(above, Vector3::DOWN, 20, throughAndThrough).Count(), 2);
    std::array<RaycastHit, 1> nearestOnly;
    EXPECT_EQ(Physics::RaycastNonAlloc(above, Vector3::DOWN, 20, nearestOnly, throughAndThrough), 1);
    EXPECT_FLOAT_EQ(nearestOnly[0].point.y, 1);
    // The sphere starts at 9 and touches the top at 1 when its centre is at 2, so it has travelled
    // 7.
    EXPECT_NEAR(Physics::SphereCast(above, 1, Vector3::DOWN, 20, 1 << 8)->distance, 7, 0.01f);
    EXPECT_EQ(CollectColliderGeometry({{}, {20, 20, 20}}, ~0).at(0).triangles.size(), 36u);
    // What a query passes over takes none of its hits: the one hit allowed goes to what lies behind.
    QueryFilter pastTheMist(~0, Triggers::Collide, 1);
    pastTheMist.passesOver = [](const Ref<Collider>& collider) { return collider->Name() == "Mist"; };
    const List<RaycastHit> pastMist =
        Physics::BoxCastAll(above, {0.1f, 0.1f, 0.1f}, {}, Vector3::DOWN, 20, pastTheMist);
    ASSERT_EQ(pastMist.Count(), 1);
    EXPECT_EQ(pastMist.First().collider->Name(), "Crypt");
    EXPECT_TRUE(Physics::OverlapSphere({0, 3, 0}, 0.5f, pastTheMist).IsEmpty());

    Vector3 direction;
    float depth = 0;
    // The poses are passed in, so neither the disabled collider nor the places in the scene
    // matter. Cubes of side 1 set 0.7 apart in x overlap by 0.3 there and by 0.9 in y, so the
    // shortest way out for the first is to the right.
    ASSERT_TRUE(Physics::ComputePenetration(At<Collider>(world, "Log"), {0.7f, 0.1f, 0}, Quaternion::Euler(0, 90, 0),
                                            At<Collider>(world, "Mist"), {}, {}, direction, depth));
    EXPECT_LT(Vector3::Angle(direction, Vector3::RIGHT), 1);
    EXPECT_NEAR(depth, 0.3f, 0.01f);
}

TEST_F(PhysicsTest, UnsoundCollidersAreLeftOutUntilTheyAreMended) {
    const Ref<SceneObject> world = Spawn(R"(
children:
  Sound: {BoxCollider: {}}
  Speck: {BoxCollider: {size: [0, 0, 0]}}
  Lost: {position: [0, 1, 0], Rigidbody: {}, SphereCollider: {}}
  Astray: {SphereCollider: {}}
  Budding: {scale: [0, 0, 0], CapsuleCollider: {}}
)");
    At<Transform>(world, "Lost")->SetPosition({NAN, 0, 0});
    At<Transform>(world, "Astray")->SetPosition({NAN, 0, 0});
    At<Rigidbody>(world, "Lost")->AddForce({INFINITY, 0, 0});
    Step(5);
    // An object shrunk to nothing on purpose, as things are before they pop up, is left out without a word.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4) << log.ToString();
    EXPECT_FALSE(log.Contains("Budding"));
    // These are Sound and Lost, whose body is still found although its transform was given an
    // unusable position. Mending the other three brings the count to five below.
    EXPECT_EQ(Physics::OverlapSphere({}, 5).Count(), 2);
    EXPECT_TRUE(Physics::OverlapSphere({NAN, 0, 0}, 5).IsEmpty());

    // A box may be flat in one direction; it was the size of zero in all three that left it out.
    At<BoxCollider>(world, "Speck")->SetSize({1, 0, 1});
    At<Transform>(world, "Astray")->SetPosition({});
    At<Transform>(world, "Budding")->SetLocalScale(Vector3::ONE);
    EXPECT_EQ(Physics::OverlapSphere({}, 5).Count(), 5);
}

TEST_F(PhysicsTest, AProbeReportsTheRectanglesItPassesOver) {
    const Ref<SceneObject> map = Spawn(R"(
children:
  Cursor: {Collider2D: {isProbe: true}}
  Town: {position: [100, 0, 0], scale: [2, 2, 1], Collider2D: {size: [20, 20]}}
)");
    const Ref<Witness> town = At(map, "Town")->AddComponent<Witness>();
    // Town is 20 * 2 = 40 wide and spans 80 to 120. The cursor is outside, inside twice and
    // outside again, so the move from 85 to 110 must not count as a new entry.
    for (const float x : {70.0f, 85.0f, 110.0f, 130.0f}) {
        At<Transform>(map, "Cursor")->SetPosition({x, 0, 0});
        Collider2D::DeliverTriggers();
    }
    EXPECT_EQ(town->trail, "+Cursor-Cursor");
}

}  // namespace
}  // namespace engine
