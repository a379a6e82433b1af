/*
 * Builds new meshes by copying vertex data and changing the copy, so the source meshes stay as
 * they are. Positions go through the plain transform and normals through its inverse transpose,
 * which keeps them upright to the surface when the scale is uneven.
 */
#include "game/rendering/meshes/MeshUtils.h"

#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace hollowmere {
namespace {

constexpr float MIN_NORMAL_LENGTH = 1e-5f;

// Normals squeezed to almost no length become zero instead of being divided by a tiny number.
Vector3 TurnNormal(const Matrix4& inverseTranspose, Vector3 normal) {
    const Vector3 turned = inverseTranspose.MultiplyVector(normal);
    return turned.Magnitude() <= MIN_NORMAL_LENGTH ? Vector3() : turned.Normalized();
}

Ref<Mesh> MeshOf(MeshData data) {
    const Ref<Mesh> mesh = New<Mesh>(std::move(data));
    return mesh;
}

}  // namespace

Ref<Mesh> MeshUtils::ConvertWorldMeshToLocalSpace(const Ref<Mesh>& sourceMesh, const Ref<Transform>& targetTransform,
                                                  Vector3 offset) {
    if (!sourceMesh) return {};
    const MeshData& source = sourceMesh->Data();
    const Matrix4 worldToLocal = targetTransform->WorldToLocal();
    // Positions go through world-to-local, so the inverse transpose is simply the transpose of
    // local-to-world. For a target scaled by 2 along x, positions halve in x while a normal along
    // (1, 1, 0) turns towards (2, 1, 0).
    const Matrix4 normalMatrix = targetTransform->LocalToWorld().Transposed();

    MeshData data;
    for (const Vector3 position : source.positions)
        data.positions.push_back(worldToLocal.MultiplyPoint3x4(position) + offset);
    for (const Vector3 normal : source.normals) data.normals.push_back(TurnNormal(normalMatrix, normal));
    data.uvs[0] = source.uvs[0];
    data.uvs[1] = source.uvs[1];
    // The indices can be copied as they are because the loop above keeps the vertex order.
    data.subMeshes = source.subMeshes;
    return MeshOf(std::move(data));
}

Ref<Mesh> MeshUtils::GenerateMeshFromSubMesh(const Ref<Mesh>& sourceMesh, int subMeshIndex) {
    if (!sourceMesh) {
        Log::Error("Source mesh cannot be null.");
        return {};
    }
    const MeshData& source = sourceMesh->Data();
    if (subMeshIndex < 0 || subMeshIndex >= static_cast<int>(source.subMeshes.size())) {
        Log::Error("Submesh index {0} is out of range for the specified mesh.", subMeshIndex);
        return {};
    }

    MeshData data;
    std::vector<int> triangles;
    std::unordered_map<int, int> newIndexOf;
    for (const int oldIndex : source.subMeshes[subMeshIndex]) {
        // The new index is the number of vertices copied so far, so it must be taken before the
        // push below. Old indices 7, 3, 9, 9, 3, 5 become 0, 1, 2, 2, 1, 3, with four vertices
        // copied.
        auto [found, isNew] = newIndexOf.try_emplace(oldIndex, static_cast<int>(data.positions.size()));
        if (isNew) {
            data.positions.push_back(source.positions[oldIndex]);
            // A source without normals or uvs gives a mesh without them; otherwise the lists must
            // reach as far as the positions, as they share the index.
            if (!source.normals.empty()) data.normals.push_back(source.normals[oldIndex]);
            if (!source.uvs[0].empty()) data.uvs[0].push_back(source.uvs[0][oldIndex]);
        }
        triangles.push_back(found->second);
    }
    data.subMeshes.push_back(std::move(triangles));
    return MeshOf(std::move(data));
}

Ref<Mesh> MeshUtils::ApplyRotationAndScale(const Ref<Mesh>& mesh, const Ref<Transform>& sourceTransform) {
    if (!mesh || !sourceTransform) {
        Log::Error("Mesh or sourceTransform cannot be null.");
        return {};
    }
    MeshData data = mesh->Data();
    const Vector3 scale = sourceTransform->WorldScale();
    const Quaternion rotation = sourceTransform->Rotation();
    // Scale comes first, along the mesh's own axes, then rotation. The transform's position is
    // left out.
    for (Vector3& position : data.positions) position = rotation * Vector3::Scale(scale, position);

    const Matrix4 normalMatrix = Matrix4::TRS({}, rotation, scale).Inverse().Transposed();
    for (Vector3& normal : data.normals) normal = TurnNormal(normalMatrix, normal);

    // The product is negative for an odd number of mirrored axes: (-1, 1, 1) turns the faces over,
    // while (-1, -1, 1) is only a half turn and keeps them.
    if (scale.x * scale.y * scale.z < 0) data.ReverseWinding();
    return MeshOf(std::move(data));
}

}  // namespace hollowmere
