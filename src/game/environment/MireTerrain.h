#pragma once

#include "engine/scene/Behaviour.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace hollowmere {

class DeformingGrass;
class MireTerrain;
class MireTerrainConfig;
class MireTerrainMesh;

// The grass mesh of one tile.
class DeformingGrassData : public Object {
public:
    Ref<Mesh> mesh;

private:
    REFLECTED(DeformingGrassData);
};

// One tile mesh of a terrain, kept as a record: only while its chunk is in view does it borrow a tile view, and a
// grass view when it has grass, from the pools.
class MireTerrainMeshData : public Object, public IChunkableObject {
public:
    MireTerrainMeshData() = default;
    void Construct(Ref<Mesh> tileMesh, Vector3 tileLocalPosition, Vector3 tileCenter, Bounds tileBounds);

    // What it takes when its terrain starts.
    void Initialize(const Ref<MireTerrain>& terrain);
    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibility(bool isVisible) override;
    // Gives both views back.
    void Hide();

    bool IsShown() const { return static_cast<bool>(meshView); }
    Ref<MireTerrainMesh> MeshView() const { return meshView; }
    Ref<DeformingGrass> GrassView() const { return grassView; }

    Ref<Mesh> mesh;
    Vector3 localPosition;
    Vector3 center;
    Bounds bounds;
    Ref<DeformingGrassData> deformingGrassData;
    bool hasGrass = false;

private:
    REFLECTED(MireTerrainMeshData);

    bool TryShow();

    Weak<MireTerrain> mireTerrain;
    bool isVisible = true;
    BurstableBounds chunkBounds;
    Weak<MireTerrainMesh> meshView;
    Weak<DeformingGrass> grassView;
};

// The ground of a world scene: a grid of tile meshes, each `meshSize` ground tiles a side, with grass on top.
class MireTerrain : public Behaviour {
public:
    static constexpr float Y_OFFSET = -0.005f;
    // The chunk box of a tile, in tile meshes' sides, so that neighbours overlap a little.
    static constexpr float CHUNK_BOUNDS_PER_MESH_TILE = 1.4f;

    int width = 100;
    int height = 100;
    int centerHor = 0;
    int centerVert = 0;
    int meshSize = 5;
    Vector2 meshTileSize{0.96f, 1.2f};
    Ref<Material> material;
    Ref<MireTerrainConfig> mireTerrainConfig;
    List<Weak<MireTerrainMesh>> meshes;  // views made by the editing tools; unused in play
    List<Ref<MireTerrainMeshData>> meshesData;
    bool castShadows = false;
    bool skipDeformingGrass = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECTED(MireTerrain);

    List<Ref<IChunkableObject>> Chunkables() const;
};

// A pooled view that draws one tile mesh.
class MireTerrainMesh : public Behaviour {
public:
    Ref<Mesh> GetMesh() const;
    Vector3 VertexOffset() const;
    // Shows the tile's mesh with the terrain's material, under the terrain.
    void DrawFromData(const Ref<MireTerrainMeshData>& data, const Ref<MireTerrain>& terrain);
    // What a view drops when it goes back to its pool.
    void ForgetScene();

    Weak<MeshRenderer> meshRenderer;
    Weak<MeshFilter> meshFilter;
    Vector3 center;
    Bounds bounds;
    Weak<DeformingGrass> deformingGrass;

protected:
    void OnCreate() override;

private:
    REFLECTED(MireTerrainMesh);
};

}  // namespace hollowmere
