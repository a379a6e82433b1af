#pragma once

#include "game/Prelude.h"

namespace engine {
class Mesh;
class Transform;
}  // namespace engine

namespace hollowmere {

// Operations that make new meshes from others.
namespace MeshUtils {

// Brings a mesh given in world space into the local space of the target, plus an offset.
Ref<Mesh> ConvertWorldMeshToLocalSpace(const Ref<Mesh>& sourceMesh, const Ref<Transform>& targetTransform,
                                       Vector3 offset);
// One sub-mesh as a mesh of its own, with only the vertices it uses, in the order it first uses them.
Ref<Mesh> GenerateMeshFromSubMesh(const Ref<Mesh>& sourceMesh, int subMeshIndex);
// Bakes the transform's world rotation and scale into the positions and normals; a mirroring scale turns the faces.
Ref<Mesh> ApplyRotationAndScale(const Ref<Mesh>& mesh, const Ref<Transform>& sourceTransform);

}  // namespace MeshUtils

}  // namespace hollowmere
