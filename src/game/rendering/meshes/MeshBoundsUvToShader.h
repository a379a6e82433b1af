#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class MeshFilter;
class Renderer;
class Texture;
}  // namespace engine

namespace hollowmere {

// Tells its renderer's shader the mesh's bounds and world size, and a flat mapping over two of its axes: the build
// grid over slot areas draws its cells and icon with them.
class MeshBoundsUvToShader : public Behaviour {
public:
    enum class MeshUvPlane { XZ, XY, YZ };

    void Apply();
    void SetTextures(const Ref<Texture>& icon, const Ref<Texture>& grid);
    void SetCellsCount(int x, int y);
    Vector2 GetWorldSizeUv(Vector3 worldSize) const;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    REFLECTED(MeshBoundsUvToShader);

    bool FindParts();

    Weak<Renderer> targetRenderer;
    Weak<MeshFilter> targetMeshFilter;
    Vector2 meshUvScale{1, 1};
    Vector2 meshUvOffset;
    MeshUvPlane meshUvPlane = MeshUvPlane::XZ;
    bool updateEveryFrame = true;
    std::string shaderIdIconTexture = "_IconTexture";
    std::string shaderIdGridTexture = "_GridTexture";
    std::string shaderIdCellsCount = "_CellsCount";
    Vector3 lastScale;
    Vector3 lastPosition;
};

}  // namespace hollowmere
