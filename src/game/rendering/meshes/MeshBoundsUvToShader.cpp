/*
 * Measures a mesh and writes its bounds, world size and uv settings into the renderer's property
 * block for the shader to read. This happens on enabling and, if asked for, on frames where the
 * object's scale or position differs from the last one seen. Textures and the cell count go into
 * the same block by separate calls.
 */
#include "game/rendering/meshes/MeshBoundsUvToShader.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace hollowmere {

REFLECT_ENUM(MeshBoundsUvToShader::MeshUvPlane);

REFLECT(MeshBoundsUvToShader, Behaviour) {
    FIELD(targetRenderer);
    FIELD(targetMeshFilter);
    FIELD(meshUvScale);
    FIELD(meshUvOffset);
    FIELD(meshUvPlane);
    FIELD(updateEveryFrame);
}

void MeshBoundsUvToShader::OnEnable() { Apply(); }

void MeshBoundsUvToShader::OnFrame() {
    if (!updateEveryFrame) return;
    const Vector3 scale = GetTransform()->WorldScale();
    const Vector3 position = GetTransform()->Position();
    // A new mesh or changed uv settings are not noticed here; they need a call to Apply.
    if (scale == lastScale && position == lastPosition) return;
    Apply();
    lastScale = scale;
    lastPosition = position;
}

bool MeshBoundsUvToShader::FindParts() {
    // Parts that are not assigned are looked up on this object, and the lookup repeats on later
    // calls while one is missing.
    if (!targetRenderer) targetRenderer = GetComponent<Renderer>();
    if (!targetMeshFilter) targetMeshFilter = GetComponent<MeshFilter>();
    return targetRenderer && targetMeshFilter && targetMeshFilter->mesh;
}

Vector2 MeshBoundsUvToShader::GetWorldSizeUv(Vector3 worldSize) const {
    switch (meshUvPlane) {
        case MeshUvPlane::XY: return {worldSize.x, worldSize.y};
        case MeshUvPlane::YZ: return {worldSize.y, worldSize.z};
        default: return {worldSize.x, worldSize.z};
    }
}

void MeshBoundsUvToShader::Apply() {
    if (!FindParts()) return;
    const Bounds bounds = targetMeshFilter->mesh->GetBounds();
    const Vector3 size = bounds.Size();
    // Bounds of 2 x 1 x 3 under a world scale of (2, 1, 1) give a world size of 4 x 1 x 3. On the
    // XZ plane the shader then gets (4, 3) as world uv size and (2, 3) as bounds uv size.
    const Vector3 world = Vector3::Scale(size, targetRenderer->GetTransform()->WorldScale());
    const Vector2 worldUv = GetWorldSizeUv(world);
    const Vector2 boundsUv = GetWorldSizeUv(size);

    MaterialPropertyBlock& block = targetRenderer->PropertyBlock();
    block.SetVector("_MeshBoundsMin", Vector4(bounds.Min(), 0));
    block.SetVector("_MeshBoundsSize", Vector4(size, 0));
    block.SetVector("_MeshWorldSize", Vector4(world, 0));
    block.SetVector("_MeshWorldSizeUV", {worldUv.x, worldUv.y, 0, 0});
    block.SetVector("_MeshBoundsSizeUV", {boundsUv.x, boundsUv.y, 0, 0});
    block.SetVector("_MeshUVScale", {meshUvScale.x, meshUvScale.y, 0, 0});
    block.SetVector("_MeshUVOffset", {meshUvOffset.x, meshUvOffset.y, 0, 0});
}

void MeshBoundsUvToShader::SetTextures(const Ref<Texture>& icon, const Ref<Texture>& grid) {
    // FindParts is called to fill in the renderer. Its failure is accepted when only the mesh is
    // missing, since textures need no bounds.
    if (!FindParts() && !targetRenderer) return;
    MaterialPropertyBlock& block = targetRenderer->PropertyBlock();
    block.SetTexture(shaderIdIconTexture, icon);
    block.SetTexture(shaderIdGridTexture, grid);
}

void MeshBoundsUvToShader::SetCellsCount(int x, int y) {
    if (!FindParts() && !targetRenderer) return;
    targetRenderer->PropertyBlock().SetVector(shaderIdCellsCount, {static_cast<float>(x), static_cast<float>(y), 0, 0});
}

}  // namespace hollowmere
