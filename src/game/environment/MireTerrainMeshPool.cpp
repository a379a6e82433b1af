/*
 * Loads the two terrain view templates, fills a pool from each, and hands views out and takes them
 * back through static calls on the registered instance. InitAsync has to create a pool before
 * anything can come from it; until then a Get call returns none and a Release call does nothing.
 * Progress is reported along the way, from 0 at the start to 1 when both pools stand.
 */
#include "game/environment/MireTerrainMeshPool.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "game/environment/DeformingGrass.h"
#include "game/environment/MireTerrain.h"
#include "game/foundation/MirePooler.h"
#include "game/gameflow/GameShutdown.h"
#include "game/streaming/pools/BackgroundLoading.h"

namespace hollowmere {

REFLECT(MireTerrainMeshPool, Behaviour) {}

namespace {

// Template loads report only whether they are done.
float LoadProgress(const AssetHandle& tile, const AssetHandle& grass) {
    // One template at 1 and the other at 0 give 0.5 * 0.8 = 0.4; the last 0.2 is left for filling
    // the pools.
    constexpr float LOADING_SHARE = 0.8f;
    return (tile.PercentComplete() + grass.PercentComplete()) / 2 * LOADING_SHARE;
}

Task<> WaitAFrameWhileLoadingInTheBackground() {
    if (BackgroundLoading::IsActive()) co_await NextFrame(GameShutdown::Token());
}

}  // namespace

Ref<MireTerrainMeshPool> MireTerrainMeshPool::Alive() { return Registered(); }

Ref<MireTerrainMesh> MireTerrainMeshPool::GetMesh() {
    const Ref<MireTerrainMeshPool> pools = Alive();
    if (!pools || !pools->meshesPool) return {};
    return pools->meshesPool->GetOrCreateObject<MireTerrainMesh>();
}

Ref<DeformingGrass> MireTerrainMeshPool::GetGrass() {
    const Ref<MireTerrainMeshPool> pools = Alive();
    if (!pools || !pools->grassPool) return {};
    return pools->grassPool->GetOrCreateObject<DeformingGrass>();
}

// Without a pool this returns before touching the view, which then also keeps its scene.
void MireTerrainMeshPool::ReleaseMesh(const Ref<MireTerrainMesh>& view) {
    const Ref<MireTerrainMeshPool> pools = Alive();
    if (!view || !pools || !pools->meshesPool) return;
    pools->meshesPool->ReleaseObject(view);
    view->ForgetScene();
}

void MireTerrainMeshPool::ReleaseGrass(const Ref<DeformingGrass>& view) {
    const Ref<MireTerrainMeshPool> pools = Alive();
    if (!view || !pools || !pools->grassPool) return;
    pools->grassPool->ReleaseObject(view);
    view->ForgetScene();
}

void MireTerrainMeshPool::Report(float value) { localProgress = Math::Clamp01(value); }

Task<> MireTerrainMeshPool::InitAsync() {
    GameShutdown::ThrowIfRequested();
    Report(0);
    const CancellationToken token = GameShutdown::Token();
    const AssetHandle tileLoad = Assets::LoadAsync<SceneObject>(PATH_TO_MESH_TEMPLATE);
    const AssetHandle grassLoad = Assets::LoadAsync<SceneObject>(PATH_TO_GRASS_TEMPLATE);
    // Waits for both loads, so a template that fails early is reported only once the other is done
    // too.
    while (!tileLoad.IsDone() || !grassLoad.IsDone()) {
        Report(LoadProgress(tileLoad, grassLoad));
        co_await NextFrame(token);
    }
    token.ThrowIfCancellationRequested();
    if (!tileLoad.Succeeded()) throw InvalidOperationException(tileLoad.Error());
    if (!grassLoad.Succeeded()) throw InvalidOperationException(grassLoad.Error());
    Report(0.8f);

    co_await WaitAFrameWhileLoadingInTheBackground();
    meshTemplate = tileLoad.Result<SceneObject>()->GetComponent<MireTerrainMesh>();
    // A repeated InitAsync keeps the pool that exists and only takes the template again.
    if (!meshesPool) meshesPool = MirePooler::CreatePool(meshTemplate, INITIAL_MESH_VIEWS);
    Report(0.9f);

    co_await WaitAFrameWhileLoadingInTheBackground();
    grassTemplate = grassLoad.Result<SceneObject>()->GetComponent<DeformingGrass>();
    if (!grassPool) grassPool = MirePooler::CreatePool(grassTemplate, INITIAL_GRASS_VIEWS);
    Report(1);
    KeepAcrossScenes(GetSceneObject());
}

}  // namespace hollowmere
