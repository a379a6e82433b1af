/*
 * Looks up how zombies look from one shared config: body and head ids and textures for a data id,
 * and the colour palettes of fighters. The static getters all go through GetRolledData, which
 * finds the config and fills its dictionaries on first use, so these must not be read by another
 * way before that. Palettes take a second path: an id becomes an enum value, the list entry for
 * that value is found, and Combine joins it with the source palette. Missing data gives null or 0,
 * and a missing palette also logs an error.
 */
#include "game/zombies/ZombieCustomizationConfig.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/rendering/palettes/ArmorColorPalette.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "game/rendering/palettes/PaletteAtlas.h"
#include "game/rendering/palettes/PaletteReplaceHelper.h"

namespace hollowmere {

REFLECT_ENUM(ZombieFlagColorType);
REFLECT_ENUM(ZombieArmorTier);

// The two name dictionaries are left out, as CreateTextureDicts builds them from the texture
// lists.
REFLECT(ZombieRolledData) {
    FIELD(id);
    FIELD(bodyTextures);
    FIELD(headTextures);
    FIELD(bodyIds);
    FIELD(headIds);
}

REFLECT(ZombieFighterBodyPallete) {
    FIELD(colorType);
    FIELD(palette);
}

REFLECT(ZombieFighterArmsArmorPallete) {
    FIELD(tier);
    FIELD(palette);
}

// The cache flag and the dictionary by id are not listed either; TryCreateCache makes them from
// zombieRolledDatas.
REFLECT(ZombieCustomizationConfig, Asset) {
    FIELD(zombieRolledDatas);
    FIELD(fightersBodyPalettes);
    FIELD(sourceColorPalette);
    FIELD(sourceColorPaletteName);
    FIELD(paletteAtlas);
    FIELD(fightersArmsArmorPalettes);
    FIELD(sourceArmorPalette);
    FIELD(sourceArmorPaletteName);
}

namespace {

// An empty list gives T{}, which is 0 for ids and null for textures. The index relies on Range
// leaving out its upper end.
template <class T>
T RandomOf(const List<T>& choices) {
    return choices.IsEmpty() ? T{} : choices[Random::Range(0, choices.Count())];
}

std::string NameOf(const Ref<Texture>& texture) { return texture ? texture->Name() : std::string(); }

}  // namespace

// Finds nothing until CreateTextureDicts has run, which GetRolledData sees to.
Ref<Texture> ZombieRolledData::BodyTextureByName(std::string_view name) const {
    return bodyTexturesDict.GetOrDefault(std::string(name));
}

Ref<Texture> ZombieRolledData::HeadTextureByName(std::string_view name) const {
    return headTexturesDict.GetOrDefault(std::string(name));
}

// Textures are keyed by their own name, so two of the same name in one list share a single entry.
// Bodies and heads are kept apart and may reuse a name.
void ZombieRolledData::CreateTextureDicts() {
    bodyTexturesDict.Clear();
    headTexturesDict.Clear();
    for (const Ref<Texture>& texture : bodyTextures) {
        if (texture) bodyTexturesDict.Set(NameOf(texture), texture);
    }
    for (const Ref<Texture>& texture : headTextures) {
        if (texture) headTexturesDict.Set(NameOf(texture), texture);
    }
}

void ZombieCustomizationConfig::TryCreateCache() {
    if (isCacheCreated) return;
    // The work is done once for each config: entries added to the lists afterwards are not found
    // by id or name.
    isCacheCreated = true;
    for (const Ref<ZombieRolledData>& entry : zombieRolledDatas) {
        if (!entry) continue;
        entry->CreateTextureDicts();
        zombieRolledDatasDict.Set(entry->id, entry);
    }
}

// Null stands both for no config and for an unknown id, so the getters below need only one check.
Ref<ZombieRolledData> ZombieCustomizationConfig::GetRolledData(std::string_view dataId) {
    const Ref<ZombieCustomizationConfig> config = Instance();
    if (!config) return {};
    config->TryCreateCache();
    return config->zombieRolledDatasDict.GetOrDefault(std::string(dataId));
}

// An unknown data id gives 0, the same as an entry without any body ids.
int ZombieCustomizationConfig::GetRandomBody(std::string_view dataId) {
    const Ref<ZombieRolledData> entry = GetRolledData(dataId);
    return entry ? RandomOf(entry->bodyIds) : 0;
}

int ZombieCustomizationConfig::GetRandomHead(std::string_view dataId) {
    const Ref<ZombieRolledData> entry = GetRolledData(dataId);
    return entry ? RandomOf(entry->headIds) : 0;
}

// Drawn separately from GetRandomBody, so the texture's place in its list says nothing about the
// id drawn there.
Ref<Texture> ZombieCustomizationConfig::GetRandomBodyLut(std::string_view dataId) {
    const Ref<ZombieRolledData> entry = GetRolledData(dataId);
    return entry ? RandomOf(entry->bodyTextures) : nullptr;
}

Ref<Texture> ZombieCustomizationConfig::GetRandomHeadLut(std::string_view dataId) {
    const Ref<ZombieRolledData> entry = GetRolledData(dataId);
    return entry ? RandomOf(entry->headTextures) : nullptr;
}

// The way back from a name to its texture: the Name() of one drawn by GetRandomBodyLut finds it
// again under the same data id.
Ref<Texture> ZombieCustomizationConfig::GetBodyTextureByName(std::string_view dataId, std::string_view name) {
    const Ref<ZombieRolledData> entry = GetRolledData(dataId);
    return entry ? entry->BodyTextureByName(name) : nullptr;
}

Ref<Texture> ZombieCustomizationConfig::GetHeadTextureByName(std::string_view dataId, std::string_view name) {
    const Ref<ZombieRolledData> entry = GetRolledData(dataId);
    return entry ? entry->HeadTextureByName(name) : nullptr;
}

// The match is exact, and any other id, an empty one included, counts as blue without an error.
ZombieFlagColorType ZombieCustomizationConfig::FlagColorOf(std::string_view flagVariationId) {
    if (flagVariationId == "red") return ZombieFlagColorType::Red;
    if (flagVariationId == "green") return ZombieFlagColorType::Green;
    if (flagVariationId == "violet") return ZombieFlagColorType::Violet;
    if (flagVariationId == "turquoise") return ZombieFlagColorType::Turquoise;
    return ZombieFlagColorType::Blue;
}

// Works like FlagColorOf with leather as the fallback: "armor_3" gives Iron, while an id outside
// these four gives Leather.
ZombieArmorTier ZombieCustomizationConfig::ArmorTierOf(std::string_view armorItemId) {
    if (armorItemId == "armor_1") return ZombieArmorTier::Rusty;
    if (armorItemId == "armor_2") return ZombieArmorTier::Metall;
    if (armorItemId == "armor_3") return ZombieArmorTier::Iron;
    if (armorItemId == "armor_4") return ZombieArmorTier::Elite;
    return ZombieArmorTier::Leather;
}

std::string ZombieCustomizationConfig::ResolvedSourceColorPaletteName() const {
    return ArmorColorPalette::ResolveName(sourceColorPaletteName, sourceColorPalette);
}

std::string ZombieCustomizationConfig::ResolvedSourceArmorPaletteName() const {
    return ArmorColorPalette::ResolveName(sourceArmorPaletteName, sourceArmorPalette);
}

// For "red" the colour is Red, and the first entry with that colour is used; a later entry of the
// same colour is not reached. Null entries in the list are skipped.
Ref<ColorReplacePalette> ZombieCustomizationConfig::GetBodyReplacePalette(std::string_view flagVariationId) const {
    const ZombieFlagColorType color = FlagColorOf(flagVariationId);
    const Ref<ZombieFighterBodyPallete> entry = fightersBodyPalettes.Find(
        [color](const Ref<ZombieFighterBodyPallete>& candidate) { return candidate && candidate->colorType == color; });
    // An unknown flag id ends up here only if the blue entry is missing, since the mapping has
    // already turned it into Blue.
    if (!entry) {
        Log::Error("ZombieFighterColorPallete for color [{0}] doesn't exist", color);
        return {};
    }
    return Combine(entry->palette, ResolvedSourceColorPaletteName(), sourceColorPalette);
}

// The same path as for bodies, but with the armour's tier and the armour source palette, so the
// two sources can differ.
Ref<ColorReplacePalette> ZombieCustomizationConfig::GetArmsArmorReplacePalette(std::string_view armorItemId) const {
    const ZombieArmorTier tier = ArmorTierOf(armorItemId);
    const Ref<ZombieFighterArmsArmorPallete> entry = fightersArmsArmorPalettes.Find(
        [tier](const Ref<ZombieFighterArmsArmorPallete>& candidate) { return candidate && candidate->tier == tier; });
    if (!entry) {
        Log::Error("ZombieFighterArmorPallete for tier [{0}] doesn't exist", tier);
        return {};
    }
    return Combine(entry->palette, ResolvedSourceArmorPaletteName(), sourceArmorPalette);
}

// An entry without its palette has nothing to paint with, which the error says.
Ref<ColorReplacePalette> ZombieCustomizationConfig::Combine(const Ref<ArmorColorPalette>& palette,
                                                            const std::string& sourceName,
                                                            const Ref<Texture>& source) const {
    // The entry was found but its palette is not set, a different case from the missing entry that
    // the callers report.
    if (!palette) {
        Log::Error("A zombie fighter palette entry names no palette.");
        return {};
    }
    // The entry's palettes and the source are each handed over both by name and as textures, along
    // with the atlas.
    return PaletteReplaceHelper::CombinePalettes(paletteAtlas, palette->GetPaletteNames(), sourceName,
                                                 palette->GetPalettes(), source);
}

}  // namespace hollowmere
