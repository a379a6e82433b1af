#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace engine {
class Mesh;
}

namespace hollowmere {

// Every terrain tile mesh of the game, so that they can give up their copies in memory at once.
class MireTerrainMeshCollection : public MireSingletonSO<MireTerrainMeshCollection> {
public:
    static constexpr const char* AssetPath = "config/MireTerrainMeshCollection";
    static constexpr const char* LegacyAssetPath = "config/terrain/MireTerrainMeshCollection";
    static constexpr const char* ContentGroup = "Configurations";
    static constexpr const char* ContentAddress = "MireTerrainMeshCollection";

    // Leaves the mesh on the graphics device alone.
    static void Runtime_StripCpuMeshData(const Ref<Mesh>& mesh);
    void Runtime_StripAllMeshCpuData();

    List<Ref<Mesh>> meshes;

private:
    REFLECTED(MireTerrainMeshCollection);
};

}  // namespace hollowmere
