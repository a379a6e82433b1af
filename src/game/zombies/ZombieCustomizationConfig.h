#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace engine {
class Texture;
}

namespace hollowmere {

class ArmorColorPalette;
class ColorReplacePalette;
class PaletteAtlas;

// The bodies, heads and colour look-ups that one kind of zombie is rolled from.
class ZombieRolledData : public Object {
public:
    std::string id;
    List<Ref<Texture>> bodyTextures;
    List<Ref<Texture>> headTextures;
    List<int> bodyIds;
    List<int> headIds;
    // Not saved: the look-ups by name, made with the configuration's cache.
    OrderedMap<std::string, Ref<Texture>> bodyTexturesDict;
    OrderedMap<std::string, Ref<Texture>> headTexturesDict;

    // None for a name that the entry does not list.
    Ref<Texture> BodyTextureByName(std::string_view name) const;
    Ref<Texture> HeadTextureByName(std::string_view name) const;
    void CreateTextureDicts();
};

// The flag colours a fighter's body may be painted in. The values are stored in content.
enum class ZombieFlagColorType { Blue = 0, Red = 2, Green = 3, Violet = 4, Turquoise = 5 };
// The armour tiers that paint a fighter's arms and armour. The values are stored in content.
enum class ZombieArmorTier { Leather = 0, Rusty = 2, Metall = 3, Iron = 4, Elite = 5 };

// The body palette of the fighters who serve under one flag colour.
class ZombieFighterBodyPallete : public Object {
public:
    ZombieFlagColorType colorType = ZombieFlagColorType::Blue;
    Ref<ArmorColorPalette> palette;
};

// The arms and armour palette of the fighters who wear one tier of armour.
class ZombieFighterArmsArmorPallete : public Object {
public:
    ZombieArmorTier tier = ZombieArmorTier::Leather;
    Ref<ArmorColorPalette> palette;
};

// The colours of zombies: what each kind is rolled from, the body palette of each flag a fighter serves, and the arms
// of each armour.
class ZombieCustomizationConfig : public MireSingletonSO<ZombieCustomizationConfig> {
public:
    List<Ref<ZombieRolledData>> zombieRolledDatas;
    List<Ref<ZombieFighterBodyPallete>> fightersBodyPalettes;
    Ref<Texture> sourceColorPalette;     // the palette the body sprites are drawn with
    std::string sourceColorPaletteName;  // its name in the atlas; empty for the texture's own name
    Ref<PaletteAtlas> paletteAtlas;
    List<Ref<ZombieFighterArmsArmorPallete>> fightersArmsArmorPalettes;
    Ref<Texture> sourceArmorPalette;  // the palette the armour sprites are drawn with
    std::string sourceArmorPaletteName;
    // Not saved: the entries by kind, made on first use.
    OrderedMap<std::string, Ref<ZombieRolledData>> zombieRolledDatasDict;
    bool isCacheCreated = false;

    // Once per configuration: the entries by kind, and their look-ups by name.
    void TryCreateCache();
    // None for an unknown kind.
    static Ref<ZombieRolledData> GetRolledData(std::string_view dataId);
    static int GetRandomBody(std::string_view dataId);
    static int GetRandomHead(std::string_view dataId);
    // None when the kind has no look-ups.
    static Ref<Texture> GetRandomBodyLut(std::string_view dataId);
    static Ref<Texture> GetRandomHeadLut(std::string_view dataId);
    static Ref<Texture> GetBodyTextureByName(std::string_view dataId, std::string_view name);
    static Ref<Texture> GetHeadTextureByName(std::string_view dataId, std::string_view name);

    // A flag look other than the five colours paints blue, an armour other than the five tiers leather. None, with
    // an error, when the configuration has no palette for that colour or tier.
    Ref<ColorReplacePalette> GetBodyReplacePalette(std::string_view flagVariationId) const;
    Ref<ColorReplacePalette> GetArmsArmorReplacePalette(std::string_view armorItemId) const;
    static ZombieFlagColorType FlagColorOf(std::string_view flagVariationId);
    static ZombieArmorTier ArmorTierOf(std::string_view armorItemId);

    Ref<PaletteAtlas> PaletteAtlasAsset() const { return paletteAtlas; }
    // The configured name, else the texture's, else empty without a texture.
    std::string ResolvedSourceColorPaletteName() const;
    std::string ResolvedSourceArmorPaletteName() const;

private:
    REFLECTED(ZombieCustomizationConfig);

    Ref<ColorReplacePalette> Combine(const Ref<ArmorColorPalette>& palette, const std::string& sourceName,
                                     const Ref<Texture>& source) const;
};

}  // namespace hollowmere
