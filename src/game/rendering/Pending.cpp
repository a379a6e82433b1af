#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/HorizontalSprite.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/WorldFXPool.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/CreditsCameraController.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/cinematics/CinematicsSceneDisplayManager.h"
#include "game/rendering/cinematics/CinematicsTextWidget.h"
#include "game/rendering/platform/GpuGraphicsTierDetector.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/rendering/platform/ResolutionConfig.h"

namespace hollowmere {

bool EasySpritesCollection::HasSprite(std::string_view) {
    PENDING();
    return {};
}

Ref<Sprite> EasySpritesCollection::GetSprite(std::string_view, std::string_view) {
    PENDING();
    return {};
}

float ResolutionConfig::GetUiScaleFactor() {
    PENDING();
    return Math::Max(1, Math::Min(Screen::Width() / 640, Screen::Height() / 360));
}

void CinematicsTextWidget::TestDraw() { PENDING(); }

void AnimationComponentBase::SetState(AnimationState) { PENDING(); }

Ref<WorldFX> WorldFX::Spawn(Vector3, std::string, Callback<>, Vector3) {
    PENDING();
    return {};
}

GraphicsTier GpuGraphicsTierDetector::DetectDefaultGraphicsTier() {
    PENDING();
    return {};
}

void PlatformFeatures::ReapplyAll() { PENDING(); }

bool PlatformFeatures::IsHBAOEnabled() {
    PENDING();
    return {};
}

REFLECT(WorldFXPool, Behaviour) {}

Task<> WorldFXPool::InitAsync() {
    PENDING();
    return {};
}

float WorldFXPool::LocalProgress() const {
    PENDING();
    return {};
}

REFLECT(ResolutionConfig, Object) {
    FIELD(width);
    FIELD(height);
    FIELD(pixelSize);
    FIELD(customAdditinalString);
}

void ResolutionConfig::Construct(int screenWidth, int screenHeight) {
    PENDING();
    width = screenWidth;
    height = screenHeight;
}

Ref<ResolutionConfig> ResolutionConfig::Copy() const {
    PENDING();
    return New<ResolutionConfig>(*this);
}

std::string ResolutionConfig::GetResolutionName() const {
    PENDING();
    return {};
}

void ResolutionConfig::InitAvailableResolutions() { PENDING(); }

bool ResolutionConfig::UseViewScaleX2() {
    PENDING();
    return {};
}

bool ResolutionConfig::TryGetWindowDisplaySize(int&, int&) {
    PENDING();
    return {};
}

bool ResolutionConfig::TryGetNativeDisplaySize(int&, int&) {
    PENDING();
    return {};
}

Ref<ResolutionConfig> ResolutionConfig::GetOptimalResolution() {
    PENDING();
    return GetOptimalResolution(Screen::Width(), Screen::Height());
}

Ref<ResolutionConfig> ResolutionConfig::GetOptimalResolution(int nativeWidth, int nativeHeight) {
    PENDING();
    return New<ResolutionConfig>(nativeWidth, nativeHeight);
}

void ResolutionConfig::SetResolution(const Ref<ResolutionConfig>&) { PENDING(); }

void ResolutionConfig::LogCurrentResolutionConfig() { PENDING(); }

REFLECT(CameraSystem, Behaviour) {}

Ref<CameraSystem> CameraSystem::Instance() {
    PENDING();
    return Scenes::FindComponent<CameraSystem>();
}

Ref<CameraController> CameraSystem::ActiveCameraController() const {
    PENDING();
    return GetComponentInChildren<CameraController>();
}

Ref<Camera> CameraSystem::WorldCamera() const {
    PENDING();
    return {};
}

Vector3 CameraSystem::CameraGroundPos() const {
    PENDING();
    return {};
}

void CameraSystem::SetActiveCamera(CameraType) { PENDING(); }

Ref<CameraController> CameraSystem::GetCameraController(CameraType) const {
    PENDING();
    return {};
}

void CameraSystem::SetOrthographicSize(float) { PENDING(); }

float CameraSystem::CalculateOrthographicSize(int, int) {
    PENDING();
    return {};
}

void CameraSystem::OnResolutionChanged(IntVector2) { PENDING(); }

void CameraSystem::RefreshResolution() { PENDING(); }

void CameraSystem::ApplyRenderActiveState() { PENDING(); }

void CameraSystem::ApplyInitialResolution() { PENDING(); }

Vector3 CameraSystem::WorldToScreenPoint(Vector3 point) {
    PENDING();
    return point;
}

Ray CameraSystem::ScreenPointToRay(Vector3) {
    PENDING();
    return {};
}

void CameraSystem::OnCreate() { PENDING(); }

void CameraSystem::OnFirstFrame() { PENDING(); }

void CameraSystem::OnAfterFrame() { PENDING(); }

void CameraSystem::OnDestroy() { PENDING(); }

REFLECT(CameraController, Behaviour) {}

Vector3 CameraController::CameraSpaceOffset() const {
    PENDING();
    return {};
}

void CameraController::SetTarget(const Ref<Transform>&, float, Callback<>) { PENDING(); }

void CameraController::SetTargetInstant(const Ref<Transform>&) { PENDING(); }

void CameraController::SetPosition(Vector3, float, Callback<>) { PENDING(); }

void CameraController::SetFollowTarget(const Ref<Transform>&, float, Callback<>) { PENDING(); }

void CameraController::SetFollowTargetInstant(const Ref<Transform>&) { PENDING(); }

void CameraController::UpdateTargetPosInstant() { PENDING(); }

void CameraController::CancelTracking() { PENDING(); }

void CameraController::SetActive(bool) { PENDING(); }

void CameraController::SetCameraSpaceOffset(Vector3) { PENDING(); }

void CameraController::ResetCameraSpaceOffset() { PENDING(); }

bool CameraController::TrySet3DConfinerBounds(const Ref<Collider>&) {
    PENDING();
    return {};
}

void CameraController::ShakeCamera(CameraNoiseType, float, float, float, Callback<>) { PENDING(); }

Vector3 CameraController::GetRoundedCameraPosition(Vector3 position, int, bool) {
    PENDING();
    return position;
}

IntVector2 CameraController::GetUpscaleScroll(Vector3) {
    PENDING();
    return {};
}

void CameraController::OnCreate() { PENDING(); }

void CameraController::OnFrame() { PENDING(); }

void CameraController::OnDestroy() { PENDING(); }

REFLECT(MainCamera, Behaviour) {}

void MainCamera::SetPostProcessProfile(std::string) { PENDING(); }

void MainCamera::ResetPostProcessProfile() { PENDING(); }

void MainCamera::AddAdditionalBloomThresholdGetter(std::function<float()>) { PENDING(); }

void MainCamera::UpdateBloomThreshold() { PENDING(); }

void MainCamera::PlayAnimation(std::string, Callback<>) { PENDING(); }

void MainCamera::SetFreeCameraMode(bool) { PENDING(); }

void MainCamera::OnCreate() { PENDING(); }

void MainCamera::OnFirstFrame() { PENDING(); }

void MainCamera::OnFrame() { PENDING(); }

void MainCamera::OnDestroy() { PENDING(); }

REFLECT(CreditsCameraController, Behaviour) {}

void CreditsCameraController::TryEnable(const Ref<UICreditsWindow>&) { PENDING(); }

void CreditsCameraController::TryDisable() { PENDING(); }

void CreditsCameraController::OnCreate() { PENDING(); }

void CreditsCameraController::OnAfterFrame() { PENDING(); }

REFLECT(CinematicsSceneDisplayManager, Behaviour) {}

void CinematicsSceneDisplayManager::DisplayCinematicsScene(std::string, Callback<>) { PENDING(); }

bool CinematicsSceneDisplayManager::CanSkipNow() const {
    PENDING();
    return {};
}

bool CinematicsSceneDisplayManager::Cancel() {
    PENDING();
    return {};
}

void CinematicsSceneDisplayManager::ShowSkipWidget() { PENDING(); }

void CinematicsSceneDisplayManager::HideSkipWidget() { PENDING(); }

REFLECT(HorizontalSprite, Behaviour) {}

}  // namespace hollowmere
