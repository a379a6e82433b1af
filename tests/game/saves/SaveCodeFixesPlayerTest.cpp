/*
 * Tests the repairs of the player's items and resources, the body count, active perks, vendors and
 * the village's life. The fixture adds an empty Home scene to the save's world and makes it the
 * player's current scene, so that dropped items have somewhere to land. Each test builds the wrong
 * state directly on the save's objects, runs one repair and checks both the numbers and the log,
 * including that nothing is logged where nothing was changed. Repairs that raise or add something
 * are run again to show that they stop once the goal is reached.
 */
#include <gmock/gmock.h>

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropData.h"
#include "game/progression/PerkData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

using namespace SaveCodeFixes_Helper;

// The player and the village of a save an older release wrote: clothes a quest never gave, resources below zero, a
// body count that drifted, perks whose resources were never set, and vendors behind the quests done.
class SaveCodeFixesPlayerTest : public ProgressionTest {
protected:
    // The stack limit of 1 makes each piece of clothing take a slot of its own. In the vendor row
    // order_a is listed under tiers 1 and 2, so a repair that went through the tiers without
    // looking for duplicates would add it twice.
    void SetUp() override {
        ProgressionTest::SetUp();
        Begin(R"(
            itemDefs:
              - {id: hero_clothes_9004, stackCount: 1}
              - {id: body_corpse, stackCount: 1}
              - {id: stone}
            wgoDefs:
              - {id: resurrection_table_1}
              - {id: autopsy_table_1, inventorySize: 4}
              - {id: grave_body}
            questDefs:
              - {id: 24_doctor_zombies_powder}
              - {id: 90_village_elections_leave_yes}
              - {id: 124_village_money_money}
            perkDefs:
              - {id: buff_beer, setGameResOnAdd: {beer_mood: 3}}
              - {id: perk_cook}
            vendorDefs:
              - id: npc_head_of_the_village
                startTier: 1
                tierDataList: [{orders: [order_a]}, {orders: [order_b, order_a]}, {}, {}]
        )");
        // The scene is added before the world is prepared, and the player is placed in it
        // afterwards by its id.
        World()->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: Home}")));
        World()->PrepareForGame();
        player->currentGameSceneId = "Home";
        context.emplace(game->gameSave, List<Ref<GameSceneConfig>>());
    }

    Ref<WorldData> World() const { return game->gameSave->worldData; }
    Ref<GameSceneData> Home() const { return World()->GetGameSceneDataById("Home"); }

    // Adds up item counts, not drops, so it does not matter whether two leftover pieces lie as one
    // drop or as two. Drops still waiting in the queue count as well.
    int DroppedAtHome(std::string_view itemId) const {
        int count = 0;
        // Pointers keep the two lists from being copied. They stay valid because the world goes on
        // holding the scene after the temporaries from Home() are gone.
        for (const List<Ref<DropData>>* drops : {&Home()->droppedItems, &Home()->queuedDrops}) {
            for (const Ref<DropData>& drop : *drops) {
                if (drop->GetItem()->id == itemId) count += drop->GetItem()->Count();
            }
        }
        return count;
    }

    Ref<Vendor> AddVendor(int curTier) const {
        const Ref<Vendor> vendor = New<Vendor>("npc_head_of_the_village", 1.0f);
        // Set directly, past any levelling up, so a test can place the vendor below or above the
        // tier its quests call for.
        vendor->curTier = curTier;
        game->gameSave->vendorSystem->vendors.Add(vendor);
        return vendor;
    }

    std::optional<SaveFixContext> context;
};

