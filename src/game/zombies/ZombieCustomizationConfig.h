#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace engine {
class Texture;
}

namespace hollowmere {

// The bodies, heads and colour look-ups that one kind of zombie is rolled from.
class ZombieRolledData : public Object {
public:
    std::string id;
    List<Ref<Texture>> bodyTextures;
    List<Ref<Texture>> headTextures;
    List<int> bodyIds;
    List<int> headIds;

    // None for a name that the entry does not list.
    Ref<Texture> BodyTextureByName(std::string_view name) const;
    Ref<Texture> HeadTextureByName(std::string_view name) const;
};

// The colours of zombies: what each kind is rolled from, the body palette of each flag a fighter serves, and the arms
// of each armour.
class ZombieCustomizationConfig : public MireSingletonSO<ZombieCustomizationConfig> {
public:
    List<Ref<ZombieRolledData>> zombieRolledDatas;

    // None for an unknown kind.
    static Ref<ZombieRolledData> GetRolledData(std::string_view dataId);
    static int GetRandomBody(std::string_view dataId);
    static int GetRandomHead(std::string_view dataId);
    // None when the kind has no look-ups.
    static Ref<Texture> GetRandomBodyLut(std::string_view dataId);
    static Ref<Texture> GetRandomHeadLut(std::string_view dataId);

    // None for an unknown flag look or armour.
    Ref<Texture> GetBodyReplacePalette(std::string_view flagVariationId) const;
    Ref<Texture> GetArmsArmorReplacePalette(std::string_view armorItemId) const;

private:
    REFLECTED(ZombieCustomizationConfig);
};

}  // namespace hollowmere
