/*
 * Stores a mesh as plain lists of positions, indices and uv channels on a component, and builds a
 * mesh from them again on creation. Serializing must come before rebuilding, and a flag records
 * that it has. The uv accessors work on the stored lists, and setting uvs also updates the mesh
 * now in the filter.
 */
#include "game/rendering/meshes/SerializedMesh.h"

#include <stdexcept>

#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace hollowmere {

REFLECT(UVs) { FIELD(uvs); }

REFLECT(SerializedMesh, Behaviour) {
    FIELD(uvs);
    FIELD(vertices);
    FIELD(triangles);
    FIELD(isSerialized);
    FIELD(debug);
}

void SerializedMesh::OnCreate() {
    if (isSerialized) RebuildMesh();
}

Ref<MeshFilter> SerializedMesh::GetMeshFilter() {
    if (!meshFilter) meshFilter = GetComponent<MeshFilter>();
    return meshFilter;
}

void SerializedMesh::Serialize() {
    const Ref<MeshFilter> filter = GetMeshFilter();
    if (filter) SerializeFrom(filter->mesh);
}

void SerializedMesh::SerializeFrom(const Ref<Mesh>& mesh) {
    if (!mesh) return;
    // The flag has to be set before the loop below, because EnsureSlot makes no lists without it.
    isSerialized = true;
    const MeshData& data = mesh->Data();
    uvs = List<UVs>(UVS_CHANNELS_COUNT, UVs());
    // Also needed before the loop: the vertex count decides how long each uv channel becomes. A
    // channel the mesh lacks ends up filled with zeros.
    vertices = List<Vector3>::From(data.positions);
    triangles = List<int>::From(data.Triangles());
    for (int channel = 0; channel < UVS_CHANNELS_COUNT; ++channel) {
        EnsureSlot(channel);
        for (size_t i = 0; i < data.uvs[channel].size(); ++i)
            uvs[channel].uvs[static_cast<int>(i)] = data.uvs[channel][i];
    }
}

void SerializedMesh::RebuildMesh() {
    if (!isSerialized) {
        Log::Error("Trying build the mesh before it's serialized. Be sure you were serialized it first");
        return;
    }
    MeshData data;
    data.positions.assign(vertices.Items().begin(), vertices.Items().end());
    // All stored indices go into a single sub-mesh.
    data.subMeshes.emplace_back(triangles.Items().begin(), triangles.Items().end());
    // Normals are not among the stored lists, so they are worked out from positions and triangles.
    data.RecalculateNormals();
    data.RecalculateTangents();
    for (int channel = 0; channel < UVS_CHANNELS_COUNT; ++channel) {
        EnsureSlot(channel);
        const std::span<const Vector4> values = uvs[channel].uvs.Items();
        data.uvs[channel].assign(values.begin(), values.end());
    }
    // The filter gets a new mesh object; the one it held before is not written to.
    if (const Ref<MeshFilter> filter = GetMeshFilter()) filter->mesh = New<Mesh>(std::move(data));
}

void SerializedMesh::EnsureSlot(int channel) {
    if (channel < 0 || channel >= UVS_CHANNELS_COUNT) {
        throw std::out_of_range(Format("Invalid value for the channel: {0}", channel));
    }
    // Before serializing, only the channel number is checked and the lists may be empty, which is
    // why the accessors test the index afterwards.
    if (!isSerialized) return;
    while (uvs.Count() < UVS_CHANNELS_COUNT) uvs.Add(UVs());
    // A channel of the wrong length is replaced, not stretched: 3 stored uvs for 4 vertices become
    // 4 zeros.
    if (uvs[channel].uvs.Count() != vertices.Count()) uvs[channel].uvs = List<Vector4>(vertices.Count(), Vector4());
}

void SerializedMesh::GetUVs(int channel, List<Vector4>& uvsOut) {
    EnsureSlot(channel);
    // The caller gets one entry per stored vertex, zero where nothing is stored; whatever the list
    // held before is lost.
    uvsOut = List<Vector4>(vertices.Count(), Vector4());
    if (!uvs.HasIndex(channel)) return;
    const List<Vector4>& stored = uvs[channel].uvs;
    for (int i = 0; i < stored.Count() && i < uvsOut.Count(); ++i) uvsOut[i] = stored[i];
}

void SerializedMesh::SetUVs(int channel, const List<Vector4>& values) {
    EnsureSlot(channel);
    // Without serialized data the call ends here, and the filter's mesh is not changed either.
    if (!uvs.HasIndex(channel)) return;
    List<Vector4>& stored = uvs[channel].uvs;
    // Pass one value per vertex: this loop stops at the shorter list, while the mesh below takes
    // the values as given.
    for (int i = 0; i < values.Count() && i < stored.Count(); ++i) stored[i] = values[i];
    const Ref<MeshFilter> filter = GetMeshFilter();
    if (!filter || !filter->mesh) return;
    // The data is copied, changed and set back on the same mesh object, so anything else that
    // shares this mesh sees the new uvs.
    MeshData data = filter->mesh->Data();
    data.uvs[channel].assign(values.Items().begin(), values.Items().end());
    filter->mesh->SetData(std::move(data));
}

}  // namespace hollowmere
