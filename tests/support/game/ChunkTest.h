#pragma once

#include "engine/render/Camera.h"
#include "engine/render/rig/VirtualCamera.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "support/SceneTest.h"

namespace hollowmere {

// A streamed thing that only writes down what it is told.
struct ChunkProbe : Object, IChunkableObject, IChunkVisibilityStateReceiver, IChunkVisibilityAsyncLoadReceiver {
    BurstableBounds box;
    List<ChunkVisibilityState> states;
    List<bool> shows;
    List<bool> asyncShows;  // the passes that let parts load over frames

    explicit ChunkProbe(BurstableBounds box) : box(box) {}

    BurstableBounds GetChunkableData() override { return box; }
    void UpdateChunkVisibility(bool isVisible) override { shows.Add(isVisible); }
    void UpdateChunkVisibility(bool isVisible, bool) override { asyncShows.Add(isVisible); }
    void UpdateChunkVisibilityState(ChunkVisibilityState state) override { states.Add(state); }

    void Forget() {
        states.Clear();
        shows.Clear();
        asyncShows.Clear();
    }
};

// A box on the ground, from x0 to x1 and z0 to z1, one unit high.
inline BurstableBounds GroundBox(float x0, float x1, float z0, float z1, float y0 = 0, float y1 = 1) {
    return {{(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2}, {x1 - x0, y1 - y0, z1 - z0}};
}

// A chunk manager and a world camera that looks straight down at the ground: it sees x from -8 to 8 and z from
// -5 to 5 around the point below it.
class ChunkTest : public engine::SceneTest {
protected:
    static constexpr float HALF_WIDTH = 8;
    static constexpr float HALF_DEPTH = 5;

    void SetUp() override {
        rig = Spawn(R"(
CameraSystem: {worldCamera: World}
children:
  World:
    position: [0, 50, 0]
    rotation: [90, 0, 0]
    Camera: {orthographic: true, orthographicSize: 5}
    MainCamera: {cameraComponent: .}
  Main:
    CameraController: {}
)");
        camera = At<Camera>(rig, "World");
        camera->SetProjectionMatrix(Matrix4::Ortho(-HALF_WIDTH, HALF_WIDTH, -HALF_DEPTH, HALF_DEPTH, 0.3f, 100));
        MoveCameraTo(0, 0);
    }

    Ref<ChunkProbe> Register(BurstableBounds box, ChunkManagerLayerType layer = ChunkManagerLayerType::StaticObjects) {
        const Ref<ChunkProbe> probe = New<ChunkProbe>(box);
        manager->RegisterChunks({Ref<IChunkableObject>(probe)}, layer);
        return probe;
    }

    // The rig may tilt the camera as the game does; the tests look straight down.
    void MoveCameraTo(float x, float z) {
        const Vector3 position{x, 50, z};
        camera->GetTransform()->SetPosition(position);
        camera->SetWorldToCameraMatrix(Matrix4::Rotate(Quaternion::Euler(-90, 0, 0)) * Matrix4::Translate(-position));
    }
    void RaiseCameraUpdate() { CameraBrain::OnCameraUpdated(nullptr); }

    Ref<ChunkManager> manager = ChunkManager::Instance();
    Ref<SceneObject> rig;
    Ref<Camera> camera;
};

}  // namespace hollowmere
