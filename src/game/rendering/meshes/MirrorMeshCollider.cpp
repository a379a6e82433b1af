/*
 * On enabling, checks for a negative world scale and, if there is one, flips the object's local
 * scale and gives the collider a mesh flipped by the same factors.
 */
#include "game/rendering/meshes/MirrorMeshCollider.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/GeometryExtensions.h"

namespace hollowmere {

REFLECT(MirrorMeshCollider, Behaviour) { FIELD(mirrorScale); }

Ref<MeshCollider> MirrorMeshCollider::Collider() {
    if (!meshCol) meshCol = GetComponent<MeshCollider>();
    return meshCol;
}

void MirrorMeshCollider::OnEnable() {
    const Ref<MeshCollider> collider = Collider();
    if (collider && ColliderExtension::IsLossyScaleNegative(collider)) MirrorCollider();
}

// Convex parts come ready-made with the content, so there is no decomposition to keep.
void MirrorMeshCollider::MirrorCollider() {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    const Ref<MeshCollider> collider = Collider();
    if (!filter || !collider || !filter->mesh) return;

    const Ref<Transform> transform = GetTransform();
    // The two flips cancel out for the collider: a scale of (-2, 1, 1) becomes (2, 1, 1), and the
    // vertices below change sign in x to match.
    transform->SetLocalScale(Vector3::Scale(transform->LocalScale(), mirrorScale));

    MeshData data = filter->mesh->Data();
    for (Vector3& position : data.positions) position = Vector3::Scale(position, mirrorScale);
    // Mirroring turns the triangles inside out, so their order is reversed before the normals are
    // worked out from it.
    data.ReverseWinding();
    data.RecalculateNormals();
    collider->SetSharedMesh(New<Mesh>(std::move(data)));
}

}  // namespace hollowmere
