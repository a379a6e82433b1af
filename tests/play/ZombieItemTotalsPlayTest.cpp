/*
 * Puts five zombies to work and, after each game step, compares the item totals of the whole world
 * with those of the step before. A change is accepted only in a step in which a craft component
 * raised one of its events. WorldItemTotals builds the totals, WatchCrafts hooks the events to the
 * craftEvent flag, and Difference words the failure. Hooks are added once the stations are set up
 * and removed in TearDown.
 */
#include <map>

#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/crafting/CraftComponent.h"
#include "game/items/drops/DropData.h"
#include "game/world/data/GameSceneData.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

using ItemTotals = std::map<std::string, int>;

// Five zombies of different roles at work in the yard, watched frame by frame for items that appear or vanish.
class ZombieItemTotalsPlayTest : public ZombieYardPlayTest {
protected:
    static void Count(ItemTotals& totals, const Ref<Item>& item) {
        // The filler item is left out, so its coming and going in a porter's slots is not reported
        // as a change. Empty items are skipped too, which keeps ids with a count of zero out of
        // the map, where they would make two equal worlds compare as different.
        if (item && !item->IsEmpty() && item->id != "fake_porter_slot_filler") totals[item->id] += item->Count();
    }
    static void Count(ItemTotals& totals, const Ref<Inventory>& inventory) {
        // Records without such an inventory, and zombies without a porter or gardener one, add
        // nothing.
        if (!inventory) return;
        for (const Ref<Item>& item : inventory->Data()->GetInventory()) Count(totals, item);
    }
    // Loads in zombies' hands have to be counted, or each pickup would look like a loss: taking 1
    // plank from a chest of 6 gives 5 stored and 1 carried, still 6.
    static void CountCarried(ItemTotals& totals, const Ref<ZombieWgoData>& zombie) {
        Count(totals, zombie->caretakerPortableItem);
        Count(totals, zombie->conveyorTransporterPortableItem);
        Count(totals, zombie->porterInventory);
        Count(totals, zombie->gardenerCargoInventory);
    }

    // Everything the world holds: storages, stations, what zombies carry, what lies about and what the keeper has.
    static ItemTotals WorldItemTotals() {
        ItemTotals totals;
        // Goes through the scenes' data rather than their views, so scenes that are not loaded are
        // counted as well.
        for (const Ref<GameSceneData>& scene : MainGame::GetWorldData()->gameSceneDataList) {
            for (const Ref<WgoData>& record : scene->wgoDataList) {
                Count(totals, record->OwnInventory());
                Count(totals, record->OwnCraftInventory());
                if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(record)) CountCarried(totals, zombie);
            }
            for (const List<Ref<DropData>>* drops : {&scene->droppedItems, &scene->queuedDrops}) {
                for (const Ref<DropData>& drop : *drops) Count(totals, drop->GetItem());
            }
        }
        Count(totals, MainGame::GetPlayerData()->GetInventory());
        return totals;
    }

    static std::string Difference(const ItemTotals& before, const ItemTotals& after) {
        std::string text;
        ItemTotals keys = before;
        // insert keeps the entries already there, so keys ends up with each id of either map once;
        // its counts are not used. An id missing on one side reads as 0, so a vanished last plank
        // gives "plank: 1 -> 0; ".
        keys.insert(after.begin(), after.end());
        for (const auto& [id, unused] : keys) {
            const int was = before.contains(id) ? before.at(id) : 0;
            const int is = after.contains(id) ? after.at(id) : 0;
            if (was != is) text += Format("{0}: {1} -> {2}; ", id, was, is);
        }
        return text;
    }

    // Whether any station of the world starts, moves on or finishes a craft, set by the frames that do.
    void WatchCrafts() {
        for (const Ref<GameSceneData>& scene : MainGame::GetWorldData()->gameSceneDataList) {
            for (const Ref<WgoData>& record : scene->wgoDataList) {
                // The same three callbacks are added to each station, so any of them sets the one
                // flag. Records created after this call are not watched.
                const Ref<CraftComponent> craft = record->GetCraftComponent();
                if (!craft) continue;
                craft->OnCraftStarted.Add(onCraftStarted);
                craft->OnCraftFinish.Add(onCraftFinished);
                craft->OnStatusChanged.Add(onCraftStatusChanged);
                watchedCrafts.Add(craft);
            }
        }
    }
    void TearDown() override {
        // The callbacks belong to the fixture and capture this, so they must be off the components
        // before the fixture is destroyed. If the test stopped before WatchCrafts, the list is
        // empty and nothing is removed.
        for (const Ref<CraftComponent>& craft : watchedCrafts) {
            craft->OnCraftStarted.Remove(onCraftStarted);
            craft->OnCraftFinish.Remove(onCraftFinished);
            craft->OnStatusChanged.Remove(onCraftStatusChanged);
        }
        ZombieYardPlayTest::TearDown();
    }

    Ref<ZombieWgoData> PutOn(std::string_view stationId, std::string tool = {}) {
        CarryNewZombie(std::move(tool));
        if (!StandAt(stationId)) return {};
        PressInteraction();
        return As<ZombieWgoData>(Record(stationId)->Worker());
    }

    // Cleared before each step and set by the callbacks during it, so it speaks for a single step.
    bool craftEvent = false;
    Callback<void(Ref<CraftElementBase>)> onCraftStarted{Unowned, [this](Ref<CraftElementBase>) { craftEvent = true; }};
    Callback<void()> onCraftFinished{Unowned, [this] { craftEvent = true; }};
    Callback<void(CraftComponentStatus)> onCraftStatusChanged{Unowned,
                                                              [this](CraftComponentStatus) { craftEvent = true; }};
    List<Ref<CraftComponent>> watchedCrafts;
};

