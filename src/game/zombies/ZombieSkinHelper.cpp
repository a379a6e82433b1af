/*
 * Rolls a zombie's look, keeps it in the record's values and turns those values back into a skin
 * preset. RollZombie draws two sprite set ids and two texture names for a kind, and
 * ApplySkinToZombieWgoData stores them under four keys that the preset methods read again. Only
 * the names of the colour look-ups are kept, so a reader has to find the textures through the
 * rolled data of a kind. An empty name means no recolouring.
 */
#include "game/zombies/ZombieSkinHelper.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/customization/SkinPresetPartHM2.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieCustomizationConfig.h"

namespace hollowmere {

// The four keys are shared with GetPresetForWgoData and CopySkinPresetAndChangeHead, so a renamed
// key has to change in all three. The ids are stored as floats and read back as ints.
void ZombieSkinHelper::ApplySkinToZombieWgoData(const Ref<WgoData>& wgoData, int body, int head, std::string bodyLut,
                                                std::string headLut) {
    wgoData->SetGameRes("zombie_body_id", static_cast<float>(body));
    wgoData->SetGameRes("zombie_head_id", static_cast<float>(head));
    wgoData->GetGameResStr().Set("zombie_body_lut", std::move(bodyLut));
    wgoData->GetGameResStr().Set("zombie_head_lut", std::move(headLut));
}

namespace {

// A roll without a texture becomes an empty name, which the preset methods read as no look-up.
std::string NameOf(const Ref<Texture>& texture) { return texture ? texture->Name() : std::string(); }

}  // namespace

ZombieCustomizationData ZombieSkinHelper::RollZombie(std::string_view dataId) {
    ZombieCustomizationData roll;
    roll.body = ZombieCustomizationConfig::GetRandomBody(dataId);
    roll.head = ZombieCustomizationConfig::GetRandomHead(dataId);
    roll.bodyLut = NameOf(ZombieCustomizationConfig::GetRandomBodyLut(dataId));
    roll.headLut = NameOf(ZombieCustomizationConfig::GetRandomHeadLut(dataId));
    return roll;
}

// A part of that sprite set, recoloured by the look-up of that name when the kind lists it.
Ref<SkinPresetPartHM2> ZombieSkinHelper::MakePart(int partId, Ref<Texture> lut) {
    const Ref<SkinPresetPartHM2> part = New<SkinPresetPartHM2>();
    part->id = partId;
    // The mode is set even when the look-up is null; in that case the palette stays empty.
    part->colorReplaceType = ColorReplaceType::USE_LUT_COLOR_REPLACE;
    part->palette = std::move(lut);
    return part;
}

Ref<SkinPresetHM2> ZombieSkinHelper::GetPresetForCustomizationData(std::string_view dataId, int bodyId, int headId,
                                                                   std::string bodyLut, std::string headLut) {
    const Ref<ZombieRolledData> entry = ZombieCustomizationConfig::GetRolledData(dataId);
    // An empty name gives null whatever the search returned, so a missing look-up can't turn into
    // some texture by accident.
    const auto lut = [](Ref<Texture> texture, const std::string& name) { return name.empty() ? nullptr : texture; };
    const Ref<SkinPresetHM2> preset = New<SkinPresetHM2>();
    // An unknown kind gives no entry; the part then keeps its sprite set id and goes without a
    // look-up.
    preset->body = MakePart(bodyId, entry ? lut(entry->BodyTextureByName(bodyLut), bodyLut) : nullptr);
    preset->head = MakePart(headId, entry ? lut(entry->HeadTextureByName(headLut), headLut) : nullptr);
    // Arms, beard and hairstyle get fresh default parts, so a preset made here has no null part.
    preset->arms = New<SkinPresetPartHM2>();
    preset->beard = New<SkinPresetPartHM2>();
    preset->hairstyle = New<SkinPresetPartHM2>();
    return preset;
}

// The dataId should be the kind the look was rolled for, since the stored texture names are
// searched for in that kind's entry.
Ref<SkinPresetHM2> ZombieSkinHelper::GetPresetForWgoData(const Ref<WgoData>& wgoData, std::string_view dataId) {
    const GameResStr& texts = wgoData->GameResStrIfMade();
    return GetPresetForCustomizationData(dataId, wgoData->GetGameResInt("zombie_body_id"),
                                         wgoData->GetGameResInt("zombie_head_id"), texts.Get("zombie_body_lut"),
                                         texts.Get("zombie_head_lut"));
}

Ref<SkinPresetHM2> ZombieSkinHelper::CopySkinPresetAndChangeHead(const Ref<SkinPresetHM2>& preset,
                                                                 const Ref<WgoData>& wgoData,
                                                                 std::string_view headSourceId) {
    const Ref<SkinPresetHM2> copy = New<SkinPresetHM2>();
    // These four parts are shared with the source preset, not cloned: changing one through the
    // copy changes the source too. Only the head is a new part.
    copy->body = preset->body;
    copy->hairstyle = preset->hairstyle;
    copy->arms = preset->arms;
    copy->beard = preset->beard;
    const Ref<ZombieRolledData> entry = ZombieCustomizationConfig::GetRolledData(headSourceId);
    const std::string headLut = wgoData->GameResStrIfMade().Get("zombie_head_lut");
    // The headSourceId only decides where the look-up is searched for; the head's sprite set comes
    // from the record.
    const Ref<Texture> lut = entry && !headLut.empty() ? entry->HeadTextureByName(headLut) : nullptr;
    copy->head = MakePart(wgoData->GetGameResInt("zombie_head_id"), lut);
    return copy;
}

void ZombieSkinHelper::RollAndApplyZombieSkinToWgoData(const Ref<WgoData>& wgoData, std::string_view dataId) {
    const ZombieCustomizationData roll = RollZombie(dataId);
    ApplySkinToZombieWgoData(wgoData, roll.body, roll.head, roll.bodyLut, roll.headLut);
}

}  // namespace hollowmere
