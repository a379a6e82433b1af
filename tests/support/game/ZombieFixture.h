/*
 * Starts a small world from a balance text written in the code and gives derived tests ready
 * zombies in it. The balance is loaded in SetUp, and the accessors and makers read the running
 * game, so they work only after that. A zombie begins as a body item filled with organs, becomes a
 * stored zombie, and may then be moved into the scene under its unique id.
 */
#pragma once

#include "engine/reflect/Serializer.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/SerializedItemProperty.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {

// A yard with a workbench and the rows that a zombie needs: bodies, organs of both skull kinds, collars and tools,
// and two talents whose zombie level-ups partly come at the start.
class ZombieFixture : public WorldDataTest {
protected:
    // Derived fixtures extend this text by searching for section headers such as "itemDefs:" at a
    // line end, and by appending whole sections, so keep those headers on their own lines and the
    // final newline. The numbers are picked to tell cases apart: heart and brain give 2 + 3 = 5
    // red skulls, above copper's 4 but within silver's 8. The row player_only has no isZombiePerk,
    // and its 10 would show at once in a red total of 2 or 5.
    static constexpr const char* BALANCE = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: body_zombie, itemGroupIds: [body, zombie], inventorySize: 12}
  - {id: heart, redSkulls: 2, bodyLinkedPerk: perk_steady}
  - {id: brain, redSkulls: 3}
  - {id: big_heart, redSkulls: 600}
  - {id: rot, redSkulls: -5}
  - {id: eye, whiteSkulls: 1}
  - {id: collar_copper, type: Collar, redSkullsMinCollar: 0, redSkullsMaxCollar: 4}
  - {id: collar_silver, type: Collar, redSkullsMinCollar: 0, redSkullsMaxCollar: 8}
  - {id: sword, type: Sword, isWeapon: true, damage: "7"}
  - {id: pike, type: Pike, isWeapon: true, damage: "9"}
  - {id: bow, type: Bow, isWeapon: true, damage: "4"}
  - {id: hammer, type: Hammer, isTool: true, talentIds: [talent_red], talentBonus: 5}
  - {id: axe_of_war, type: Axe, isTool: true, isWeapon: true}
  - {id: leather_armor, type: BodyArmor, quality: 3}
wgoDefs:
  - {id: zombie}
  - {id: zombie_assistant}
  - {id: zmb_wild_mob_allie}
  - {id: workbench, interactionType: Craft, craftInventorySize: 6, canInsertZombie: true, talent: talent_red}
perkDefs: [{id: perk_steady}, {id: perk_quick}, {id: perk_strong}]
talentDefs: [{id: talent_red}, {id: talent_green}]
talentLevelUpDefs:
  - {id: red_start, talentId: talent_red, isZombiePerk: true, availableAtStart: true, talentValueAdd: 2,
     linkedPerk: perk_quick}
  - {id: red_bought, talentId: talent_red, isZombiePerk: true, talentValueAdd: 3, techRed: 2,
     parents: [red_start], linkedPerk: perk_strong}
  - {id: green_start, talentId: talent_green, isZombiePerk: true, availableAtStart: true, talentValueAdd: 1}
  - {id: green_bought, talentId: talent_green, isZombiePerk: true, talentValueAdd: 4, techRed: 1, techBlue: 2}
  - {id: any_of_none, talentId: talent_green, isZombiePerk: true, lockType: Any}
  - {id: player_only, talentId: talent_red, availableAtStart: true, talentValueAdd: 10}
worldZoneDefs: [{id: yard}]
)";

    // A fixture with a larger balance overrides this and calls StartWorld itself, so that the
    // world is started once with the full text.
    void SetUp() override { StartWorld(BALANCE); }

    Ref<ZombieSystemData> Zombies() const { return game->gameSave->zombieSystemData; }
    Ref<PlayerData> Player() const { return MainGame::GetPlayerData(); }

    // A stored zombie with a copper collar; its body holds the organs given.
    Ref<ZombieWgoData> MakeStored(List<std::string> organs = {}) {
        const Ref<Item> body = New<Item>("body_zombie", 1);
        // The organs go in before the zombie is created, so the body handed to CreateZombieDrop is
        // already complete. A repeated id adds another organ, and an empty list leaves the body
        // bare.
        for (const std::string& organ : organs) body->AddItemToInventory(New<Item>(organ, 1));
        return Zombies()->CreateZombieDrop("zombie", 1, 0, 1, "Home", body, "collar_copper", false);
    }

    // A zombie standing in the yard, as if the player had put it down.
    Ref<ZombieWgoData> MakePlaced(List<std::string> organs = {}) {
        const Ref<ZombieWgoData> stored = MakeStored(std::move(organs));
        // The stored zombie is found by its unique id, so it has to be in the store first. Use the
        // returned reference for the placed zombie.
        return Zombies()->PutZombieFromStoreToGameScene(stored->UniqueId(), "Home", 2, 0, 2, Direction::Down);
    }
};

}  // namespace hollowmere
