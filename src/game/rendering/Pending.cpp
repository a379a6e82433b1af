#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/rendering/CameraController.h"
#include "game/rendering/CameraSystem.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/GpuGraphicsTierDetector.h"
#include "game/rendering/PlatformFeatures.h"
#include "game/rendering/ResolutionConfig.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/WorldFXPool.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/rendering/cinematics/CinematicsTextWidget.h"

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

REFLECT(CameraController, Behaviour) {}

void CameraController::SetTargetInstant(const Ref<Transform>&) { PENDING(); }

void CameraController::UpdateTargetPosInstant() { PENDING(); }

REFLECT(CameraSystem, Behaviour) {}

Ref<CameraSystem> CameraSystem::Instance() {
    PENDING();
    return Scenes::FindComponent<CameraSystem>();
}

Ref<CameraController> CameraSystem::ActiveCameraController() const {
    PENDING();
    return GetComponentInChildren<CameraController>();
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

}  // namespace hollowmere
