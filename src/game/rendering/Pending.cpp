#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/rendering/AreaBodiesSpawner.h"
#include "game/rendering/EasySpritesCollection.h"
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

REFLECT(WorldFX, Behaviour) {}

void WorldFX::Follow(const Ref<Transform>&) { PENDING(); }

void AnimationComponentBase::SetOverheadItem(const Ref<Item>&) { PENDING(); }

void AnimationComponentBase::SetOverheadItems(const List<Ref<Item>>&) { PENDING(); }

void AnimationComponentBase::RemoveOverheadItem() { PENDING(); }

Ref<WorldFX> WorldFX::Spawn(Vector3, std::string, Callback<>, Vector3) {
    PENDING();
    return {};
}

void WorldFX::Play(Callback<>, Callback<>) { PENDING(); }

bool WorldFXPool::TryLoadPrefab(std::string_view, Ref<WorldFX>&) {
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

REFLECT(AreaBodiesSpawner, Behaviour) {}

void AreaBodiesSpawner::SpawnBodies() { PENDING(); }

void AreaBodiesSpawner::ClearBodies() { PENDING(); }

void AreaBodiesSpawner::ResetBodiesPos(bool) { PENDING(); }

void AreaBodiesSpawner::StartFlow() { PENDING(); }

void AreaBodiesSpawner::StartFlowTransform() { PENDING(); }

void AreaBodiesSpawner::AddBody(const Ref<SceneObject>&) { PENDING(); }

void AnimationComponentBase::SetDropViewEnabled(bool) { PENDING(); }

}  // namespace hollowmere
