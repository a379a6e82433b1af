#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"
#include "game/foundation/Pool.h"

namespace hollowmere {

class DeformingGrass;
class MireTerrainMesh;

// The views of terrain tiles and grass, made in the background while the game starts.
class MireTerrainMeshPool : public MireSingleton<MireTerrainMeshPool> {
public:
    static constexpr const char* PATH_TO_MESH_TEMPLATE = "terrain/terrain_tile";
    static constexpr const char* PATH_TO_GRASS_TEMPLATE = "terrain/deforming_grass";
    static constexpr int INITIAL_MESH_VIEWS = 224;
    static constexpr int INITIAL_GRASS_VIEWS = 56;

    // None while the pools are not filled yet.
    static Ref<MireTerrainMesh> GetMesh();
    static Ref<DeformingGrass> GetGrass();
    static void ReleaseMesh(const Ref<MireTerrainMesh>& view);
    static void ReleaseGrass(const Ref<DeformingGrass>& view);

    Task<> InitAsync();
    float LocalProgress() const { return localProgress; }
    void Report(float value);

private:
    REFLECTED(MireTerrainMeshPool);

    static Ref<MireTerrainMeshPool> Alive();

    Ref<Pool> meshesPool;
    Ref<Pool> grassPool;
    Ref<MireTerrainMesh> meshTemplate;
    Ref<DeformingGrass> grassTemplate;
    float localProgress = 0;
};

}  // namespace hollowmere
