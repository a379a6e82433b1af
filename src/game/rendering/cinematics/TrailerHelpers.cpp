/*
 * Stages two scenes for recording through calls without arguments that drive the timeline
 * director, the clock, the interface, the camera and the body spawner. Most steps check their
 * reference first and do nothing when it is not set. For the river, a time preset is applied on
 * the first frame, and MakePreparationsOnAnimStart later replaces it with a fixed, paused time.
 * The harbour only plays its director and moves the camera.
 */
#include "game/rendering/cinematics/TrailerHelpers.h"

#include "engine/animation/TimelineDirector.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/rendering/AreaBodiesSpawner.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/ui/framework/windows/GUIElements.h"

namespace hollowmere {
namespace {

void HideOverlays() {
    if (const Ref<GUIElements> elements = GUIElements::Instance()) elements->SetVisibilityState(false);
}

}  // namespace

REFLECT(RiverTrailerHelper, Behaviour) {
    FIELD(director);
    FIELD(cameraFollowGo);
    FIELD(bodiesSpawner);
    FIELD(chunkIgnoreCollider);
    FIELD(singleFlowingBody);
    FIELD(timeOfDayForAnim);
    FIELD(timeOfDayPresetName);
    METHOD(Play);
    METHOD(MakePreparationsOnAnimStart);
    METHOD(SpawnBodies);
    METHOD(ClearBodies);
    METHOD(ResetBodiesPos);
    METHOD(StartRiverFlowTransform);
    METHOD(StartRiverFlowPhysics);
    METHOD(AddSingleBodyToOthersForFlow);
    METHOD(SetCustomCamaraFollowTarget);
    METHOD(ResetCustomCamaraFollowTarget);
}

REFLECT(PortAreaTrailerHelper, Behaviour) {
    FIELD(director);
    FIELD(cameraFollowGo);
    METHOD(Play);
    METHOD(SetCameraFollowGo);
}

void RiverTrailerHelper::OnFirstFrame() {
    if (const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance())
        clock->SetTimeOfDayPreset(timeOfDayPresetName);
}

void RiverTrailerHelper::Play() {
    if (director) director->Play();
}

void RiverTrailerHelper::MakePreparationsOnAnimStart() {
    if (const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance()) {
        // Values outside 0 to 1 go to the nearer end, so 1.4 becomes 1.
        clock->SetTimeOfDay(Math::Clamp01(timeOfDayForAnim));
        // Keeps the clock from moving on from the time just set; nothing in this class resumes it.
        clock->SetIsPaused(true);
    }
    HideOverlays();
}

void RiverTrailerHelper::SpawnBodies() {
    // Done ahead of the first spawn only; clearing the bodies and spawning again does not repeat
    // it.
    if (!areChunksIgnored) KeepZoneVisible();
    if (bodiesSpawner) bodiesSpawner->SpawnBodies();
}

void RiverTrailerHelper::KeepZoneVisible() {
    // Set before the checks, so the zone is looked up once at most, even when there is no chunk
    // manager or collider at that moment.
    areChunksIgnored = true;
    const Ref<ChunkManager> chunks = ChunkManager::Registered();
    if (!chunks || !chunkIgnoreCollider) return;
    // This is the zone's content at the time of the call: a static object that turns up inside the
    // bounds later does not get the flag.
    AllStaticObjectsInZone = chunks->GetAllChunkableObjectsInBoundsForSelectedLayers(
        {ChunkManagerLayerType::StaticObjects}, chunkIgnoreCollider->GetBounds());
    for (const Ref<IChunkableObject>& object : AllStaticObjectsInZone) {
        // The flag is raised under the Fighting reason and is not lowered again by this class.
        ChunkedObjectUtility::UpdateFlag(object, ChunkingIgnoreType::Fighting, true);
    }
}

void RiverTrailerHelper::ClearBodies() {
    if (bodiesSpawner) bodiesSpawner->ClearBodies();
}

void RiverTrailerHelper::ResetBodiesPos() {
    if (bodiesSpawner) bodiesSpawner->ResetBodiesPos(true);
}

void RiverTrailerHelper::StartRiverFlowTransform() {
    if (bodiesSpawner) bodiesSpawner->StartFlowTransform();
}

void RiverTrailerHelper::StartRiverFlowPhysics() {
    if (bodiesSpawner) bodiesSpawner->StartFlow();
}

void RiverTrailerHelper::AddSingleBodyToOthersForFlow() {
    if (bodiesSpawner && singleFlowingBody) bodiesSpawner->AddBody(singleFlowingBody);
}

void RiverTrailerHelper::SetCustomCamaraFollowTarget() {
    if (cameraFollowGo) CameraController::SetFollowTargetInstant(cameraFollowGo->GetTransform());
}

// Undoes SetCustomCamaraFollowTarget by sending the camera back to the camera system's ground
// point.
void RiverTrailerHelper::ResetCustomCamaraFollowTarget() {
    if (const Ref<CameraSystem> cameras = CameraSystem::Instance())
        CameraController::SetFollowTargetInstant(cameras->GroundPointTransform());
}

void PortAreaTrailerHelper::Play() {
    if (director) director->Play();
}

void PortAreaTrailerHelper::SetCameraFollowGo() {
    CameraController::SetFollowTargetInstant(cameraFollowGo);
    // The harbour has no separate preparation call, so the overlays go away together with the
    // camera switch.
    HideOverlays();
}

}  // namespace hollowmere
