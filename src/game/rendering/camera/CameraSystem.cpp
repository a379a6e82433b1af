/*
 * Decides which virtual camera is live and how much of the world the view shows. A new resolution,
 * from the settings event or the window check after each frame, ends in OnResolutionChanged, which
 * derives the orthographic size, gives it to the virtual cameras and the real one, refreshes chunk
 * visibility in game and informs the world camera last. The static point conversions account for
 * the world camera drawing into a render target whose pixels are not screen pixels.
 */
#include "game/rendering/camera/CameraSystem.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/rig/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/streaming/chunks/ChunkManager.h"

namespace hollowmere {
namespace {

bool IsInGame() {
    const Ref<MainGame> game = MainGame::Instance();
    return game && game->GetGameState() == GameState::InGame;
}

// Whole pixels, halves to the even neighbour.
Vector3 RoundToPixels(Vector3 point) { return {Math::Round(point.x), Math::Round(point.y), point.z}; }

}  // namespace

REFLECT_ENUM(CameraType);

REFLECT(CameraSystem, Behaviour) {
    FIELD(worldCamera);
    FIELD(groundPointTransform);
}

// Searches the scenes if asked before OnCreate has registered the instance; OnDestroy clears it
// again.
Ref<CameraSystem> CameraSystem::Instance() {
    if (!instance) instance = Scenes::FindComponent<CameraSystem>();
    return instance;
}

Ref<Camera> CameraSystem::WorldCamera() const { return worldCamera ? worldCamera->GetCamera() : nullptr; }

Ref<CameraController> CameraSystem::ActiveCameraController() const { return activeCameraController; }

Vector3 CameraSystem::CameraGroundPos() const {
    return groundPointTransform ? groundPointTransform->Position() : Vector3();
}

// The controllers must be collected before SetActiveCamera, which searches the list, and before
// the render state is set, because that sends an orthographic size to each of them.
void CameraSystem::OnCreate() {
    if (!instance) instance = this;
    if (worldCamera) worldCamera->ApplyPostProcessingState(PlatformFeatures::IsPostProcessingEnabled());
    for (const Ref<CameraController>& controller : GetComponentsInChildren<CameraController>()) {
        cameraControllers.Add(controller);
    }
    SetActiveCamera(CameraType::Main);
    SetCameraRenderActiveState();
    GameSettings::OnResolutionChanged.Add(this, &CameraSystem::OnResolutionChanged);
}

void CameraSystem::OnFirstFrame() { ApplyInitialResolution(); }

void CameraSystem::OnDestroy() {
    GameSettings::OnResolutionChanged.Remove(this, &CameraSystem::OnResolutionChanged);
    if (instance == this) instance = nullptr;
}

void CameraSystem::ApplyInitialResolution() {
    OnResolutionChanged(GameSettings::Instance()->GetResolutionIntVector2());
}

void CameraSystem::ApplyRenderActiveState() { SetCameraRenderActiveState(); }

void CameraSystem::SetCameraRenderActiveState() {
    // The render type is set before the refresh, because OnResolutionChanged reads it to decide
    // whether the picture is enlarged.
    if (worldCamera) worldCamera->SetRenderType(PlatformFeatures::Current()->GetMainCameraRenderMode());
    RefreshResolution();
}

// Takes the first size available: the settings, then the last size applied, then the screen
// itself.
void CameraSystem::RefreshResolution() {
    if (GameSettings::IsInitialized()) {
        OnResolutionChanged(GameSettings::Instance()->GetResolutionIntVector2());
    } else if (curScreenWidth >= 1 && curScreenHeight >= 1) {
        OnResolutionChanged({curScreenWidth, curScreenHeight});
    } else {
        OnResolutionChanged({Screen::Width(), Screen::Height()});
    }
}

// A larger pixel size shows less world: at height 1080, size 2 gives 540 / SIZE_MULTIPLIER and
// size 4 gives half of that. The pixel size must not be zero.
float CameraSystem::CalculateOrthographicSize(int height, int pixelSize) {
    return static_cast<float>(height) * 0.5f / SIZE_MULTIPLIER / (static_cast<float>(pixelSize) * 0.5f);
}

void CameraSystem::OnResolutionChanged(IntVector2 resolution) {
    curScreenWidth = resolution.x;
    curScreenHeight = resolution.y;
    const int pixelSize = ResolutionConfig::PixelSize();

    float size = CalculateOrthographicSize(resolution.y, pixelSize);
    // Both values start at the case without enlargement, so leaving an enlarged mode undoes them.
    snapCameraToArtPixels = false;
    resolutionPiexelSize = pixelSize;
    if (worldCamera && MainCamera::ShouldUpscale(worldCamera->GetRenderType(), pixelSize)) {
        snapCameraToArtPixels = true;
        // The camera now works on the small target, so positions are rounded as for size 2. The
        // real pixel size stays in ResolutionConfig, where the scroll calculation reads it.
        resolutionPiexelSize = 2;
        int targetWidth = 0;
        int targetHeight = 0;
        IntVector2 offset;
        MainCamera::GetUpscaledRenderTarget(resolution.x, resolution.y, pixelSize, targetWidth, targetHeight, offset);
        // One world unit covers exactly a hundred texels of the target.
        size = static_cast<float>(targetHeight) * 0.5f / SIZE_MULTIPLIER;
    }

    SetOrthographicSize(size);
    const Ref<Camera> camera = WorldCamera();
    if (camera) camera->orthographicSize = size;

    // The camera jumps to its target before visibility is processed, so chunks are chosen for the
    // new view and not for one still easing toward it.
    if (IsInGame()) {
        if (activeCameraController) activeCameraController->UpdateTargetPosInstant();
        ProcessChunkVisibilityForUpcomingResolution(camera, size);
    }
    if (worldCamera) worldCamera->OnResolutionChanged(resolution.x, resolution.y);
}

// Processes chunks with a temporary projection built from the new size and the configured art
// resolution, because the camera's own aspect may still be the old one. At size 5.4 and 1920 by
// 1080 the half width is 5.4 * 1.7778 = 9.6.
void CameraSystem::ProcessChunkVisibilityForUpcomingResolution(const Ref<Camera>& camera, float size) {
    const Ref<ChunkManager> chunks = ChunkManager::Registered();
    if (!chunks) return;
    if (!camera) {
        chunks->ForceProcessVisibility();
        return;
    }
    const int artHeight = ResolutionConfig::Height();
    const float aspect = artHeight >= 1 ? static_cast<float>(ResolutionConfig::Width()) / static_cast<float>(artHeight)
                                        : camera->Aspect();
    if (aspect <= 0) return;
    camera->SetProjectionMatrix(
        Matrix4::Ortho(-size * aspect, size * aspect, -size, size, camera->nearClipPlane, camera->farClipPlane));
    // Gives the camera its own projection back on leaving the function, after visibility has used
    // the temporary one.
    ScopeGuard resetProjection([&] { camera->ResetProjectionMatrix(); });
    chunks->ForceProcessVisibility();
}

void CameraSystem::OnAfterFrame() { WatchWindowSize(); }

// Does nothing in a frame that has just applied graphic settings, so that change is not taken for
// a resize by the user. With a window size request pending, the settings judge the resize;
// otherwise the screen is compared with the last size applied.
void CameraSystem::WatchWindowSize() {
    if (!GameSettings::IsInitialized()) return;
    const Ref<GameSettings> settings = GameSettings::Instance();
    if (settings->GraphicSettingsAppliedThisFrame()) return;

    const bool windowChanged = settings->HasWindowSizeRequest()
                                   ? settings->IsWindowResizedExternally()
                                   : Screen::Width() != curScreenWidth || Screen::Height() != curScreenHeight;
    // Called on its own line and not inside the condition below, where a changed window could skip
    // the call and leave the screen mode unsynchronised.
    const bool screenModeChanged = settings->SyncScreenModeFromHardware(false);
    if (screenModeChanged || windowChanged) {
        settings->ApplyGraphicSettings(screenModeChanged);
        return;
    }
    settings->FollowShownPicture();
}

// The lookup comes first, so an unknown type leaves the current camera live. The old one is
// switched off before the new one is switched on; in the reverse order, choosing the camera that
// is already live would turn it off.
void CameraSystem::SetActiveCamera(CameraType cameraType) {
    const Ref<CameraController> chosen = GetCameraController(cameraType);
    if (!chosen) {
        Log::Error("Error activating camera with type {0}", cameraType);
        return;
    }
    if (activeCameraController) activeCameraController->SetActive(false);
    activeCameraController = chosen;
    if (const Ref<VirtualCamera> virtualCamera = chosen->GetVirtualCamera()) virtualCamera->InvalidatePreviousState();
    chosen->SetActive(true);
}

Ref<CameraController> CameraSystem::GetCameraController(CameraType cameraType) const {
    for (const Weak<CameraController>& controller : cameraControllers) {
        if (controller && controller->GetCameraType() == cameraType) return controller;
    }
    return {};
}

// Inactive cameras get the size as well, so switching to one later does not change the zoom.
void CameraSystem::SetOrthographicSize(float size) {
    for (const Weak<CameraController>& controller : cameraControllers) {
        const Ref<VirtualCamera> virtualCamera = controller ? controller->GetVirtualCamera() : nullptr;
        if (!virtualCamera) continue;
        virtualCamera->lens.orthographicSize = size;
        virtualCamera->InvalidatePreviousState();
    }
}

// Without a camera the point comes back unchanged. A target that is not enlarged is mapped
// straight to the screen. Otherwise the point is first rounded to a whole pixel, of the target if
// there is one, so that interface elements move in step with the picture.
Vector3 CameraSystem::WorldToScreenPoint(Vector3 point) {
    const Ref<CameraSystem> system = Instance();
    const Ref<MainCamera> mainCamera = system ? system->GetMainCamera() : nullptr;
    const Ref<Camera> camera = mainCamera ? mainCamera->GetCamera() : Camera::Main();
    if (!camera) return point;

    const Vector3 projected = camera->WorldToScreenPoint(point);
    const bool hasTarget = mainCamera && mainCamera->GetRenderTexture();
    if (hasTarget && !mainCamera->IsUpscaled()) return mainCamera->RenderTargetToScreen(projected);

    const Vector3 rounded = RoundToPixels(projected);
    if (!hasTarget) return {rounded.x + UI_EDGE_BIAS, rounded.y + UI_EDGE_BIAS, rounded.z};

    const Vector3 screen = mainCamera->RenderTargetToScreen(rounded);
    // Rounds up to the next screen pixel, but the epsilon keeps a value a hair above a whole
    // pixel, as float error produces, from jumping one further.
    return {Math::Ceil(screen.x - SCREEN_PIXEL_EPSILON) + UI_EDGE_BIAS,
            Math::Ceil(screen.y - SCREEN_PIXEL_EPSILON) + UI_EDGE_BIAS, screen.z};
}

// Goes the opposite way: a screen point is first brought into the render target, if there is one,
// because the camera counts in that target's pixels. Without a camera the result is a default ray.
Ray CameraSystem::ScreenPointToRay(Vector3 point) {
    const Ref<CameraSystem> system = Instance();
    const Ref<MainCamera> mainCamera = system ? system->GetMainCamera() : nullptr;
    const Ref<Camera> camera = mainCamera ? mainCamera->GetCamera() : Camera::Main();
    if (!camera) return {};
    if (mainCamera && mainCamera->GetRenderTexture()) point = mainCamera->ScreenToRenderTarget(point);
    return camera->ScreenPointToRay({point.x, point.y});
}

}  // namespace hollowmere
