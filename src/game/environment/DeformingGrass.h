#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace hollowmere {

class DeformingGrassData;
class MireTerrain;
class MireTerrainMesh;

// The picture that grass meshes are cut from.
class DeformingGrassAtlas : public Asset {
public:
    Ref<Texture> texture;
    List<int> variations;

private:
    REFLECTED(DeformingGrassAtlas);
};

// A pooled view that draws the grass of one terrain tile; its shader bends it away from what walks through.
class DeformingGrass : public Behaviour {
public:
    static bool IsEnabled() { return isEnabled; }
    // Shows or hides every grass view there is, pooled ones too.
    static void SetIsEnabled(bool value);

    Ref<Mesh> GetMesh() const { return fullMesh; }
    void DrawFromData(const Ref<MireTerrainMesh>& tile, const Ref<DeformingGrassData>& data,
                      const Ref<MireTerrain>& terrain);
    void ForgetScene();
    void ApplyShadowSetting();

    Ref<Mesh> fullMesh;
    Ref<DeformingGrassAtlas> atlas;
    Weak<MireTerrain> mireTerrain;

protected:
    void OnEnable() override;

private:
    REFLECTED(DeformingGrass);

    Ref<MeshRenderer> Renderer();
    Ref<MeshFilter> Filter();

    static inline bool isEnabled = true;
    Weak<MeshRenderer> meshRenderer;
    Weak<MeshFilter> meshFilter;
};

}  // namespace hollowmere
