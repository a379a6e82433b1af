/*
 * Lets a test play the yard through the keeper: stand by a station, press a key, and read what the
 * storages hold afterwards. Key presses reach a station only through the keeper's current
 * interaction, so StandAt comes before PressInteraction and its result should be checked. Records
 * hold the data that tests count, while views are what the interaction picks.
 */
#pragma once

#include "engine/input/KeyCode.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/CarriedZombie.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {

// The yard with zombies to carry about and put on its stations by the keys.
class ZombieYardPlayTest : public YardPlayTest {
protected:
    static Ref<WgoData> Record(std::string_view id) { return MainGame::GetWorldData()->GetWgoData(std::string(id)); }

    static Ref<ZombieWgoData> CarryNewZombie(std::string toolId = {}) {
        // The namespace is spelled out because the member hides the free function of the same
        // name; without it this would call itself forever.
        return hollowmere::CarryNewZombie(std::move(toolId));
    }

    // Queues that many sticks at the bench, as its window would.
    static void QueueSticks(const Ref<WgoData>& bench, int count = 1) {
        const auto params = New<CraftParamsData>("stick", bench, CraftParamsData::CraftParamsType::Common, -1);
        const List<Ref<NeedItemData>> needs = GameBalance::GetCraftDefBase("stick")->needItems;
        bench->GetCraftComponent()->AddToQueue(New<CraftElement>("stick", count, needs, params));
    }

    // Tries the sides of the object until the keeper's interaction picks it.
    bool StandAt(std::string_view stationId) {
        const Ref<WgoData> station = Record(stationId);
        // The keeper first waits a little way off, giving the game time to run near the station
        // before its view is asked for.
        player->SetPosition(station->Position() + Vector3(0, 0, -1.5f), true, true);
        RunFor(1);
        const Ref<Wgo> view = ViewOf(stationId);
        // Offsets from the station's position, tried in this order. If none works, the search
        // takes 1 + 5 × 0.4 = 3 in RunFor's time.
        const Vector3 sides[] = {{0, 0, -0.8f}, {0.9f, 0, 0}, {-0.9f, 0, 0}, {0, 0, 0.8f}, {0, 0, -1.2f}};
        for (const Vector3& side : sides) {
            player->SetPosition(station->Position() + side, true, true);
            RunFor(0.4f);
            // Success leaves the keeper on the side that worked, ready for a key press; failure
            // leaves him at the last offset.
            if (player->GetPlayerInteractionComponent()->WgoUnderInteraction() == view) return true;
        }
        return false;
    }

    void Press(KeyCode key) {
        HoldKey(key);
        // The key stays down for three steps so that the game's update sees it held, and the run
        // after the release lets the effects play out before the caller looks.
        Step(3);
        ReleaseKey(key);
        RunFor(0.3f);
    }
    void PressInteraction() { Press(KeyCode::E); }

    static int Held(const Ref<WgoData>& storage, std::string_view itemId) {
        return storage->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    // How many of the item the storages of the record's zone hold together.
    static int HeldInZone(const Ref<WgoData>& record, std::string_view itemId) {
        // Storages holding 2 and 3 of the item give 5, and a zone without storages gives 0. The
        // record serves only to find the zone; its own contents count only if it is among the
        // listed storages.
        int total = 0;
        for (const Ref<WgoData>& storage : record->GetWorldZoneData()->MultiInventoryWgoDatas())
            total += Held(storage, itemId);
        return total;
    }
};

}  // namespace hollowmere
