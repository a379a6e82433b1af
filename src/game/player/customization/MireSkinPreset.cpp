/*
 * Loads a skin preset by id and colours a character's sprite renderers from it. Each renderer is
 * matched to a part by its scene object's name, then the part's values and the preset's own are
 * combined into that renderer's property block.
 */
#include "game/player/customization/MireSkinPreset.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ShaderValues.h"
#include "engine/render/SpriteRenderer.h"

namespace MirelightTechnology {

REFLECT(SkinPresetPart, Object) {
    FIELD(id);
    FIELD(color);
    FIELD(hue);
    FIELD(saturation);
    FIELD(velocity);
    FIELD(palette);
}

REFLECT(MireSkinPreset, hollowmere::SkinPresetBase) {
    FIELD(body);
    FIELD(head);
    FIELD(bot);
    FIELD(top);
    FIELD(palette);
    FIELD(hue);
    FIELD(saturation);
    FIELD(velocity);
    FIELD(contrast);
    FIELD(brightness);
}

Ref<MireSkinPreset> MireSkinPreset::Load(std::string_view id) {
    // The id becomes the file name, so "abc" loads "Skins/abc.asset". A failed load is logged and
    // still returns null, which the caller has to check.
    const Ref<MireSkinPreset> preset = Assets::Load<MireSkinPreset>(Format("Skins/{}.asset", id));
    if (!preset) Log::Error(Format("Couldn't load skin preset = {}", id));
    return preset;
}

int MireSkinPreset::DefineSkinIdFor(std::string_view partCode) const {
    // An empty slot gives -1, just as an unknown part code does, so callers cannot tell the two
    // apart.
    const auto idOf = [](const Ref<SkinPresetPart>& part) { return part ? part->id : -1; };
    if (partCode == "bdy") return idOf(body);
    if (partCode == "hed") return idOf(head);
    if (partCode == "bot") return idOf(bot);
    if (partCode == "top") return idOf(top);
    return -1;
}

Ref<SkinPresetPart> MireSkinPreset::PartOfRenderer(std::string_view rendererName) const {
    if (rendererName == "Body") return body;
    if (rendererName == "Head") return head;
    if (rendererName == "Top") return top;
    if (rendererName == "Bot") return bot;
    return {};
}

void MireSkinPreset::ApplyShaderParametersTo(const List<Ref<SpriteRenderer>>& renderers) const {
    for (const Ref<SpriteRenderer>& renderer : renderers) {
        if (!renderer) continue;
        // Renderers with another name, or whose slot is empty, keep their values; this test also
        // guarantees Apply a part that is not null.
        if (const Ref<SkinPresetPart> part = PartOfRenderer(renderer->GetSceneObject()->Name()))
            Apply(renderer->PropertyBlock(), part);
    }
}

// These characters know only palettes, no look-up tables.
void MireSkinPreset::Apply(ShaderValues& material, const Ref<SkinPresetPart>& part) const {
    material.SetColor("_Color", part->color);
    // Hue, saturation and velocity add up: a part's 0.2 and the preset's 0.1 give 0.3. Brightness
    // and contrast come from the preset alone.
    material.SetFloat("_HueShift", part->hue + hue);
    material.SetFloat("_Sat", part->saturation + saturation);
    material.SetFloat("_Val", part->velocity + velocity);
    material.SetFloat("_Brightness", brightness);
    material.SetFloat("_Contrast", contrast);
    // The preset's palette overrides the part's own.
    const Ref<Texture> texture = palette ? palette : part->palette;
    // Set in both cases, so that a block used before with a palette has the keyword turned off
    // when there is none now.
    material.SetKeyword("USE_PALETTE_COLOR_REPLACE", static_cast<bool>(texture));
    if (texture) material.SetTexture("_Palette", texture);
}

}  // namespace MirelightTechnology
