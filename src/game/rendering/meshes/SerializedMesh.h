#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

namespace hollowmere {

// One channel of texture coordinates.
struct UVs {
    List<Vector4> uvs;

    UVs() = default;
    explicit UVs(int capacity) { uvs.Reserve(capacity); }
};

// Keeps a mesh's vertices, triangles and eight channels of texture coordinates in the scene, and builds the mesh from
// them when the object is made.
class SerializedMesh : public Behaviour {
public:
    static constexpr int UVS_CHANNELS_COUNT = 8;

    void Serialize();
    void SerializeFrom(const Ref<Mesh>& mesh);
    void RebuildMesh();
    // Throws for a channel outside 0 to 7.
    void GetUVs(int channel, List<Vector4>& uvsOut);
    void SetUVs(int channel, const List<Vector4>& values);
    const List<Vector3>& Vertices() const { return vertices; }
    Ref<MeshFilter> GetMeshFilter();

protected:
    void OnCreate() override;

private:
    REFLECTED(SerializedMesh);

    void EnsureSlot(int channel);

    List<UVs> uvs;
    List<Vector3> vertices;
    List<int> triangles;
    bool isSerialized = false;
    Weak<MeshFilter> meshFilter;
    bool debug = false;
};

}  // namespace hollowmere
