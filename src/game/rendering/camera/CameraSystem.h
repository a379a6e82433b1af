#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/IntVector.h"

namespace engine {
class Camera;
}

namespace hollowmere {

class CameraController;
class MainCamera;

// Numbers are stored in scenes: never reorder.
enum class CameraType { Main, BuildMode, Cinematics, Credits };

// The scene's cameras, of which one is live, and the orthographic size that keeps art pixels whole.
class CameraSystem : public Behaviour {
public:
    static constexpr float SIZE_MULTIPLIER = 100;  // screen pixels per world unit at pixel size 2
    static constexpr float SCREEN_PIXEL_EPSILON = 0.01f;
    static constexpr float UI_EDGE_BIAS = 0.25f;  // added to every rounded screen point

    static inline int curScreenWidth = 0;
    static inline int curScreenHeight = 0;

    static Ref<CameraSystem> Instance();
    Ref<Camera> WorldCamera() const;
    Ref<hollowmere::MainCamera> GetMainCamera() const { return worldCamera; }
    Ref<CameraController> ActiveCameraController() const;
    Vector3 CameraGroundPos() const;
    Ref<Transform> GroundPointTransform() const { return groundPointTransform; }
    // 2 while the world is upscaled, else the resolution's pixel size.
    int ResolutionPiexelSize() const { return resolutionPiexelSize; }
    bool SnapCameraToArtPixels() const { return snapCameraToArtPixels; }

    void SetActiveCamera(CameraType cameraType);
    Ref<CameraController> GetCameraController(CameraType cameraType) const;
    void SetOrthographicSize(float size);
    static float CalculateOrthographicSize(int height, int pixelSize);

    void OnResolutionChanged(IntVector2 resolution);
    void RefreshResolution();
    void ApplyRenderActiveState();
    void ApplyInitialResolution();

    // Whole pixels plus a quarter, so that widgets over the world never shimmer.
    static Vector3 WorldToScreenPoint(Vector3 point);
    static Ray ScreenPointToRay(Vector3 point);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(CameraSystem);

    void SetCameraRenderActiveState();
    void WatchWindowSize();
    void ProcessChunkVisibilityForUpcomingResolution(const Ref<Camera>& camera, float size);

    static inline Weak<CameraSystem> instance;

    Weak<hollowmere::MainCamera> worldCamera;
    Weak<Transform> groundPointTransform;
    Weak<CameraController> activeCameraController;
    List<Weak<CameraController>> cameraControllers;
    int resolutionPiexelSize = 2;
    bool snapCameraToArtPixels = false;
};

}  // namespace hollowmere