TEST_F(ZombieItemTotalsPlayTest, FiveZombiesOfMixedRolesChangeTheWorldsItemTotalsOnlyByCrafts) {
    const Ref<WgoData> chest = Record("chest");
    const Ref<WgoData> cell = Record("conveyor_chest");
    const Ref<WgoData> storehouse = Record("storehouse_chest");
    ASSERT_TRUE(chest && cell && storehouse);
    chest->GetInventory()->AddItemToInventory(New<Item>("wood", 2));
    chest->GetInventory()->AddItemToInventory(New<Item>("plank", 6));
    const int sticksBefore = Held(chest, "stick");
    const int planksInStorehouse = Held(storehouse, "plank");

    // Elements of a braced list are evaluated from left to right, so the zombies are raised and
    // posted one after another in this order, each before the next is carried.
    const List<Ref<ZombieWgoData>> zombies{PutOn("workbench", "hammer"), PutOn("zombie_supplier_station"),
                                           PutOn("porter_station_carrier"), PutOn("conveyor_transporter_station"),
                                           PutOn("zombie_quarry", "pickaxe")};
    for (const Ref<ZombieWgoData>& zombie : zombies) ASSERT_TRUE(zombie);
    QueueSticks(Record("workbench"), 2);
    Record("porter_station_carrier")->SetGameRes("plank", 1);
    cell->GetInventory()->AddItemToInventory(New<Item>("plank", 4));
    cell->GetWorldZoneData()->PlaceNewOrder(New<ConveyorPickupOrder>(cell->UniqueId(), New<Item>("plank", 4)));
    WatchCrafts();
    const int stoneBefore = HeldInZone(Record("zombie_quarry"), "stone");

    // Taken after the test's own items are in place, so that stocking the chests is not seen as a
    // change.
    ItemTotals last = WorldItemTotals();
    for (int frame = 0; frame < 10000; ++frame) {
        craftEvent = false;
        Step();
        ItemTotals now = WorldItemTotals();
        // The maps differ if any count or id differs. Totals then carry over to the next step, so
        // each change is judged against the step in which it happened.
        if (now != last && !craftEvent) {
            ADD_FAILURE() << "frame " << frame << " changed the totals without a craft: " << Difference(last, now);
            // Stops at the first unexplained change, so one fault does not fill the log; the
            // checks below still run.
            break;
        }
        last = std::move(now);
    }

    // Zombies that stood idle would also leave the totals unchanged, so these checks show that the
    // roles did their work during the run.
    EXPECT_GT(Held(chest, "stick"), sticksBefore) << "the crafter and caretaker made and stored sticks";
    EXPECT_GT(Held(storehouse, "plank"), planksInStorehouse) << "the porter carried planks over";
    EXPECT_EQ(Held(cell, "plank"), 0) << "the transporter emptied the cell";
    EXPECT_GT(HeldInZone(Record("zombie_quarry"), "stone"), stoneBefore) << "the quarryman stored stone";
}

}  // namespace
}  // namespace hollowmere
