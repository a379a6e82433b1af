#pragma once

#include "engine/reflect/Reflected.h"
#include "engine/render/ShaderValues.h"
#include "game/Prelude.h"

namespace engine {
class Material;
class Renderer;
class Texture;
}  // namespace engine

namespace hollowmere {

class GlobalResources;
class Object3DMesh;

// One material slot of a model's mesh: its textures and flags, written into the slot's own property block so that the
// materials themselves stay shared. Which shared material the slot gets follows from the name of the mesh.
class Object3DSubMesh : public Object {
public:
    enum class MeshType { Regular = 0, TreeCrown = 1 };
    enum class VegetationType { Tree = 0, Bush = 1 };

    // Read from the name of the renderer's object, once.
    struct MeshNameFlags {
        bool isCached = false;
        bool isWaterSurfaceMesh = false;
        bool isShadowMesh = false;
        bool isGardenPlant = false;
        bool isBlackoutMesh = false;
        bool isWindClothMesh = false;
        bool isTreeMesh = false;
        bool isTreeLeavesMesh = false;

        static MeshNameFlags FromName(std::string_view name);
    };

    static constexpr bool isEditor = false;
    static constexpr float treeChopAmplitude = 0.45f;
    static constexpr float bushChopAmplitude = 0.125f;

    MeshType type = MeshType::Regular;
    Ref<Texture> texture;
    bool useCrownDeformOnly = false;
    VegetationType vegetationType = VegetationType::Tree;
    Ref<Texture> texture2;
    Ref<Texture> normalMap;
    Ref<Texture> lutTexture;
    bool isOpaqueMesh = false;
    bool useBlueReplace = false;
    bool isWorldWindEnabled = false;
    bool ignoreTransparencySet = false;  // the slot never fades
    bool isUnlit = false;

    MeshType Type() const { return type; }
    // Empty without a texture.
    std::string MainTextureName() const;
    Ref<Texture> GetTexture() const { return texture; }
    Ref<Texture> Texture2() const { return texture2; }
    Ref<Texture> NormalMap() const { return normalMap; }
    bool UseCrownDeformOnly() const { return useCrownDeformOnly; }
    bool HasLutTexture() const { return static_cast<bool>(lutTexture); }
    Ref<Texture> LutTexture() const { return lutTexture; }
    bool IsShadowMesh();
    bool IsGardenPlant();

    void Init(const Ref<Object3DMesh>& parentMesh, const Ref<Renderer>& renderer, int materialIndex);
    void ApplyMaterial();
    void SetSelectionTint(Color color, float amount);
    void SetTexture(const Ref<Texture>& value);
    // Writes only the main texture, for the texture animation.
    void SetTextureOnly(const Ref<Texture>& value);
    // A second texture of a tree crown must match the crown's number.
    void TrySetTexture2(const Ref<Texture>& value);
    void SetNormalMap(const Ref<Texture>& value);
    void SetUnlit(bool value);
    void SetLutTexture(const Ref<Texture>& value);
    void CacheMeshNameFlags();
    void EnsureMeshNameFlagsCached();
    void ClearPropertyBlockTexture(ShaderProperty property);

private:
    REFLECTED(Object3DSubMesh);

    Ref<Material> ChooseSharedMaterial();
    void ChooseTreeMaterial(GlobalResources& resources, const Ref<Material>& current);
    void SetSharedMaterial(const Ref<Material>& material);
    Ref<Material> CurrentSharedMaterial();
    void WriteProperties(MaterialPropertyBlock& block);
    void WriteFadeOnly(Renderer& meshRenderer);
    float FadeValue() const;

    bool isTextureSet = false;
    bool isTexture2Set = false;
    bool isNormalSet = false;
    bool isLutTextureSet = false;
    MaterialPropertyBlock matPropertyBlock;
    bool hasPropertyBlock = false;
    List<Ref<Material>> cachedSharedMaterials;
    int materialIndex = 0;
    Weak<Renderer> renderer;
    Weak<Object3DMesh> parentMesh;
    MeshNameFlags meshNameFlags;
};

}  // namespace hollowmere
