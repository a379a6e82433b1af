/*
 * Registers AreaBodiesSpawner for reflection without listing any fields, and defines its methods.
 * Each body consists of the PENDING macro alone, so no method here reads or changes state, and the
 * parameters of ResetBodiesPos and AddBody stay unnamed because nothing uses them.
 */
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/rendering/AreaBodiesSpawner.h"
#include "game/rendering/EasySpritesCollection.h"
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

REFLECT(AreaBodiesSpawner, Behaviour) {}

void AreaBodiesSpawner::SpawnBodies() { PENDING(); }

void AreaBodiesSpawner::ClearBodies() { PENDING(); }

void AreaBodiesSpawner::ResetBodiesPos(bool) { PENDING(); }

void AreaBodiesSpawner::StartFlow() { PENDING(); }

void AreaBodiesSpawner::StartFlowTransform() { PENDING(); }

void AreaBodiesSpawner::AddBody(const Ref<SceneObject>&) { PENDING(); }

}  // namespace hollowmere
