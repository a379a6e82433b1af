/*
 * Describes a look made of separate parts and answers a changer's two questions about it: which
 * skin id a part code wears, and how a renderer or UI image is tinted. Both answers pass the head
 * through HalloweenHeadSkinOverride, so sprite and colours follow the same displayed head. Colours
 * combine a part's values with the preset's own, and all tinting ends in Apply. Loads are counted
 * in a shared table, so each successful LoadAsset is matched by one ReleaseAsset.
 */
#include "game/player/customization/SkinPresetHM2.h"

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderValues.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/zombies/HalloweenHeadSkinOverride.h"

namespace hollowmere {
namespace {

// The renderer names of a character and the parts that tint them, in the order in which they are tried.
using PartField = Ref<SkinPresetPartHM2> SkinPresetHM2::*;

// The member pointer lets one static table serve every preset, and several renderer names may lead
// to the same part.
struct RendererPart {
    std::string_view rendererName;
    PartField part;
};

// A preset stays in the table while any of its loads has not been given back.
struct LoadedPreset {
    AssetHandle handle;
    int references = 0;
};

OrderedMap<Ref<SkinPresetHM2>, LoadedPreset>& LoadedSkinPresets() {
    static OrderedMap<Ref<SkinPresetHM2>, LoadedPreset> loaded;
    return loaded;
}

}  // namespace

REFLECT(SkinPresetHM2, SkinPresetBase) {
    FIELD(isPlayerPreset);
    FIELD(body);
    FIELD(head);
    FIELD(arms);
    FIELD(beard);
    FIELD(hairstyle);
    FIELD(palette);
    FIELD(hue);
    FIELD(saturation);
    FIELD(velocity);
    FIELD(contrast);
    FIELD(brightness);
}

Ref<SkinPresetHM2> SkinPresetHM2::LoadAsset(std::string_view id) {
    const AssetHandle handle = Assets::LoadAsync<SkinPresetHM2>(Format("{}{}.asset", ADDRESS_PREFIX, id));
    // The result is read right below, so the asynchronous load must be complete first; the caller
    // is blocked meanwhile.
    handle.WaitForCompletion();
    const Ref<SkinPresetHM2> preset = handle.Result<SkinPresetHM2>();
    if (!preset) {
        Log::Error(Format("Couldn't load skin preset = {}", id));
        return {};
    }
    // Only a load whose handle reports success is counted; the preset is returned either way.
    if (!handle.Succeeded()) return preset;
    LoadedPreset& loaded = LoadedSkinPresets().GetOrAdd(preset);
    // The entry keeps the handle of its first load, and later loads raise only the count.
    if (loaded.references == 0) loaded.handle = handle;
    loaded.references++;
    return preset;
}

void SkinPresetHM2::ReleaseAsset(const Ref<SkinPresetHM2>& preset) {
    // A null preset, or one without a counted load, is ignored.
    LoadedPreset* loaded = preset ? LoadedSkinPresets().Find(preset) : nullptr;
    if (!loaded) return;
    // The release comes first because removing the entry destroys the handle and leaves `loaded`
    // dangling. After two loads, the first call takes the count from 2 to 1 and the second removes
    // the entry.
    loaded->handle.Release();
    if (loaded->references >= 2) {
        loaded->references--;
    } else {
        LoadedSkinPresets().Remove(preset);
    }
}

int SkinPresetHM2::LoadedReferenceCount(const Ref<SkinPresetHM2>& preset) {
    const LoadedPreset* loaded = preset ? LoadedSkinPresets().Find(preset) : nullptr;
    return loaded ? loaded->references : 0;
}

// An empty id means no preset and logs nothing, unlike in SkinPresetBase::Load.
Ref<SkinPresetHM2> SkinPresetHM2::Load(std::string_view id) { return id.empty() ? nullptr : LoadAsset(id); }

int SkinPresetHM2::DefineSkinIdFor(std::string_view partCode) const {
    const auto idOf = [](const Ref<SkinPresetPartHM2>& part) { return part ? part->id : -1; };
    if (partCode == "bdy") return idOf(body);
    // Legs follow the body except when it is hidden: body 12 gives legs 12, but body 0 gives -1,
    // so the legs keep their base sprite.
    if (partCode == "leg") return idOf(body) == 0 ? -1 : idOf(body);
    if (partCode == "hed") return head ? HalloweenHeadSkinOverride::Resolve(head->id) : -1;
    if (partCode == "arm") return idOf(arms);
    if (partCode == "brd") return idOf(beard);
    if (partCode == "hrs") return idOf(hairstyle);
    return -1;
}

int SkinPresetHM2::GetSkinPresetPartId(PlayerColorCustomizationType slot) const {
    switch (slot) {
        // This slot reads the hairstyle and not the head. An absent part counts as 0 here, where
        // DefineSkinIdFor gives -1.
        case PlayerColorCustomizationType::Hed: return hairstyle ? hairstyle->id : 0;
        case PlayerColorCustomizationType::Bdy1:
        case PlayerColorCustomizationType::Bdy2:
        case PlayerColorCustomizationType::Bdy3: return body ? body->id : 0;
    }
    // Reached only by a value outside the four slots above.
    throw ArgumentException(Format("No skin part for the colour slot [{}]", slot));
}

// A head shown as another during the seasonal event keeps the other's own colours.
Ref<SkinPresetPartHM2> SkinPresetHM2::GetHeadPartForDisplay() const {
    if (!head) return {};
    if (HalloweenHeadSkinOverride::Resolve(head->id) == head->id) return head;
    // One copy is made and then refilled on each call, so it follows later changes to the head,
    // and a part returned earlier changes with it.
    if (!overrideHead) overrideHead = New<SkinPresetPartHM2>();
    overrideHead->id = head->id;
    overrideHead->color = head->color;
    overrideHead->hue = head->hue;
    overrideHead->saturation = head->saturation;
    overrideHead->velocity = head->velocity;
    overrideHead->colorReplaceType = head->colorReplaceType;
    // The head's palette is left out because other art is on show. A palette of the preset itself
    // still applies, as Apply prefers it.
    overrideHead->palette = {};
    return overrideHead;
}

Ref<SkinPresetPartHM2> SkinPresetHM2::PartOfRenderer(std::string_view rendererName) const {
    static constexpr RendererPart RENDERER_PARTS[] = {
        {"hed", &SkinPresetHM2::head},         {"brd", &SkinPresetHM2::beard}, {"hrs", &SkinPresetHM2::hairstyle},
        {"bdy", &SkinPresetHM2::body},         {"arm", &SkinPresetHM2::arms},  {"bdy_over", &SkinPresetHM2::body},
        {"bdy_ovr_hor", &SkinPresetHM2::body}, {"leg", &SkinPresetHM2::body},
    };
    for (const RendererPart& entry : RENDERER_PARTS) {
        // Names are compared whole, so "bdy_over" needs an entry of its own beside "bdy".
        if (entry.rendererName != rendererName) continue;
        return entry.part == &SkinPresetHM2::head ? GetHeadPartForDisplay() : this->*entry.part;
    }
    return {};
}

void SkinPresetHM2::ApplyShaderParametersTo(const List<Ref<SpriteRenderer>>& renderers) const {
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        if (!renderer) continue;
        const Ref<SkinPresetPartHM2> part = PartOfRenderer(renderer->GetSceneObject()->Name());
        // A renderer whose name is not in the table, or whose part is absent, keeps the values it
        // has.
        if (part) Apply(renderer->PropertyBlock(), part);
    }
}

