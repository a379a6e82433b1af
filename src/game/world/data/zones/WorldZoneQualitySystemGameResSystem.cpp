/*
 * Works out a zone's quality afresh at each read, from the town system, the conveyor power or the
 * zone's own total, depending on the zone id. Get stores that value as the player's resource
 * before the base class reads it. Add changes the quality itself only for the town; for other
 * zones it goes to the base class.
 */
#include "game/world/data/zones/WorldZoneQualitySystemGameResSystem.h"

#include "game/conveyors/ConveyorSystem.h"
#include "game/definitions/MireConsts.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

namespace {

constexpr std::string_view TOWN_ZONE_ID = "town";

Ref<TownSystem> Town() { return MainGame::Instance()->GetGameSave()->townSystem; }

// The power that is both made and used.
float ConveyorQuality() {
    const Ref<WorldZoneData> zone = MainGame::Instance()->conveyorSystem->ConveyorWorldZone();
    const float produced = zone->GetTotalQuality(WorldZoneWgoQualityType::ConveyorPowerSource);
    const float consumed = zone->GetTotalQuality(WorldZoneWgoQualityType::ConveyorCells);
    // The scarcer side sets the limit: 30 produced and 20 consumed give 20, while 10 produced and
    // 20 consumed give 10.
    return std::min(produced, consumed);
}

}  // namespace

void WorldZoneQualitySystemGameResSystem::Construct(std::string atomName, GameRes& res) {
    // Must come before the base call, which moves the name away. "wz_town" leaves "town".
    worldZoneId = Strings::Replace(atomName, MireConsts::WORLD_ZONE_RES_ATOM_PREFIX, "");
    HM2GameResSystem::Construct(std::move(atomName), res);
}

void WorldZoneQualitySystemGameResSystem::Add(float value, bool silent) {
    if (worldZoneId == TOWN_ZONE_ID) {
        // The town counts in whole numbers, so the amount is converted before it is added.
        Town()->SetQuality(Town()->Quality() + Math::ToInt(value));
    } else {
        HM2GameResSystem::Add(value, silent);
    }
}

float WorldZoneQualitySystemGameResSystem::Get() {
    const float quality = CurrentQuality();
    GetPlayerData()->SetResWithoutSystemsCheck(gameResAtomName, quality);
    return HM2GameResSystem::Get();
}

float WorldZoneQualitySystemGameResSystem::CurrentQuality() const {
    if (worldZoneId == TOWN_ZONE_ID) return static_cast<float>(Town()->Quality());
    if (worldZoneId == MireConsts::CONVEYOR_WORLD_ZONE_ID) return ConveyorQuality();
    // The zone sees to its own achievement.
    return MainGame::GetWorldData()->GetWorldZoneDataById(worldZoneId)->GetTotalQuality();
}

}  // namespace hollowmere
