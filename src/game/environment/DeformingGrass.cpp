/*
 * Shows the grass of terrain tiles through reusable views. DrawFromData gives a view its mesh and
 * hangs it under a tile, and ForgetScene drops the mesh and terrain again. The atlas texture is
 * applied when a view is enabled, while the shadow mode is set then and again whenever the
 * settings are applied.
 */
#include "game/environment/DeformingGrass.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/DeformingGrassSettings.h"
#include "game/environment/MireTerrain.h"
#include "game/environment/MireTerrainMeshCollection.h"

namespace hollowmere {

REFLECT(DeformingGrassAtlas, Asset) {
    FIELD(texture);
    FIELD(variations);
}

REFLECT(DeformingGrass, Behaviour) {
    FIELD(fullMesh);
    FIELD(atlas);
}

REFLECT(DeformingGrassSettings, Asset) {
    FIELD(grassShadow);
    FIELD(grassTextureWidth);
    FIELD(grassTextureHeight);
}

namespace {

const ShaderProperty MAIN_TEX = "_MainTex";

}  // namespace

void DeformingGrass::SetIsEnabled(bool value) {
    // Inactive views must be included, or those hidden by an earlier call could not be found to be
    // shown again.
    for (const Ref<DeformingGrass>& grass : Scenes::FindComponents<DeformingGrass>(Inactive::Include))
        grass->GetSceneObject()->SetActive(value);
    isEnabled = value;
}

Ref<MeshRenderer> DeformingGrass::Renderer() {
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
    return meshRenderer;
}

Ref<MeshFilter> DeformingGrass::Filter() {
    if (!meshFilter) meshFilter = GetComponent<MeshFilter>();
    return meshFilter;
}

void DeformingGrass::OnEnable() {
    const Ref<MeshRenderer> renderer = Renderer();
    if (!renderer) return;
    if (atlas) renderer->PropertyBlock().SetTexture(MAIN_TEX, atlas->texture);
    ApplyShadowSetting();
}

void DeformingGrass::ApplyShadowSetting() {
    const Ref<MeshRenderer> renderer = Renderer();
    if (!renderer) return;
    const Ref<DeformingGrassSettings> settings = DeformingGrassSettings::Instance();
    // Without a settings asset the grass casts no shadow.
    const bool casts = settings && settings->grassShadow;
    renderer->shadowCasting = casts ? ShadowCastingMode::TwoSided : ShadowCastingMode::Off;
}

void DeformingGrass::DrawFromData(const Ref<MireTerrainMesh>& tile, const Ref<DeformingGrassData>& data,
                                  const Ref<MireTerrain>& terrain) {
    // Missing data gives a null mesh, which empties the view instead of leaving the last tile's
    // grass in it.
    const Ref<Mesh> grassMesh = data ? data->mesh : nullptr;
    MireTerrainMeshCollection::Runtime_StripCpuMeshData(grassMesh);
    if (const Ref<MeshFilter> filter = Filter()) filter->mesh = grassMesh;
    fullMesh = grassMesh;
    mireTerrain = terrain;
    tile->deformingGrass = this;
    // Keeps the world pose at first; position and rotation are then reset to the tile's, so only
    // the scale carries over.
    GetTransform()->SetParent(tile->GetTransform(), Keep::World);
    GetTransform()->SetLocalPosition({});
    GetTransform()->SetLocalRotation(Quaternion::IDENTITY);
}

void DeformingGrass::ForgetScene() {
    if (const Ref<MeshFilter> filter = Filter()) filter->mesh = nullptr;
    fullMesh = nullptr;
    mireTerrain = nullptr;
}

void DeformingGrassSettings::ApplyShadowSettings() {
    // Views that are inactive now read the setting themselves in OnEnable.
    for (const Ref<DeformingGrass>& grass : Scenes::FindComponents<DeformingGrass>()) grass->ApplyShadowSetting();
}

}  // namespace hollowmere
