/*
 * Measures how the shared chunk manager copes with many still objects, both in visibility passes
 * and in registration. The visibility benchmarks build a field with its own camera rig, then move
 * or hold the camera and let the manager set each object's flag. The registration benchmarks need
 * no camera and work on a smaller yard. All of them use the one manager instance, so each must
 * leave it without its objects before the next starts.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/streaming/chunks/ChunkManager.h"

namespace hollowmere {
namespace {

// 100,000 objects one unit apart; the camera looks straight down at 25 by 20 of them.
constexpr int OBJECTS_PER_SIDE = 316;
// Half extents of the orthographic view, so 12.5 and 10 give the 25 by 20 units.
constexpr float HALF_WIDTH = 12.5f;
constexpr float HALF_DEPTH = 10;

// Remembers the last visibility it was told, which is how the field counts what the manager shows.
struct StillObject : Object, IChunkableObject {
    BurstableBounds box;
    bool isVisible = false;

    explicit StillObject(Vector3 position) : box(position + Vector3{0, 0.5f, 0}, {0.5f, 1, 0.5f}) {}
    BurstableBounds GetChunkableData() override { return box; }
    void UpdateChunkVisibility(bool visible) override { isVisible = visible; }
};

class StreamedField {
public:
    StreamedField() {
        rig = Instantiate(Template::Parse(R"(
CameraSystem: {worldCamera: World}
children:
  World: {Camera: {orthographic: true}, MainCamera: {cameraComponent: .}}
  Main: {CameraController: {}}
)")
                              ->Root());
        camera = rig->GetTransform()->Find("World")->GetComponent<Camera>();
        // The camera hangs at height 50, so the ground lies between the near plane at 0.3 and the
        // far plane at 100.
        camera->SetProjectionMatrix(Matrix4::Ortho(-HALF_WIDTH, HALF_WIDTH, -HALF_DEPTH, HALF_DEPTH, 0.3f, 100));
        List<Ref<IChunkableObject>> objects;
        for (int x = 0; x < OBJECTS_PER_SIDE; ++x) {
            for (int z = 0; z < OBJECTS_PER_SIDE; ++z) {
                const Ref<StillObject> object =
                    New<StillObject>(Vector3{static_cast<float>(x), 0, static_cast<float>(z)});
                // The same objects go into two lists: this one keeps the concrete type, whose flag
                // is read later, while the other has the interface type that registration takes.
                kept.Add(object);
                objects.Add(object);
            }
        }
        manager->RegisterChunks(objects, ChunkManagerLayerType::StaticObjects);
        // The centre is 158, so the view spans 145.5 to 170.5 in x and 148 to 168 in z, well
        // within the field's 0 to 315. The camera is placed before its updates are enabled, so
        // they start from this view.
        LookAt(OBJECTS_PER_SIDE / 2.0f, OBJECTS_PER_SIDE / 2.0f);
        manager->EnableCameraUpdates();
    }

    // The manager outlives each run of a benchmark, so each field takes its objects away again.
    ~StreamedField() {
        manager->ClearAll();
        DestroyNow(rig);
        // The field's own references must go before the call below, which can free only what
        // nothing refers to any more.
        kept.Clear();
        FreeUnreferenced();
    }

    // Centres the view over a ground point. The transform receives only the position; the downward
    // tilt exists in the view matrix alone, so both must be set together.
    void LookAt(float x, float z) {
        const Vector3 position{x, 50, z};
        camera->GetTransform()->SetPosition(position);
        // The product applies the translation first, bringing the camera to the origin, and then
        // the rotation.
        camera->SetWorldToCameraMatrix(Matrix4::Rotate(Quaternion::Euler(-90, 0, 0)) * Matrix4::Translate(-position));
    }

    int CountVisible() const {
        return kept.CountIf([](const Ref<StillObject>& object) { return object->isVisible; });
    }

    Ref<ChunkManager> manager = ChunkManager::Instance();
    Ref<SceneObject> rig;
    Ref<Camera> camera;
    List<Ref<StillObject>> kept;
};

void VisibilityPassOverAHundredThousandObjects(benchmark::State& state) {
    StreamedField field;
    for (auto _ : state) field.manager->ForceProcessVisibility();
    // Counted after the loop, so the scan over all the objects is not timed.
    state.counters["visible"] = static_cast<double>(field.CountVisible());
    state.counters["candidates"] = static_cast<double>(
        field.manager->GetLayer(ChunkManagerLayerType::StaticObjects)->visibleCandidatesBuffer.Count());
}
BENCHMARK(VisibilityPassOverAHundredThousandObjects)->Unit(benchmark::kMicrosecond);

// A walker's pace at 60 frames a second: about a twentieth of a unit per pass.
void VisibilityPassWhileWalking(benchmark::State& state) {
    StreamedField field;
    float x = 40;
    for (auto _ : state) {
        x += 0.05f;
        // Starts the walk again before the view nears the field's edge. Between 40 and 276 the
        // view covers x from 27.5 to 288.5 at most, and one crossing takes about 4,720 passes, so
        // the jump back is rare.
        if (x > OBJECTS_PER_SIDE - 40) x = 40;
        field.LookAt(x, OBJECTS_PER_SIDE / 2.0f);
        field.manager->TryProcessChunkVisibility(true);
    }
}
BENCHMARK(VisibilityPassWhileWalking)->Unit(benchmark::kMicrosecond);

// Views placed or taken away one at a time, as a player builds and clears a full yard: 10,000 objects two units
// apart, registered one by one and then unregistered one by one.
constexpr int YARD_SIDE = 100;
constexpr float YARD_SPACING = 2;

// Lays the grid column by column, so x = 3 and z = 4 stand at (6, 0, 8). The returned list holds
// the references that let a benchmark register the same objects in every iteration.
List<Ref<IChunkableObject>> YardOfObjects() {
    List<Ref<IChunkableObject>> objects;
    for (int x = 0; x < YARD_SIDE; ++x) {
        for (int z = 0; z < YARD_SIDE; ++z) {
            const Vector3 place{YARD_SPACING * static_cast<float>(x), 0, YARD_SPACING * static_cast<float>(z)};
            objects.Add(New<StillObject>(place));
        }
    }
    return objects;
}

void RegisterTenThousandObjectsOneByOne(benchmark::State& state) {
    const Ref<ChunkManager> manager = ChunkManager::Instance();
    const List<Ref<IChunkableObject>> objects = YardOfObjects();
    for (auto _ : state) {
        for (const Ref<IChunkableObject>& object : objects)
            manager->RegisterStaticChunkableObject(object, ChunkManagerLayerType::StaticWgo);
        state.PauseTiming();
        // The count has to be read before the layer is cleared. Clearing is untimed and gives the
        // next iteration an empty manager.
        state.counters["chunks"] = manager->GetLayer(ChunkManagerLayerType::StaticWgo)->Count();
        manager->ClearAll();
        state.ResumeTiming();
    }
}
BENCHMARK(RegisterTenThousandObjectsOneByOne)->Unit(benchmark::kMillisecond);

void UnregisterTenThousandObjectsOneByOne(benchmark::State& state) {
    const Ref<ChunkManager> manager = ChunkManager::Instance();
    const List<Ref<IChunkableObject>> objects = YardOfObjects();
    for (auto _ : state) {
        state.PauseTiming();
        // Refills the layer in bulk outside the timing, so only the single removals are measured.
        // They take out every object again, which leaves nothing to clear after the loop.
        manager->RegisterChunks(objects, ChunkManagerLayerType::StaticWgo);
        state.ResumeTiming();
        for (const Ref<IChunkableObject>& object : objects)
            manager->UnregisterStaticChunkableObject(object, ChunkManagerLayerType::StaticWgo);
    }
}
BENCHMARK(UnregisterTenThousandObjectsOneByOne)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
