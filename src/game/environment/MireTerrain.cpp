/*
 * Shows terrain tiles by lending pooled views to plain records. On creation the terrain prepares
 * its records and registers them with the chunk manager; visibility reports then arrive at
 * UpdateChunkVisibility. A record in view borrows a tile view, and a grass view if it has grass,
 * and fills them from its own data. Hide gives them back, both when the chunk leaves view and when
 * the terrain is destroyed.
 */
#include "game/environment/MireTerrain.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/DeformingGrass.h"
#include "game/environment/MireTerrainConfig.h"
#include "game/environment/MireTerrainMeshCollection.h"
#include "game/environment/MireTerrainMeshPool.h"
#include "game/gameflow/GameShutdown.h"
#include "game/streaming/chunks/ChunkManager.h"

namespace hollowmere {

REFLECT(DeformingGrassData, Object) { FIELD(mesh); }

REFLECT(MireTerrainMeshData, Object) {
    FIELD(mesh);
    FIELD(localPosition);
    FIELD(center);
    FIELD(bounds);
    FIELD(deformingGrassData);
    FIELD(hasGrass);
}

REFLECT(MireTerrain, Behaviour) {
    FIELD(width);
    FIELD(height);
    FIELD(centerHor);
    FIELD(centerVert);
    FIELD(meshSize);
    FIELD(meshTileSize);
    FIELD(material);
    FIELD(mireTerrainConfig);
    FIELD(meshes);
    FIELD(meshesData);
    FIELD(castShadows);
    FIELD(skipDeformingGrass);
}

REFLECT(MireTerrainMesh, Behaviour) {
    FIELD(meshRenderer);
    FIELD(meshFilter);
    FIELD(center);
    FIELD(bounds);
    FIELD(deformingGrass);
}

REFLECT(MireTerrainConfig, Asset) {}

void MireTerrainMeshData::Construct(Ref<Mesh> tileMesh, Vector3 tileLocalPosition, Vector3 tileCenter,
                                    Bounds tileBounds) {
    mesh = std::move(tileMesh);
    localPosition = tileLocalPosition;
    center = tileCenter;
    bounds = tileBounds;
}

void MireTerrainMeshData::Initialize(const Ref<MireTerrain>& terrain) {
    mireTerrain = terrain;
    MireTerrainMeshCollection::Runtime_StripCpuMeshData(mesh);
    // A meshSize of 5 gives a side of 1.4 * 5 = 7. The box is flat, and the terrain's position is
    // read only here, so a terrain moved later keeps its old chunk boxes.
    const float side = MireTerrain::CHUNK_BOUNDS_PER_MESH_TILE * static_cast<float>(terrain->meshSize);
    chunkBounds = {terrain->GetTransform()->Position() + localPosition, Vector3(side, 0, side)};
}

BurstableBounds MireTerrainMeshData::GetChunkableData() { return chunkBounds; }

void MireTerrainMeshData::UpdateChunkVisibility(bool visible) {
    // isVisible starts out true with no view, so the first report of a visible tile comes through
    // here and must still show it. If that fails, the flag stays set and the next visible report
    // tries again.
    if (visible && isVisible) {
        if (!meshView) TryShow();
        return;
    }
    if (!visible) {
        // When the flag is already off no view is held, so there is nothing to give back.
        if (isVisible) Hide();
        isVisible = false;
        return;
    }
    // A show that failed is tried again on the next report.
    isVisible = TryShow();
}

// Borrows all the views it needs or none: a tile taken before the grass pool comes up empty is
// handed back at once, so a failed show leaves nothing on loan.
bool MireTerrainMeshData::TryShow() {
    const Ref<MireTerrain> terrain = mireTerrain;
    if (!terrain || !mesh) return false;
    const Ref<MireTerrainMesh> tile = MireTerrainMeshPool::GetMesh();
    if (!tile) return false;
    Ref<DeformingGrass> grass;
    if (hasGrass) {
        grass = MireTerrainMeshPool::GetGrass();
        if (!grass) {
            MireTerrainMeshPool::ReleaseMesh(tile);
            return false;
        }
    }
    meshView = tile;
    grassView = grass;
    // The tile is filled before the grass, which is handed that tile and so finds its mesh, centre
    // and parent already set.
    tile->DrawFromData(this, terrain);
    if (grass) grass->DrawFromData(tile, deformingGrassData, terrain);
    return true;
}

// Can be called in any state: an empty reference is skipped and both are cleared, so a second call
// releases nothing.
void MireTerrainMeshData::Hide() {
    if (const Ref<DeformingGrass> grass = grassView) MireTerrainMeshPool::ReleaseGrass(grass);
    if (const Ref<MireTerrainMesh> tile = meshView) MireTerrainMeshPool::ReleaseMesh(tile);
    grassView = nullptr;
    meshView = nullptr;
}

void MireTerrain::OnCreate() {
    if (meshesData.IsEmpty()) return;
    // Every record is prepared before any is registered, because its chunk bounds and its link to
    // the terrain are set only here.
    for (const Ref<MireTerrainMeshData>& data : meshesData) data->Initialize(this);
    if (const Ref<ChunkManager> chunks = ChunkManager::Instance())
        chunks->RegisterChunks(Chunkables(), ChunkManagerLayerType::StaticObjects);
}

void MireTerrain::OnDestroy() {
    // When the program ends the pools go too, and nothing needs to be handed back.
    if (meshesData.IsEmpty() || GameShutdown::IsQuitting()) return;
    // Shown views sit under the terrain's transform, so they go back to their pools before the
    // terrain is gone.
    for (const Ref<MireTerrainMeshData>& data : meshesData) data->Hide();
    if (const Ref<ChunkManager> chunks = ChunkManager::Registered())
        chunks->UnregisterChunks(Chunkables(), ChunkManagerLayerType::StaticObjects);
}

// Built from meshesData on each call, so registering and unregistering name the same records only
// if that list stays unchanged in between.
List<Ref<IChunkableObject>> MireTerrain::Chunkables() const { return List<Ref<IChunkableObject>>::From(meshesData); }

void MireTerrainMesh::OnCreate() {
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
    if (!meshFilter) meshFilter = GetComponent<MeshFilter>();
}

Ref<Mesh> MireTerrainMesh::GetMesh() const {
    const Ref<MeshFilter> filter = meshFilter;
    return filter ? filter->mesh : nullptr;
}

// A local position of (10, 0, 5) with a centre of (8, 0, 5) gives (2, 0, 0).
Vector3 MireTerrainMesh::VertexOffset() const { return GetTransform()->LocalPosition() - center; }

void MireTerrainMesh::DrawFromData(const Ref<MireTerrainMeshData>& data, const Ref<MireTerrain>& terrain) {
    center = data->center;
    bounds = data->bounds;
    MireTerrainMeshCollection::Runtime_StripCpuMeshData(data->mesh);
    if (const Ref<MeshFilter> filter = meshFilter) filter->mesh = data->mesh;
    if (const Ref<MeshRenderer> renderer = meshRenderer) {
        renderer->SetSharedMaterial(terrain->material);
        renderer->shadowCasting = terrain->castShadows ? ShadowCastingMode::On : ShadowCastingMode::Off;
    }
    GetTransform()->SetParent(terrain->GetTransform(), Keep::Local);
    // Set after the parent, so the tile's place counts from the terrain and not from wherever the
    // view stood before.
    GetTransform()->SetLocalPosition(data->localPosition);
}

// The view outlives its use by a terrain, and without this it would go on naming the last tile's
// mesh and material while it waits in the pool.
void MireTerrainMesh::ForgetScene() {
    if (const Ref<MeshFilter> filter = meshFilter) filter->mesh = nullptr;
    if (const Ref<MeshRenderer> renderer = meshRenderer) renderer->SetSharedMaterial(nullptr);
    deformingGrass = nullptr;
}

}  // namespace hollowmere
