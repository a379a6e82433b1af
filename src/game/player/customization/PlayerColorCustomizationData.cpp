/*
 * Resolves a colour slot, a palette index and a skin id to a palette name or texture. The root
 * asset finds the slot's element, the element finds the skin's entry, and the entry reads its own
 * lists; when the entry has nothing at that index, the element tries its first entry and then its
 * empty palette. A bad index or an unknown skin thus ends in a fallback or an empty result.
 */
#include "game/player/customization/PlayerColorCustomizationData.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/player/customization/ArmorPresetData.h"

namespace hollowmere {

namespace {

std::string NameOf(const Ref<Texture>& texture) { return texture ? texture->Name() : ""; }

}  // namespace

REFLECT_ENUM(PlayerColorCustomizationType);

REFLECT(PlayerColorCustomizationSkinElementData, Object) {
    FIELD(skinId);
    FIELD(paletteNames);
    FIELD(palettes);
}

REFLECT(PlayerColorCustomizationElementData, Asset) {
    FIELD(playerColorCustomizationType);
    FIELD(skinElements);
    FIELD(emptyPaletteName);
    FIELD(emptyTexture);
}

REFLECT(PlayerColorCustomizationData, Asset) {
    FIELD(customizationElements);
    FIELD(affectedPartTypes);
    FIELD(sourcePalette);
    FIELD(sourcePaletteName);
    FIELD(paletteAtlas);
    FIELD(armorPresetData);
}

bool PlayerColorCustomizationSkinElementData::UsesNames() const {
    // One non-empty name switches the whole entry to names: with the names "" and "red" beside
    // three textures, PaletteCount gives 2 and index 0 has no name.
    return paletteNames.Any([](const std::string& name) { return !name.empty(); });
}

int PlayerColorCustomizationSkinElementData::PaletteCount() const {
    return UsesNames() ? paletteNames.Count() : palettes.Count();
}

std::string PlayerColorCustomizationSkinElementData::GetPaletteName(int index) const {
    if (!UsesNames()) return NameOf(GetPaletteByIndex(index));
    return paletteNames.HasIndex(index) ? paletteNames[index] : "";
}

// Reads the textures even when the entry goes by names, so an index below PaletteCount can still
// give none.
Ref<Texture> PlayerColorCustomizationSkinElementData::GetPaletteByIndex(int index) const {
    return palettes.HasIndex(index) ? palettes[index] : nullptr;
}

bool PlayerColorCustomizationSkinElementData::HasPaletteName(std::string_view name) const {
    // Unnamed palettes read as "", so an empty name would otherwise match one of them.
    if (name.empty()) return false;
    for (int i = 0; i < PaletteCount(); ++i) {
        if (GetPaletteName(i) == name) return true;
    }
    return false;
}

auto PlayerColorCustomizationElementData::FindSkinElement(int skin) const -> SkinElement {
    // The skinId of a lone entry is not compared, so GetSkinElement has no unknown skin to warn
    // about then.
    if (skinElements.Count() == 1) return skinElements.First();
    return skinElements.Find([&](const SkinElement& element) { return element->skinId == skin; });
}

auto PlayerColorCustomizationElementData::GetSkinElement(int skin) const -> SkinElement {
    const SkinElement element = FindSkinElement(skin);
    if (!element) Log::Warning("No skin element for id:[{0}]", skin);
    return element;
}

int PlayerColorCustomizationElementData::GetPalettesCountForSkin(int skin) const {
    const SkinElement element = GetSkinElement(skin);
    return element ? element->PaletteCount() : 0;
}

int PlayerColorCustomizationElementData::GetMaxPaletteCount() const {
    int most = 0;
    for (const SkinElement& element : skinElements) most = std::max(most, element->PaletteCount());
    return most;
}

std::string PlayerColorCustomizationElementData::GetPaletteName(int index, int skin) const {
    // FindSkinElement keeps this lookup quiet where GetSkinElement would warn. The fallback goes
    // by index: for index 4, a skin with three palettes takes the fifth of the first entry, if
    // that has one.
    for (const SkinElement& element : {FindSkinElement(skin), skinElements.FirstOrDefault()}) {
        if (!element) continue;
        if (std::string paletteName = element->GetPaletteName(index); !paletteName.empty()) return paletteName;
    }
    return emptyPaletteName.empty() ? NameOf(emptyTexture) : emptyPaletteName;
}

Ref<Texture> PlayerColorCustomizationElementData::GetPaletteByIndex(int index, int skin) const {
    for (const SkinElement& element : {FindSkinElement(skin), skinElements.FirstOrDefault()}) {
        if (!element) continue;
        if (const Ref<Texture> palette = element->GetPaletteByIndex(index)) return palette;
    }
    return emptyTexture;
}

std::string PlayerColorCustomizationData::ResolvedSourcePaletteName() const {
    return sourcePaletteName.empty() ? NameOf(sourcePalette) : sourcePaletteName;
}

Ref<PlayerColorCustomizationElementData> PlayerColorCustomizationData::FindElement(
    PlayerColorCustomizationType slot) const {
    return customizationElements.Find(
        [&](const auto& element) { return element->playerColorCustomizationType == slot; });
}

}  // namespace hollowmere
