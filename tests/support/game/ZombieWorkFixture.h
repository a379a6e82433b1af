/*
 * Extends the zombie yard's balance with a recipe, its items and the crafting constants, and puts
 * one workbench into the world. Tests queue planks, lay ingredients on the bench or attach a
 * zombie to it, then read the bench's contents and the zone's orders. The helpers share that
 * bench, so they depend on SetUp having run.
 */
#pragma once

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/Orders.h"
#include "game/definitions/GameBalance.h"
#include "game/world/data/WorldZoneData.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {

// The zombie yard at work: a workbench whose planks take wood and a piece of coal, chests to fetch from and store
// into, and a caretakers' post.
class ZombieWorkFixture : public ZombieFixture {
protected:
    static std::string WorkBalance() {
        // Works on a copy, so the base text stays as it is for other fixtures.
        std::string balance = BALANCE;
        // One plank craft needs 5 wood, which is exactly one full stack here, plus 1 coal, and
        // yields 2 planks.
        Insert(balance, "itemDefs:\n",
               "  - {id: wood, stackCount: 5}\n"
               "  - {id: coal, stackCount: 20, isFuel: true}\n"
               "  - {id: plank, stackCount: 20}\n");
        Insert(balance, "wgoDefs:\n",
               "  - {id: chest, inventorySize: 2, openInMultiInventory: true}\n"
               "  - {id: zombie_post, interactionType: Station}\n");
        // Whole new sections can simply be appended because the base text ends with a newline and
        // has neither of these two headers.
        balance +=
            "craftDefs:\n"
            "  - {id: plank, craftsIn: [workbench], needItems: [wood=5, coal], outputItems: plank=2, duration: 2}\n"
            "constDefs:\n"
            "  - {id: zombie_craft_sub_ticks_count, type: Int, intValue: 3}\n"
            "  - {id: max_cells_per_one_hit, type: Int, intValue: 3}\n"
            "  - {id: zombie_caretaker_picking_up_time, type: String, stringValue: \"0.5\"}\n";
        return balance;
    }

    void SetUp() override {
        StartWorld(WorkBalance());
        // The bench can be added only once the world runs, and its id must match a row in wgoDefs.
        bench = Home()->AddWgoData("workbench", {4, 0, 4});
    }

    Ref<WorldZoneData> Yard() const { return bench->GetWorldZoneData(); }
    Ref<CraftComponent> Bench() const { return bench->GetCraftComponent(); }
    Ref<CraftSystemData> Crafts() const { return game->gameSave->craftSystemData; }

    Ref<ZombieWgoData> MakeCrafter() {
        const Ref<ZombieWgoData> zombie = MakePlaced();
        // The zombie is placed in the scene first, then tied to the bench by the bench's unique
        // id, bringing its own item along.
        zombie->AttachToCraftWgoData(bench->UniqueId(), zombie->zombieItem, {});
        return zombie;
    }

    Ref<CraftElementBase> QueuePlank(int count = 1) {
        const auto params = New<CraftParamsData>("plank", bench, CraftParamsData::CraftParamsType::Common, -1);
        // The needs come from the loaded recipe, so a change to the balance row reaches the queued
        // craft without an edit here.
        const List<Ref<NeedItemData>> needs = GameBalance::GetCraftDefBase("plank")->needItems;
        return Bench()->AddToQueue(New<CraftElement>("plank", count, needs, params));
    }

    void PutOnBench(std::string itemId, int count) {
        // Goes straight into the craft inventory, with no worker or order involved.
        bench->CraftInventory()->AddItemToInventory(New<Item>(std::move(itemId), count));
    }
    int OnBench(std::string_view itemId) const {
        return bench->CraftInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    // The zone's orders as "Kind id=count", in zone order.
    std::vector<std::string> OrderTexts() const {
        // A delivery of five wood reads "Delivery wood=5". The zone's sequence is kept, so a
        // comparison with a list also checks the order of the entries.
        std::vector<std::string> texts;
        for (const Ref<OrderBase>& order : Yard()->Orders()) {
            const std::string kind = Is<DeliveryOrder>(order) ? "Delivery"
                                     : Is<PickupOrder>(order) ? "Pickup"
                                                              : "Other";
            texts.push_back(kind + " " + order->GetItem()->id + "=" + std::to_string(order->GetItem()->Count()));
        }
        return texts;
    }

    // Set in SetUp and null before it.
    Ref<WgoData> bench;

private:
    static void Insert(std::string& balance, std::string_view after, std::string_view rows) {
        // The header must occur in the text, since the result of the search is not checked. The
        // rows land right below its first occurrence, ahead of those already there, and must end
        // with a newline to keep the next row on its own line.
        const std::size_t at = balance.find(after);
        balance.insert(at + after.size(), rows);
    }
};

}  // namespace hollowmere
