/*
 * Frees the processor-side copies of the listed terrain meshes, singly or in one pass, skipping
 * empty entries and meshes that are not readable.
 */
#include "game/environment/MireTerrainMeshCollection.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"

namespace hollowmere {

REFLECT(MireTerrainMeshCollection, Asset) { FIELD(meshes); }

void MireTerrainMeshCollection::Runtime_StripCpuMeshData(const Ref<Mesh>& mesh) {
    if (mesh && mesh->IsReadable()) mesh->DropCpuCopy();
}

void MireTerrainMeshCollection::Runtime_StripAllMeshCpuData() {
    for (const Ref<Mesh>& mesh : meshes) Runtime_StripCpuMeshData(mesh);
}

}  // namespace hollowmere
