#pragma once

#include <array>

#include "game/foundation/MireSingletonSO.h"

namespace engine {
class Material;
class Mesh;
class Shader;
}  // namespace engine

namespace hollowmere {

class FightingGlobal;
class FXSettings;
class Object3DMesh;

// The materials and effect settings that the whole world shares. Tree meshes that fade borrow one of nine
// transparent materials, ranked by their depth so that the nearer ones draw over the farther.
class GlobalResources : public MireSingletonSO<GlobalResources> {
public:
    static constexpr int DEFAULT_TRANSPARENT_MATERIAL_IDX = 4;
    static constexpr int TRANSPARENT_MATERIALS_COUNT = 9;

    struct MeshAtDepth {
        float depth = 0;
        Weak<Object3DMesh> mesh;
    };

    Ref<Material> matObject3D;
    Ref<Material> matObject3DDeforming;
    Ref<Material> matObject3DLUT;
    std::array<Ref<Material>, TRANSPARENT_MATERIALS_COUNT> matsObject3DTransparent;
    Ref<Material> matBlackout;
    Ref<Material> matHorizontalSprite;
    Ref<Material> matHorizontalSpriteVertLight;
    Ref<Material> matVerticalSprite;
    Ref<Material> matVerticalSpriteShadowCaster;
    Ref<Material> matGround;
    Ref<Material> shadowMaterial;
    Ref<Material> cloudsMaterial;
    Ref<Material> windClothMaterial;
    Ref<Material> matDeformingGrass;
    Ref<Material> fullTransparent;
    Ref<Material> fakeLightMaterial;
    Ref<Shader> smartRasterizerShader;
    Ref<Mesh> humanoidSizedPlaneMesh;
    Ref<FXSettings> fxSettings;
    Ref<FightingGlobal> fighting;

    // The one that is loaded, if any.
    static Ref<GlobalResources> AliveInstance() { return aliveInstance; }

    Ref<Material> TransparentMaterial() const { return matsObject3DTransparent[DEFAULT_TRANSPARENT_MATERIAL_IDX]; }
    Ref<Material> TransparentMaterialPlus1() const {
        return matsObject3DTransparent[DEFAULT_TRANSPARENT_MATERIAL_IDX + 1];
    }
    // True when the mesh holds a slot or got one; a newcomer keeps the default until its next request.
    bool GetTransparentMaterialFor(const Ref<Object3DMesh>& mesh, const Ref<Material>& defaultIfNotGet,
                                   Ref<Material>& material, float zOffset);
    void ReleaseTransparentMaterialFor(const Ref<Object3DMesh>& mesh);
    static void TryReleaseTransparentMaterialFor(const Ref<Object3DMesh>& mesh);
    void ClearTransparentMaterialAllocations();
    void PurgeStaleTransparentMaterialAllocations();
    int LastOccupiedIdx() const { return lastOccupiedIdx; }
    // The slot of a mesh, -1 for none.
    int SlotOf(const Ref<Object3DMesh>& mesh) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(GlobalResources);

    using SlotTable = std::array<MeshAtDepth, TRANSPARENT_MATERIALS_COUNT>;

    int FindInsertionSlot(float depth) const;

    SlotTable obj3DMeshWithZPos;
    OrderedMap<Weak<Object3DMesh>, int> object3DMeshes;
    int lastOccupiedIdx = -1;
    static inline Weak<GlobalResources> aliveInstance;
};

}  // namespace hollowmere
