#pragma once

#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// A freshly raised zombie, its body in the keeper's arms, with that tool in its hand when one is named.
inline Ref<ZombieWgoData> CarryNewZombie(std::string toolId = {}) {
    const Ref<Item> body = New<Item>("body_zombie", 1);
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->CreateZombieDrop(
        "zombie", 0, 0, 0, "RuinedTemple", body, "collar_copper", true);
    MainGame::GetPlayerData()->AddOverheadItem(body);
    if (!toolId.empty()) {
        List<Ref<Item>> added;
        zombie->zombieItem->AddItemToInventory(New<Item>(std::move(toolId), 1), added);
        zombie->EquipItemToMatchingSlot(added[0]);
    }
    return zombie;
}

}  // namespace hollowmere