void SkinPresetHM2::ApplyShaderParametersTo(const List<Ref<Image>>& images) const {
    for (const Ref<Image>& image : images) {
        if (!image) continue;
        const std::string& name = image->GetSceneObject()->Name();
        if (const Ref<SkinPresetPartHM2> part = PartOfRenderer(name)) TryToApply(image, name, part);
    }
}

// Tints only when the object's name is exactly `partName`; the result tells whether anything was
// set.
bool SkinPresetHM2::TryToApply(const Ref<SpriteRenderer>& renderer, std::string_view partName,
                               const Ref<SkinPresetPartHM2>& part) const {
    if (!renderer || !part || renderer->GetSceneObject()->Name() != partName) return false;
    Apply(renderer->PropertyBlock(), part);
    return true;
}

// An image shares its material with others, so it gets a copy of its own to colour.
bool SkinPresetHM2::TryToApply(const Ref<Image>& image, std::string_view partName,
                               const Ref<SkinPresetPartHM2>& part) const {
    if (!image || !part || image->GetSceneObject()->Name() != partName) return false;
    const Ref<Material> shared = image->GetMaterial() ? image->GetMaterial() : Image::DefaultMaterial();
    const Ref<Material> own = shared->Copy();
    Apply(*own, part);
    image->SetMaterial(own);
    return true;
}

// The preset's own palette stands for every part's; without either, the colours are left as drawn.
void SkinPresetHM2::Apply(ShaderValues& material, const Ref<SkinPresetPartHM2>& part) const {
    material.SetColor("_Color", part->color);
    // Part and preset values add up: a part hue of 0.1 under a preset hue of 0.2 gives 0.3.
    // Brightness and contrast come from the preset alone.
    material.SetFloat("_HueShift", part->hue + hue);
    material.SetFloat("_Sat", part->saturation + saturation);
    material.SetFloat("_Val", part->velocity + velocity);
    material.SetFloat("_Brightness", brightness);
    material.SetFloat("_Contrast", contrast);
    const Ref<Texture> texture = palette ? palette : part->palette;
    // Both keywords are cleared first because the material may still carry one from an earlier
    // preset; at most one is on afterwards.
    material.SetKeyword("USE_LUT_COLOR_REPLACE", false);
    material.SetKeyword("USE_PALETTE_COLOR_REPLACE", false);
    if (!texture) return;
    // Any other type takes the LUT way. Keyword and texture slot are chosen by the same flag, so
    // they always match.
    const bool usesPalette = part->colorReplaceType == ColorReplaceType::USE_PALETTE_COLOR_REPLACE;
    material.SetKeyword(usesPalette ? "USE_PALETTE_COLOR_REPLACE" : "USE_LUT_COLOR_REPLACE", true);
    material.SetTexture(usesPalette ? "_Palette" : "_ReplaceLUT", texture);
}

}  // namespace hollowmere
