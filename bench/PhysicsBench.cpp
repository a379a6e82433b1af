/*
 * Times the physics on a field of static boxes: overlap queries, steps with a few moving spheres,
 * and steps with a thousand bodies whose colliders change size. Each benchmark lays its own field
 * before the timed loop and destroys it afterwards, so none leaves its objects to the next.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

constexpr int COLUMNS = 100;

// Unit boxes on a grid two units apart, which go with the returned root.
Ref<SceneObject> LayBoxes(int count) {
    Ref<SceneObject> root = New<SceneObject>("Field");
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> box = New<SceneObject>("Box", root->GetTransform());
        // The whole-number division gives the row: box 250 is in column 50 of row 2, at (100, 0,
        // 4).
        box->GetTransform()->SetPosition(Vector3(i % COLUMNS, 0, i / COLUMNS) * 2);
        box->AddComponent<BoxCollider>();
    }
    // Called once after all boxes are placed, so the first timed query or step does not pay for
    // it.
    Physics::SyncTransforms();
    return root;
}

void FortyThousandBoxOverlaps(benchmark::State& state) {
    const Ref<SceneObject> field = LayBoxes(5'000);
    for (auto _ : state) {
        for (int i = 0; i < 40'000; ++i) {
            // The queries form a 200 by 200 grid reaching 63.68 units along x and z, well inside
            // the field of 198 by 98. Its spacing of 0.32 does not match that of the boxes, so
            // some queries meet a box and others fall in a gap.
            benchmark::DoNotOptimize(Physics::OverlapBox(Vector3(i % 200, 0, i / 200) * 0.32f, {0.15f, 1, 0.15f}));
        }
    }
    DestroyNow(field);
}
BENCHMARK(FortyThousandBoxOverlaps)->Unit(benchmark::kMillisecond);

void PhysicsStepAmongStatics(benchmark::State& state) {
    const Ref<SceneObject> field = LayBoxes(10'000);
    for (int i = 0; i < 50; ++i) {
        const Ref<SceneObject> ball = New<SceneObject>("Ball", field->GetTransform());
        // The spheres are four units apart along the row of boxes at z = 20, each above every
        // second box.
        ball->GetTransform()->SetPosition({i * 4.0f, 1, 20});
        ball->AddComponent<SphereCollider>();
        // Sleeping would take work out of the later steps, and the time would then depend on the
        // number of iterations.
        ball->AddComponent<Rigidbody>()->canSleep = false;
    }
    for (auto _ : state) Physics::Step(0.02f);
    DestroyNow(field);
}
BENCHMARK(PhysicsStepAmongStatics)->Unit(benchmark::kMillisecond);

constexpr int NEW_BODIES = 1'000;
constexpr float GROWN_RADIUS = 0.2f;
constexpr float GROWTH_PER_STEP = 0.005f;
// Enough to reach full size: from 0.001 the radius is 0.196 after 39 steps, and the 40th would
// give 0.201, which GrowEach caps at 0.2.
constexpr int STEPS_TO_GROW = 40;

// A thousand bodies put down on the ground between the boxes, each with a collider that starts tiny and grows a
// little every step, as things dropped into the world do.
Ref<SceneObject> LayGrowingBodies(const Ref<SceneObject>& field) {
    const Ref<SceneObject> bodies = New<SceneObject>("Bodies", field->GetTransform());
    for (int i = 0; i < NEW_BODIES; ++i) {
        const Ref<SceneObject> body = New<SceneObject>("Body", bodies->GetTransform());
        // Boxes stand at even coordinates, so the added one puts each body in the middle of a gap:
        // body 60 lands at (21, 0, 3).
        body->GetTransform()->SetPosition(Vector3(i % 50, 0, i / 50) * 2 + Vector3(1, 0, 1));
        const Ref<Rigidbody> rigidbody = body->AddComponent<Rigidbody>();
        rigidbody->interpolate = true;
        rigidbody->continuous = true;
        const Ref<SceneObject> shape = New<SceneObject>("Collider", body->GetTransform());
        const Ref<CapsuleCollider> collider = shape->AddComponent<CapsuleCollider>();
        // Centre and height are already those of the grown capsule, which spans 0 to 0.4 above the
        // body's origin; only the radius changes later.
        collider->SetCenter({0, GROWN_RADIUS, 0});
        collider->SetHeight(2 * GROWN_RADIUS);
        collider->SetRadius(0.001f);
    }
    Physics::SyncTransforms();
    return bodies;
}

void GrowEach(const Ref<SceneObject>& bodies) {
    for (const Ref<CapsuleCollider>& collider : bodies->GetComponentsInChildren<CapsuleCollider>()) {
        collider->SetRadius(std::min(GROWN_RADIUS, collider->Radius() + GROWTH_PER_STEP));
    }
}

// What the first second of a loaded yard asks of the physics: every new body awake while its collider grows.
void PhysicsStepsOfThousandGrowingBodies(benchmark::State& state) {
    const Ref<SceneObject> field = LayBoxes(10'000);
    const Ref<SceneObject> ground = New<SceneObject>("Ground", field->GetTransform());
    // Half a unit down with a height of one puts the ground's top at 0, where the bodies start.
    ground->GetTransform()->SetPosition({100, -0.5f, 100});
    ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
    for (auto _ : state) {
        // Laying and destroying the bodies is kept out of the time. Each iteration needs new ones,
        // because the last left its colliders fully grown.
        state.PauseTiming();
        const Ref<SceneObject> bodies = LayGrowingBodies(field);
        state.ResumeTiming();
        for (int step = 0; step < STEPS_TO_GROW; ++step) {
            GrowEach(bodies);
            Physics::Step(0.02f);
        }
        state.PauseTiming();
        DestroyNow(bodies);
        state.ResumeTiming();
    }
    state.counters["steps"] = STEPS_TO_GROW;
    DestroyNow(field);
}
BENCHMARK(PhysicsStepsOfThousandGrowingBodies)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