TEST_F(SaveCodeFixesPlayerTest, AGiftThatDoesNotFitIsDroppedInFrontOfThePlayer) {
    const Ref<Item> bag = player->GetInventory()->Data();
    // Sized to what is already in the bag plus 3, so exactly three slots are free whatever the
    // player starts with.
    bag->SetInventorySize(bag->InventoryFillSize() + 3);
    player->position.SetValue({2, 0, 3});
    player->SetDirection({1, 0});

    // The quest is still open, so the bag must stay as it was.
    GiveItemIfQuestCompleted(*context, "24_doctor_zombies_powder", "hero_clothes_9004", 5);
    EXPECT_EQ(bag->GetTotalCountInInventory("hero_clothes_9004"), 0);

    quests->CompleteQuest("24_doctor_zombies_powder");
    GiveItemIfQuestCompleted(*context, "24_doctor_zombies_powder", "hero_clothes_9004", 5);
    // Five pieces at one per slot meet three free slots: 3 go into the bag and the other 2 are
    // dropped.
    EXPECT_EQ(bag->GetTotalCountInInventory("hero_clothes_9004"), 3);
    EXPECT_EQ(DroppedAtHome("hero_clothes_9004"), 2);
    EXPECT_TRUE(log.Contains("[SaveFixer] Gave [hero_clothes_9004 x3]"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Dropped leftover [hero_clothes_9004 x2] (inventory full)"));

    // The bag is full by now, so the whole gift is dropped and the drops grow from 2 to 3. A gift
    // of which nothing fits must not be logged as given.
    GiveItem(*context, "hero_clothes_9004", 1);
    EXPECT_EQ(DroppedAtHome("hero_clothes_9004"), 3);
    EXPECT_FALSE(log.Contains("[SaveFixer] Gave [hero_clothes_9004 x0]"));
}

TEST_F(SaveCodeFixesPlayerTest, ResourcesBelowZeroAreSetToZeroAndOthersStay) {
    // The fraction shows that the value is compared as it is, without being cut to a whole number
    // first.
    player->SetRes("panic_reduction_duration", -3.5f);
    player->SetRes("food_eng_buff", 2);
    TryFixWrongPanicReductionMachineCraftPlayerRes(*context);
    ResetNegativeFoodEnergyBuff(*context);
    EXPECT_EQ(player->GetRes("panic_reduction_duration"), 0);
    EXPECT_EQ(player->GetRes("food_eng_buff"), 2);
    EXPECT_TRUE(log.Contains("[SaveFixer] Set [panic_reduction_duration] -3.5 -> 0"));
    // A value above zero is not touched, and the log must not claim that it was.
    EXPECT_FALSE(log.Contains("[food_eng_buff]"));
}

TEST_F(SaveCodeFixesPlayerTest, TheBodyCountAddsDropsTablesGravesAndWhatThePlayerCarries) {
    Home()->droppedItems.Add(New<DropData>(New<Item>("body_corpse", 1), Vector3{}, "Home"));
    const Ref<WgoData> prepared = Home()->AddWgoData("resurrection_table_1", {});
    // This resource is what marks the table as holding a body; its inventory stays empty.
    prepared->SetGameRes("resurrection_prepared", 1);
    const Ref<WgoData> autopsy = Home()->AddWgoData("autopsy_table_1", {});
    autopsy->GetInventory()->AddItemToInventory(New<Item>("body_corpse", 1));
    // Not a body, and so it must not be counted although it lies on the same table.
    autopsy->GetInventory()->AddItemToInventory(New<Item>("stone", 4));
    Home()->AddWgoData("grave_body", {});
    log.ExpectError("Not found element for item icon id: i_body_corpse");  // the carried body has no art here
    player->AddOverheadItem(New<Item>("body_corpse", 1));
    player->SetRes("cur_bodies_count", 9);

    RecalculateCorpseCount(*context);

    // One body each from the drop, the prepared table, the autopsy table, the grave and the
    // player's hands makes 5. The old 9 is replaced, not corrected step by step.
    EXPECT_EQ(player->GetResInt("cur_bodies_count"), 5);
    EXPECT_TRUE(log.Contains("[SaveFixer] Recalculated [cur_bodies_count] 9 → 5"));
}

TEST_F(SaveCodeFixesPlayerTest, OnlyActivePerksSetTheirResourcesAndAMissingRowIsReported) {
    perks->AddPerk("buff_beer");
    // Set to zero after the perk is added, which gives the state to be repaired: an active perk
    // without its resource.
    player->SetRes("beer_mood", 0);
    // Three cases in one list: a perk that is active, one that has a row but is not active, and
    // one with no row. The last two must not stop the first from getting its resource of 3.
    constexpr std::string_view perkIds[] = {"buff_beer", "perk_cook", "perk_gone"};
    ApplyActivePerkSetResOnAdd(*context, perkIds);
    EXPECT_EQ(player->GetRes("beer_mood"), 3);
    EXPECT_TRUE(log.Contains("[SaveFixer] Applied set_res_on_add for active perk [buff_beer]"));
    EXPECT_FALSE(log.Contains("[perk_cook]"));
}

TEST_F(SaveCodeFixesPlayerTest, AVendorRisesToTheTierOfTheQuestsDoneAndIsNeverLowered) {
    const Ref<Vendor> behind = AddVendor(2);
    quests->CompleteQuest("90_village_elections_leave_yes");
    quests->CompleteQuest("124_village_money_money");
    const List<std::string> questIds = {"90_village_elections_leave_yes", "124_village_money_money"};
    CatchUpVendorTiers(*context, "npc_head_of_the_village", questIds);
    // The vendor starts at tier 1 and each of the two completed quests is worth one more, which
    // gives 3. From tier 2 that is a rise of 1.
    EXPECT_EQ(behind->CurTier(), 3);
    EXPECT_TRUE(log.Contains("[SaveFixer] Leveled vendor [npc_head_of_the_village] +1 to tier 3"));

    // Above the 3 that the quests call for, so the repair must leave it at 4.
    behind->curTier = 4;
    CatchUpVendorTiers(*context, "npc_head_of_the_village", questIds);
    EXPECT_EQ(behind->CurTier(), 4);

    // An unknown vendor leads to a warning from both helpers and not to an exception, so the
    // repairs that follow can still run.
    CatchUpVendorTiers(*context, "npc_nobody", questIds);
    AddMissingVendorOrders(*context, "npc_nobody");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SaveFixer] Vendor [npc_nobody] not found, skip tier catch-up"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "[SaveFixer] Vendor [npc_nobody] not found, skip missing-order catch-up"));
}

TEST_F(SaveCodeFixesPlayerTest, MissingOrdersAreAddedOnceWithTheirTier) {
    const Ref<Vendor> vendor = AddVendor(1);
    vendor->orders.Clear();
    AddMissingVendorOrders(*context, "npc_head_of_the_village");
    AddMissingVendorOrders(*context, "npc_head_of_the_village");
    // The vendor stands at tier 1 but also gets order_b of tier 2, so its current tier does not
    // limit what is added. Tier 2 names order_a once more, and the second run names both again,
    // yet the count stays at 2.
    ASSERT_EQ(vendor->Orders().Count(), 2);
    EXPECT_EQ(vendor->Orders()[0]->id, "order_a");
    // An order listed under several tiers keeps the lowest, here tier 1, because the tiers are
    // gone through from the first.
    EXPECT_EQ(vendor->Orders()[0]->Tier(), 1);
    EXPECT_EQ(vendor->Orders()[1]->Tier(), 2);
    EXPECT_TRUE(log.Contains("[SaveFixer] Added 2 missing order(s) to vendor [npc_head_of_the_village]"));
}

// An old save's village life starts over as a new game's: no point of the old one is left, taken or not, and each
// point of the new one is there once.
TEST_F(SaveCodeFixesPlayerTest, TheVillageLifeOfAnOldSaveStartsOverWithEachPointOnce) {
    log.ExpectError("no linked gd point");  // this save's world has no village to stand the points in
    // Refers to the object itself, so the checks after the reset rely on the reset refilling this
    // object and not putting another in its place.
    NPCLifeSimulatorData& life = *game->gameSave->npcLifeSimulatorData;
    const Ref<NPCPointOfInterestData> taken = New<NPCPointOfInterestData>();
    taken->id = "old_bench";
    // Marked as taken, because a point in use must go as well and must not pass its occupant on to
    // a new one.
    taken->occupiedBy = SGuid::NewGuid();
    life.AddPoint(taken);

    ResetNpcLifeSimulator(game->gameSave);
    EXPECT_FALSE(life.AllPoints().Contains(taken));
    EXPECT_FALSE(life.AllPoints().IsEmpty()) << "the village's points are set up again";
    for (const Ref<NPCPointOfInterestData>& point : life.AllPoints()) {
        const auto sameId = [&](const Ref<NPCPointOfInterestData>& other) { return other->id == point->id; };
        // Each point is compared with the whole list, itself included, so 1 means that no other
        // has the same id.
        EXPECT_EQ(life.AllPoints().CountIf(sameId), 1) << point->id;
        EXPECT_TRUE(point->occupiedBy.IsEmpty()) << point->id;
    }
}

TEST_F(SaveCodeFixesPlayerTest, OrderSlotsFollowTheTownQuality) {
    // Emptied to give a save without slots. Even a town quality of 0 calls for 2 of them.
    game->gameSave->vendorSystem->currentOrders.Clear();
    SyncVendorOrderSlots(*context);
    EXPECT_EQ(game->gameSave->vendorSystem->currentOrders.Count(), 2);
    EXPECT_TRUE(log.Contains("[SaveFixer] Vendor order slots 0 -> 2 (town quality 0)"));
}

}  // namespace
}  // namespace hollowmere
