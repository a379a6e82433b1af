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
        box->GetTransform()->SetPosition(Vector3(i % COLUMNS, 0, i / COLUMNS) * 2);
        box->AddComponent<BoxCollider>();
    }
    Physics::SyncTransforms();
    return root;
}

void FortyThousandBoxOverlaps(benchmark::State& state) {
    const Ref<SceneObject> field = LayBoxes(5'000);
    for (auto _ : state) {
        for (int i = 0; i < 40'000; ++i) {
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
        ball->GetTransform()->SetPosition({i * 4.0f, 1, 20});
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Rigidbody>()->canSleep = false;
    }
    for (auto _ : state) Physics::Step(0.02f);
    DestroyNow(field);
}
BENCHMARK(PhysicsStepAmongStatics)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
