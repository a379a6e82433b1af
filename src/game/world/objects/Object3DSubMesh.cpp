/*
 * Turns one material slot's textures and flags into a shared material and a property block on the
 * renderer. Init ties the slot to its renderer and mesh; most setters then store a value and call
 * ApplyMaterial, which picks the material and rebuilds the block from the fields. SetTextureOnly
 * and SetSelectionTint take a shorter way and write straight into the block. Fade, tint and tree
 * destruction values are read from the owning mesh at each rebuild, so a change there shows only
 * after another ApplyMaterial or a direct write.
 */
#include "game/world/objects/Object3DSubMesh.h"

#include "engine/core/text/Regex.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/world/objects/GlobalResources.h"
#include "game/world/objects/Object3DMesh.h"

namespace hollowmere {

REFLECT_ENUM(Object3DSubMesh::MeshType);
REFLECT_ENUM(Object3DSubMesh::VegetationType);

REFLECT(Object3DSubMesh, Object) {
    FIELD(type);
    FIELD(texture);
    FIELD(useCrownDeformOnly);
    FIELD(vegetationType);
    FIELD(texture2);
    FIELD(normalMap);
    FIELD(lutTexture);
    FIELD(isOpaqueMesh);
    FIELD(useBlueReplace);
    FIELD(isWorldWindEnabled);
    FIELD(ignoreTransparencySet);
    FIELD(isUnlit);
}

namespace {

// The names that the shaders of world models read.
const ShaderProperty MAIN_TEX = "_MainTex";
const ShaderProperty REPLACE_LUT = "_ReplaceLUT";
const ShaderProperty MAIN_TEX_2 = "_MainTex2";
const ShaderProperty NORMAL_MAP = "_NormalMap";
const ShaderProperty USE_NORMAL_MAP = "_UseNormalMap";
const ShaderProperty OPAQUE_SHADOW_MESH = "_OpaqueShadowMesh";
const ShaderProperty IS_TREE_CROWN = "_IsTreeCrown";
const ShaderProperty TREE_CHOP_AMPLITUDE = "_TreeChopAmplitude";
const ShaderProperty USE_CROWN_DEFORM_ONLY = "_UseCrownDeformOnly";
const ShaderProperty UNLIT = "_Unlit";
const ShaderProperty REPLACE_BLUE = "_ReplaceBlue";
const ShaderProperty REPLACE_BLUE_COLOR = "_ReplaceBlueColor";
const ShaderProperty CUTOFF = "_Cutoff";
const ShaderProperty TRANSPARENCY_OCCLUSION_VALUE = "_TransparencyOcclusionValue";
const ShaderProperty WORLD_WIND_ENABLED = "_WorldWindEnabled";
const ShaderProperty SELECTION_TINT_COLOR = "_SelectionTintColor";
const ShaderProperty SELECTION_TINT_AMOUNT = "_SelectionTintAmount";
const ShaderProperty TREE_DESTRUCTION_PHASE = "_TreeDestrPhase";
const ShaderProperty TREE_CHOP_PHASE = "_TreeChopPhase";
const ShaderProperty TREE_DESTRUCTION = "_TreeDestruction";
const ShaderProperty TREE_HEIGHT = "_TreeHeight";
const ShaderProperty OBJECT_PIVOT = "_ObjectPivot";

// Below this a fade counts as none.
constexpr float FADE_EPSILON = 0.00001f;
constexpr float LEAVES_DEPTH_OFFSET = -0.01f;

const Regex& TreeFsTextureRegex() {
    static const Regex regex("_fs\\d{1,2}$");
    return regex;
}

const Regex& TreeFmNumericTextureRegex() {
    static const Regex regex("_fm(\\d{1,2})$");
    return regex;
}

float AsFloat(bool flag) { return flag ? 1.0f : 0.0f; }

std::string NameOf(const Ref<Texture>& texture) { return texture ? texture->Name() : std::string(); }

}  // namespace

// The flags don't exclude each other: "tree_oak_sh" sets both isShadowMesh and isTreeMesh, and
// "tree_oak_fm2" both tree flags. ChooseSharedMaterial settles such cases by the order of its
// tests. isCached is set whatever the name, so a name that matches nothing isn't read again.
Object3DSubMesh::MeshNameFlags Object3DSubMesh::MeshNameFlags::FromName(std::string_view name) {
    const auto endsWithAny = [&](std::initializer_list<std::string_view> endings) {
        for (const std::string_view ending : endings) {
            if (name.ends_with(ending)) return true;
        }
        return false;
    };
    const bool isTree = name.starts_with("tree_");
    MeshNameFlags flags;
    flags.isCached = true;
    flags.isWaterSurfaceMesh = endsWithAny({"-ws", "_ws"});
    flags.isShadowMesh = endsWithAny({"_sh", "-sh", "_sh2", "-sh2"});
    flags.isGardenPlant =
        name.find("_plant_") != std::string_view::npos && name.find("_stage_") != std::string_view::npos;
    flags.isBlackoutMesh = name.ends_with("-blackout");
    flags.isWindClothMesh = name.ends_with("-wind");
    flags.isTreeMesh = isTree;
    flags.isTreeLeavesMesh = isTree && name.find("_fm") != std::string_view::npos;
    return flags;
}

std::string Object3DSubMesh::MainTextureName() const { return NameOf(texture); }

bool Object3DSubMesh::IsShadowMesh() {
    EnsureMeshNameFlagsCached();
    return meshNameFlags.isShadowMesh;
}

bool Object3DSubMesh::IsGardenPlant() {
    EnsureMeshNameFlagsCached();
    return meshNameFlags.isGardenPlant;
}

void Object3DSubMesh::Init(const Ref<Object3DMesh>& owner, const Ref<Renderer>& meshRenderer, int index) {
    parentMesh = owner;
    renderer = meshRenderer;
    materialIndex = index;
    // The old list may come from another renderer; left in place, it would be written onto the new
    // one.
    cachedSharedMaterials.Clear();
    CacheMeshNameFlags();
}

void Object3DSubMesh::CacheMeshNameFlags() {
    const Ref<Renderer> meshRenderer = renderer;
    // Without a renderer the default flags have isCached false, so EnsureMeshNameFlagsCached tries
    // again at its next call.
    meshNameFlags = meshRenderer ? MeshNameFlags::FromName(meshRenderer->GetSceneObject()->Name()) : MeshNameFlags();
}

void Object3DSubMesh::EnsureMeshNameFlagsCached() {
    if (!meshNameFlags.isCached) CacheMeshNameFlags();
}

void Object3DSubMesh::ApplyMaterial() {
    const Ref<Renderer> meshRenderer = renderer;
    if (!meshRenderer) return;
    const Ref<Object3DMesh> owner = parentMesh;
    if (owner && owner->keepsOwnMaterial) {
        WriteFadeOnly(*meshRenderer);
        return;
    }
    ChooseSharedMaterial();
    // The set flags still tell what the last write put in, so each test finds a texture that was
    // there then and is gone now.
    const bool lostATexture = (isTextureSet && !texture) || (isNormalSet && !normalMap) || (isTexture2Set && !texture2);
    if (!hasPropertyBlock || lostATexture) matPropertyBlock = MaterialPropertyBlock();
    hasPropertyBlock = true;
    // Everything is written afresh, so a value that WriteProperties now leaves out, such as the
    // tree destruction phases, doesn't linger from before.
    matPropertyBlock.Clear();
    WriteProperties(matPropertyBlock);
    meshRenderer->PropertyBlock(materialIndex) = matPropertyBlock;
}

void Object3DSubMesh::WriteProperties(MaterialPropertyBlock& block) {
    const Ref<Object3DMesh> owner = parentMesh;
    block.SetFloat(OPAQUE_SHADOW_MESH, AsFloat(isOpaqueMesh));
    isTextureSet = static_cast<bool>(texture);
    isTexture2Set = static_cast<bool>(texture2);
    isNormalSet = static_cast<bool>(normalMap);
    isLutTextureSet = static_cast<bool>(lutTexture);
    if (texture) block.SetTexture(MAIN_TEX, texture);
    if (texture2) block.SetTexture(MAIN_TEX_2, texture2);
    if (normalMap) block.SetTexture(NORMAL_MAP, normalMap);
    if (lutTexture) block.SetTexture(REPLACE_LUT, lutTexture);
    block.SetFloat(USE_NORMAL_MAP, AsFloat(isNormalSet));
    if (type == MeshType::TreeCrown) block.SetFloat(IS_TREE_CROWN, 1);
    block.SetFloat(TREE_CHOP_AMPLITUDE, vegetationType == VegetationType::Tree ? treeChopAmplitude : bushChopAmplitude);
    block.SetFloat(USE_CROWN_DEFORM_ONLY, AsFloat(useCrownDeformOnly));
    block.SetFloat(UNLIT, AsFloat(isUnlit));
    if (owner && owner->isTreeDestructing) {
        block.SetFloat(TREE_DESTRUCTION, 1);
        block.SetFloat(TREE_CHOP_PHASE, owner->treeChoppingPhase);
        block.SetFloat(TREE_DESTRUCTION_PHASE, owner->treeDestructionPhase);
        block.SetFloat(TREE_HEIGHT, owner->treeHeight);
        // A sprite arrives in world space, so the shader learns from here where the tree stands.
        block.SetVector(OBJECT_PIVOT, Vector4(owner->GetTransform()->Position(), 1));
    }
    block.SetFloat(REPLACE_BLUE, AsFloat(useBlueReplace));
    if (useBlueReplace) {
        const bool toColor = owner && owner->isBlueReplacingToColor;
        block.SetColor(REPLACE_BLUE_COLOR,
                       toColor ? Object3DMesh::replaceBlueColor : Object3DMesh::replaceBlueTransparent);
    }
    block.SetFloat(CUTOFF, isUnlit ? 0.0f : 0.5f);
    block.SetFloat(TRANSPARENCY_OCCLUSION_VALUE, FadeValue());
    block.SetFloat(WORLD_WIND_ENABLED, AsFloat(isWorldWindEnabled));
    // Taken from the owner, so a tint given to SetSelectionTint lasts past this point just when
    // the owner holds the same values.
    block.SetColor(SELECTION_TINT_COLOR, owner ? owner->selectionTintColor : Color::WHITE);
    block.SetFloat(SELECTION_TINT_AMOUNT, owner ? owner->selectionTintAmount : 0.0f);
}

// A slot's own values would hide the whole renderer's, where its other parts write theirs, as the glass of a lamp
// learns when to glow: the fade goes in beside them.
void Object3DSubMesh::WriteFadeOnly(Renderer& meshRenderer) {
    meshRenderer.PropertyBlock().SetFloat(TRANSPARENCY_OCCLUSION_VALUE, FadeValue());
}

float Object3DSubMesh::FadeValue() const {
    const Ref<Object3DMesh> owner = parentMesh;
    return ignoreTransparencySet || !owner ? 0.0f : owner->transparencyValue;
}

// The shared material follows from the slot's textures and from the name of the mesh.
Ref<Material> Object3DSubMesh::ChooseSharedMaterial() {
    EnsureMeshNameFlagsCached();
    const Ref<GlobalResources> resources = GlobalResources::Instance();
    const Ref<Material> current = CurrentSharedMaterial();
    if (!resources) return current;
    const auto switchTo = [&](const Ref<Material>& wanted) {
        if (wanted && wanted != current) SetSharedMaterial(wanted);
    };
    // Tested before the rest, so a water surface keeps the material it has even with a LUT
    // texture.
    if (meshNameFlags.isWaterSurfaceMesh) return current;
    // The first match wins: a LUT texture outranks the names below, and "tree_oak_sh" takes the
    // shadow material because that test comes before the tree's.
    if (lutTexture) {
        switchTo(resources->matObject3DLUT);
    } else if (meshNameFlags.isShadowMesh) {
        switchTo(resources->shadowMaterial);
    } else if (meshNameFlags.isGardenPlant) {
        switchTo(resources->matObject3DDeforming);
    } else if (meshNameFlags.isBlackoutMesh) {
        switchTo(resources->matBlackout);
    } else if (meshNameFlags.isWindClothMesh) {
        switchTo(resources->windClothMaterial);
    } else if (meshNameFlags.isTreeMesh || meshNameFlags.isTreeLeavesMesh) {
        ChooseTreeMaterial(*resources, current);
    } else {
        SetSharedMaterial(resources->matObject3D);
    }
    return CurrentSharedMaterial();
}

// A fading tree borrows one of the transparent materials; a standing one gives it back.
void Object3DSubMesh::ChooseTreeMaterial(GlobalResources& resources, const Ref<Material>& current) {
    const Ref<Object3DMesh> owner = parentMesh;
    // The threshold keeps tiny leftovers from counting as a fade: at 0.000005 the tree still
    // stands, at 0.2 it borrows a transparent material. Without an owner there is no fade value,
    // so the tree counts as standing.
    const bool isFading = !ignoreTransparencySet && owner && std::abs(owner->transparencyValue) >= FADE_EPSILON;
    if (isFading) {
        const bool isLeaves = meshNameFlags.isTreeLeavesMesh;
        Ref<Material> transparent;
        resources.GetTransparentMaterialFor(
            owner, isLeaves ? resources.TransparentMaterialPlus1() : resources.TransparentMaterial(), transparent,
            isLeaves ? LEAVES_DEPTH_OFFSET : 0.0f);
        SetSharedMaterial(transparent);
        return;
    }
    // With the plain material in the slot there is nothing for it to give back, which ends the
    // call for a tree that was already standing.
    if (current == resources.matObject3D) return;
    if (owner) resources.ReleaseTransparentMaterialFor(owner);
    SetSharedMaterial(resources.matObject3D);
}

// Reads the renderer's list just while the cache is empty; after that the cached copy answers
// until Init clears it. An index past the end of the list gives null.
Ref<Material> Object3DSubMesh::CurrentSharedMaterial() {
    const Ref<Renderer> meshRenderer = renderer;
    if (!meshRenderer) return nullptr;
    if (cachedSharedMaterials.IsEmpty()) cachedSharedMaterials = meshRenderer->materials;
    return cachedSharedMaterials.HasIndex(materialIndex) ? cachedSharedMaterials[materialIndex] : nullptr;
}

void Object3DSubMesh::SetSharedMaterial(const Ref<Material>& material) {
    const Ref<Renderer> meshRenderer = renderer;
    if (!meshRenderer || !material) return;
    // Called to fill the cache, not for its result: the whole list is written back below, and with
    // an empty cache the other slots would be overwritten with null. For index 2 and a list of one
    // material, the loop adds two nulls, and the second is then replaced.
    CurrentSharedMaterial();
    while (cachedSharedMaterials.Count() <= materialIndex) cachedSharedMaterials.Add(nullptr);
    cachedSharedMaterials[materialIndex] = material;
    meshRenderer->materials = cachedSharedMaterials;
}

void Object3DSubMesh::SetSelectionTint(Color color, float amount) {
    const Ref<Renderer> meshRenderer = renderer;
    if (!meshRenderer || !meshRenderer->GetSceneObject()->IsActiveInHierarchy()) return;
    const Ref<Object3DMesh> owner = parentMesh;
    const bool keepsOwn = owner && owner->keepsOwnMaterial;
    // A reference into the renderer, so the writes below take effect without assigning it back. A
    // mesh with its own material is tinted through the whole renderer's block, as its fade is.
    MaterialPropertyBlock& block =
        keepsOwn ? meshRenderer->PropertyBlock() : meshRenderer->PropertyBlock(materialIndex);
    block.SetColor(SELECTION_TINT_COLOR, color);
    block.SetFloat(SELECTION_TINT_AMOUNT, amount);
    matPropertyBlock = block;
}

void Object3DSubMesh::SetTexture(const Ref<Texture>& value) {
    if (!value) return;
    // The type is set before ApplyMaterial because WriteProperties reads it. "oak_fs3" makes the
    // slot a crown, "oak_fs123" doesn't, and a later texture without the ending doesn't turn it
    // back.
    if (type != MeshType::TreeCrown && TreeFsTextureRegex().IsMatch(NameOf(value))) type = MeshType::TreeCrown;
    texture = value;
    ApplyMaterial();
}

// Leaves out the choice of material and the crown test of SetTexture, and replaces just the one
// value in the slot's block; the other values there stay as they were.
void Object3DSubMesh::SetTextureOnly(const Ref<Texture>& value) {
    const Ref<Renderer> meshRenderer = renderer;
    if (!value || !meshRenderer) return;
    texture = value;
    MaterialPropertyBlock& block = meshRenderer->PropertyBlock(materialIndex);
    block.SetTexture(MAIN_TEX, value);
    matPropertyBlock = block;
    isTextureSet = true;
}

// A leaves texture "..._fm3" belongs only to a crown "..._fs3".
void Object3DSubMesh::TrySetTexture2(const Ref<Texture>& value) {
    if (!value) return;
    const RegexMatch leaves = TreeFmNumericTextureRegex().Match(NameOf(value));
    // With "oak_fm3" the main texture must end in "_fs3": "oak_fs3" passes, "oak_fs13" doesn't.
    // The main texture has to be set first, as an empty name fails the test, while a value without
    // the "_fm" number isn't tested at all.
    if (leaves && !MainTextureName().ends_with("_fs" + leaves.Group(1).value)) return;
    texture2 = value;
    ApplyMaterial();
}

// Unlike SetTexture this accepts null, which takes the map out of the block and sets
// USE_NORMAL_MAP to 0.
void Object3DSubMesh::SetNormalMap(const Ref<Texture>& value) {
    normalMap = value;
    ApplyMaterial();
}

void Object3DSubMesh::SetUnlit(bool value) {
    isUnlit = value;
    ApplyMaterial();
}

void Object3DSubMesh::SetLutTexture(const Ref<Texture>& value) {
    lutTexture = value;
    ApplyMaterial();
}

// Puts black in place of the texture rather than removing the entry. The slot's texture fields
// stay as they are, so the next full ApplyMaterial writes them again.
void Object3DSubMesh::ClearPropertyBlockTexture(ShaderProperty property) {
    matPropertyBlock.SetTexture(property, Texture::Black());
    if (const Ref<Renderer> meshRenderer = renderer) meshRenderer->PropertyBlock(materialIndex) = matPropertyBlock;
}

}  // namespace hollowmere
