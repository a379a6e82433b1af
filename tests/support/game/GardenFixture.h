/*
 * Starts a world from balance text extended with garden rows, places a station, an empty bed and
 * two chests in it, and lets a test lead a gardener zombie through its work step by step. SetUp
 * comes first, since the helpers use the objects it places. A test then calls Tick to run the
 * role's update and Arrive to stand in for a finished walk. Stock and PlacePlantOrder give the
 * gardener something to do, and Held and InCargo count where the items are afterwards.
 */
#pragma once

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/Orders.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/roles/ZombieGardenerRole.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {

// A garden in the yard: an empty bed and a ripe one, two chests, a gardeners' station, carrot seeds and a shovel.
class GardenFixture : public ZombieFixture {
protected:
    // Works on a copy of BALANCE. Rows for sections it already has go in right under their
    // headings, while craftDefs and constDefs are appended whole at the end.
    static std::string GardenBalance() {
        std::string balance = BALANCE;
        Insert(balance, "itemDefs:\n",
               "  - {id: carrot_seed, itemGroupIds: [seed], stackCount: 50}\n"
               "  - {id: beet_seed, itemGroupIds: [seed], stackCount: 50}\n"
               "  - {id: carrot, stackCount: 20}\n"
               "  - {id: compost, itemGroupIds: [fertilizer], stackCount: 20}\n"
               "  - {id: shovel, type: Shovel, isTool: true}\n"
               "  - {id: pickaxe, type: Pickaxe, isTool: true}\n");
        Insert(balance, "wgoDefs:\n",
               "  - {id: chest, inventorySize: 2, openInMultiInventory: true}\n"
               "  - {id: garden_station, interactionType: GardenStation}\n"
               "  - {id: garden_empty, interactionType: Garden, wgoGroup: garden_bed, toolAction: Shovel,\n"
               "     talent: talent_green, craftInventorySize: 4}\n"
               "  - {id: garden_carrot, interactionType: Garden, wgoGroup: garden_bed, talent: talent_green}\n"
               "  - {id: garden_carrot_ready, interactionType: Garden, wgoGroup: garden_bed, toolAction: Shovel,\n"
               "     hp: 3, deathChanceItems: carrot=4, replaceToWgoOnDie: garden_empty, talent: talent_green}\n"
               "  - {id: garden_tablet_carrot, wgoGroup: garden_tablets}\n");
        // This list is written inline, so the new entries end with a comma to join whatever
        // follows the bracket.
        Insert(balance, "perkDefs: [", "{id: perk_fertilize_compost}, {id: perk_fertilize_ash}, ");
        // One planting takes 5 carrot_seed, so a full stack of 50 covers ten. The perk named in
        // the fertilizing expression must match an id put into perkDefs above.
        balance +=
            "craftDefs:\n"
            "  - {id: garden_carrot_planting, craftsIn: [garden_empty], needItems: [carrot_seed=5], duration: 2}\n"
            "  - {id: fertilize_compost, craftsIn: [garden_empty], needItems: [compost], isAuto: true,\n"
            "     onCraftEndExpressions: ['AddPerkWgoSelf(\"perk_fertilize_compost\")']}\n"
            "constDefs:\n"
            "  - {id: zombie_craft_sub_ticks_count, type: Int, intValue: 1}\n"
            "  - {id: max_cells_per_one_hit, type: Int, intValue: 5}\n"
            "  - {id: g_garden_fertilizer_slots, type: Int, intValue: 2}\n";
        return balance;
    }

    void SetUp() override {
        // The world must start with this balance before anything is placed, because the ids below
        // are defined in it.
        StartWorld(GardenBalance());
        station = Home()->AddWgoData("garden_station", {1, 0, 1});
        bed = Home()->AddWgoData("garden_empty", {5, 0, 5});
        // The first chest is the nearer one to the station (7 against about 9.9), the second the
        // nearer one to the bed (about 4.2 against 5). Moving either can change which chest counts
        // as nearest.
        firstChest = Home()->AddWgoData("chest", {1, 0, 8});
        secondChest = Home()->AddWgoData("chest", {8, 0, 8});
    }

    // The bare yard has no walkable graph: every walk fails as it starts, and the test says where it ends.
    void ExpectWalks() { log.ExpectError("cannot reach destination"); }

    Ref<WorldZoneData> Yard() const { return bed->GetWorldZoneData(); }
    Ref<CraftSystemData> Crafts() const { return game->gameSave->craftSystemData; }

    // The tool must be an id from the balance, such as shovel or pickaxe. It is equipped before
    // the zombie is attached to the station.
    Ref<ZombieWgoData> MakeGardener(std::string tool = "shovel") {
        const Ref<ZombieWgoData> zombie = MakePlaced();
        List<Ref<Item>> added;
        zombie->zombieItem->AddItemToInventory(New<Item>(std::move(tool), 1), added);
        // Equips the item that the add reported back, so the add must have reported at least one.
        zombie->EquipItemToMatchingSlot(added[0]);
        zombie->AttachToGardenStationWgoData(station->UniqueId(), zombie->zombieItem, {});
        return zombie;
    }

    // One step of the zombies' 0.04 s tick, or a longer one.
    static void Tick(const Ref<ZombieWgoData>& gardener, float seconds = 0.04f) {
        // The role is built anew for each call, so whatever must last between ticks has to live
        // outside it.
        ZombieGardenerRole(*gardener).GardenerUpdateBehaviour(seconds);
    }

    // The gardener reaches what it walks to.
    static void Arrive(const Ref<ZombieWgoData>& gardener) {
        // A failed walk hides the state it began in, so that state is put back before the role is
        // asked for its target.
        if (gardener->GardenerState() == ZombieGardenerState::FailedToFindPath)
            gardener->SetGardenerState(gardener->gardenerPreviousState);
        const Ref<WgoData> target = ZombieGardenerRole(*gardener).GardenerCurrentTarget();
        ASSERT_TRUE(target) << "the gardener walks nowhere";
        // The zombie is moved first, so that the role handles the arrival with it already standing
        // at the target.
        gardener->SetPosition(target->Position());
        ZombieGardenerRole(*gardener).GardenerOnPathSuccess();
    }

    // The state it walks in, or waits to walk in.
    static ZombieGardenerState Walking(const Ref<ZombieWgoData>& gardener) {
        const ZombieGardenerState state = gardener->GardenerState();
        return state == ZombieGardenerState::FailedToFindPath ? gardener->gardenerPreviousState : state;
    }

    // The outcome of the add is not reported; Held tells what the chest really took.
    static void Stock(const Ref<WgoData>& chest, std::string itemId, int count) {
        chest->GetInventory()->AddItemToInventory(New<Item>(std::move(itemId), count));
    }
    static int Held(const Ref<WgoData>& holder, std::string_view itemId) {
        return holder->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }
    static int InCargo(const Ref<ZombieWgoData>& gardener, std::string_view itemId) {
        return gardener->GardenerCargo()->Data()->GetTotalCountInInventory(itemId);
    }

    // The count is in seeds, not plantings: 10 seeds are enough for two plantings at 5 each.
    Ref<PlantOrder> PlacePlantOrder(const Ref<WgoData>& plot, int count) {
        const Ref<PlantOrder> order = New<PlantOrder>(plot->UniqueId(), New<Item>("carrot_seed", count), false);
        Yard()->PlaceNewOrder(order);
        return order;
    }

    Ref<WgoData> station;
    Ref<WgoData> bed;
    Ref<WgoData> firstChest;
    Ref<WgoData> secondChest;

private:
    // The heading must occur in the text, and its first occurrence is used. With "itemDefs:\n", 10
    // characters long, found at 100, the rows go in at 110.
    static void Insert(std::string& balance, std::string_view after, std::string_view rows) {
        const std::size_t at = balance.find(after);
        balance.insert(at + after.size(), rows);
    }
};

}  // namespace hollowmere
