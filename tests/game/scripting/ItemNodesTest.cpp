/*
 * Runs item nodes against a small world and checks the inventories and drops they leave behind.
 * SetUp builds the scenes Home and Cellar, puts the player in Home and sets an empty chest there.
 * Run wraps the steps in a script, hands in the chest and an item, fires the script and returns
 * its variables, from which a test reads what the nodes put out. Drops are counted whether they
 * are still queued or already shown.
 */
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryWatcher.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {
namespace {

// Scripts that give, take and drop items, in a world of two scenes on the shipped balance. The variables "chest" and
// "item" hold what a test hands in.
class ItemNodesTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        New<SceneObject>("Scripts")->AddComponent<GlobalScriptsManager>();
        game->gameSave->worldData = New<WorldData>();
        World()->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: Home}")));
        World()->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: Cellar}")));
        // Comes after both scenes are added, so that the preparation covers them, and before the
        // chest is put into one.
        World()->PrepareForGame();
        player->currentGameSceneId = "Home";
        player->inventory = New<Inventory>("inventory", 8);
        // The place matters: the drop test expects an emptied inventory to land at exactly this
        // position.
        chest = Home()->AddWgoData("chest", {2, 0, 3});
        // Whatever the chest comes with is removed, so that the counts in the tests start from
        // zero.
        chest->GetInventory()->Data()->RemoveAllItems();
    }

    static Ref<WorldData> World() { return MainGame::GetWorldData(); }
    static Ref<GameSceneData> Home() { return World()->GetGameSceneDataById("Home"); }

    // The steps follow "OnEvent: go" in one flow. They must wait for that event, since the chest
    // and the item can be set only after the script has started. Each call starts a new script
    // with its own variables, so nothing carries over from an earlier run.
    Ref<VariableStore> Run(const std::string& steps, const Ref<Item>& item = {}) const {
        GlobalScriptsManager::RunFlowScript(
            Read<Ref<FlowGraph>>(ParseYaml("flows: [[OnEvent: go, " + steps + "]]", "item_nodes.yaml")));
        const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();
        host->Runner()->Variables()->Set("chest", FlowValue::Of(chest));
        host->Runner()->Variables()->Set("item", FlowValue::Of(item));
        host->FireEvent("go");
        return host->Runner()->Variables();
    }

    // The test world loads no scene, so its drops wait in the queue until one is shown.
    static List<Ref<DropData>> Drops() {
        // Works on a copy, so adding the shown drops does not touch the scene's own queue.
        List<Ref<DropData>> drops = Home()->queuedDrops.Snapshot();
        for (const Ref<DropData>& drop : Home()->droppedItems) drops.Add(drop);
        return drops;
    }

    // Adds up pieces, not drops: one dropped stack of two counts as 2.
    static int Dropped(std::string_view itemId) {
        return Drops().Sum(
            [&](const Ref<DropData>& drop) { return drop->GetItem()->id == itemId ? drop->GetItem()->Count() : 0; });
    }

    // As loading the scene would.
    static void ShowQueuedDrops() {
        for (const Ref<DropData>& drop : Home()->queuedDrops.Snapshot()) Home()->droppedItems.Add(drop);
        // Drops() joins both lists, so a drop left in the queue as well would be counted twice.
        Home()->queuedDrops.Clear();
    }

    Ref<WgoData> chest;
};

// Five are asked for and three are there. The removal takes the three; it neither refuses nor goes
// below zero.
TEST_F(ItemNodesTest, TakingMoreThanThePlayerHoldsTakesWhatThereIs) {
    player->inventory->AddItemToInventory(New<Item>("stone", 3));
    Run("Flow_AddItem: {addToPlayer: true, giveType: Remove, ItemId: stone, ItemCount: 5}");
    EXPECT_EQ(player->inventory->Data()->GetTotalCountInInventory("stone"), 0);
}

TEST_F(ItemNodesTest, GivingToARecordWithoutOneIsReportedAndChangesNothing) {
    log.ExpectError("Flow_AddItem: Tried to Add Item to null WGO");
    Run("Flow_AddItem: {findById: true, WgoData: nothing_here, ItemId: stone, ItemCount: 2}");
    // The same gift with a record to receive it. A total of 2 rather than 4 shows that the failed
    // run put nothing into the chest.
    Run("Flow_AddItem: {WgoData: {variable: chest}, ItemId: stone, ItemCount: 2}");
    EXPECT_EQ(chest->GetInventory()->Data()->GetTotalCountInInventory("stone"), 2);
}

TEST_F(ItemNodesTest, RemovedStacksCanBeAnsweredPieceByPiece) {
    // Stacks are added to the slots directly, so that the 3 and the 2 stay two separate stacks.
    List<Ref<Item>>& slots = chest->GetInventory()->Data()->GetInventory();
    slots.Add(New<Item>("stone", 3));
    slots.Add(New<Item>("stone", 2));
    const Ref<VariableStore> whole =
        Run("{Flow_RemoveItemsFromWgoData: {WgoData: {variable: chest}, itemId: stone}, label: take}, "
            "SetVariable: {name: count, Value: {from: take.removedCount}}");
    // Without splitting, the count is that of stacks: 2, not 5 pieces.
    EXPECT_EQ(whole->Get("count").As<int>(), 2);

    // The first run emptied the slots, so the same stacks are put back. Split by one, 3 + 2 now
    // answer 5 items of a single piece.
    slots.Add(New<Item>("stone", 3));
    slots.Add(New<Item>("stone", 2));
    const Ref<VariableStore> pieces =
        Run("{Flow_RemoveItemsFromWgoData: {splitItemsByOne: true, WgoData: {variable: chest}, itemId: stone}, "
            "label: take}, "
            "SetVariable: {name: count, Value: {from: take.removedCount}}, "
            "SetVariable: {name: items, Value: {from: take.removedItems}}");
    EXPECT_EQ(pieces->Get("count").As<int>(), 5);
    const List<Ref<Item>> items = pieces->Get("items").As<List<Ref<Item>>>();
    EXPECT_TRUE(items.All([](const Ref<Item>& item) { return item->Count() == 1; }));
    EXPECT_EQ(chest->GetInventory()->Data()->GetTotalCountInInventory("stone"), 0);
}

// No count is given, and one piece is dropped. The dropped item must be a separate object: had the
// node set the count on the item handed in, the script's stack of 4 would have shrunk to 1.
TEST_F(ItemNodesTest, ADropWithItsOwnCountLeavesTheGivenItemWhole) {
    const Ref<Item> stack = New<Item>("stone", 4);
    const Ref<VariableStore> variables =
        Run("{Flow_DropItem: {dropTargetType: Player, customCountForItem: true, item: {variable: item}}, label: drop}, "
            "SetVariable: {name: dropped, Value: {from: drop.droppedItem}}",
            stack);
    EXPECT_EQ(Dropped("stone"), 1);
    EXPECT_EQ(stack->Count(), 4);
    EXPECT_NE(variables->Get("dropped").As<Ref<Item>>(), stack);
}

TEST_F(ItemNodesTest, DroppingAnInventoryEmptiesItAtTheRecordsFeet) {
    chest->GetInventory()->AddItemToInventory(New<Item>("stone", 2));
    chest->GetInventory()->AddItemToInventory(New<Item>("wood", 1));
    Run("Flow_DropInventory: {WgoData: {variable: chest}}");
    EXPECT_TRUE(chest->GetInventory()->Data()->IsInventoryEmpty());
    EXPECT_EQ(Dropped("stone"), 2);
    EXPECT_EQ(Dropped("wood"), 1);
    // All() also holds for an empty list, so it means something only after the counts above.
    EXPECT_TRUE(Drops().All([](const Ref<DropData>& drop) { return drop->Position() == Vector3(2, 0, 3); }));
}

// The belts' walk lets a full piece rest until its inventory tells it of a change; emptying it must tell too.
TEST_F(ItemNodesTest, DroppingAnInventoryTellsItsWatcher) {
    struct CountingWatcher final : InventoryWatcher {
        int changes = 0;
        void OnWatchedInventoryChanged() override { ++changes; }
    } watcher;
    chest->GetInventory()->AddItemToInventory(New<Item>("stone", 2));
    // Set after the chest is filled, so that only changes made by the drop are counted.
    chest->GetInventory()->SetWatcher(&watcher);
    Run("Flow_DropInventory: {WgoData: {variable: chest}}");
    // The watcher is a local handed over as a plain pointer, so it is taken off before it goes out
    // of scope. The test asks for at least one call, not for a fixed number.
    chest->GetInventory()->SetWatcher(nullptr);
    EXPECT_TRUE(chest->GetInventory()->Data()->IsInventoryEmpty());
    EXPECT_GT(watcher.changes, 0);
}

// The script names a drop by the item it carries, so the same stone is handed to every run that
// should find it.
TEST_F(ItemNodesTest, ADropIsMovedByItsItemAndRemovedOnlyInItsOwnScene) {
    const Ref<Item> stone = New<Item>("stone", 1);
    Run("Flow_DropItem: {dropTargetType: Player, dropBody: true, item: {variable: item}}", stone);
    ASSERT_EQ(Dropped("stone"), 1);
    // Moves the drop out of the queue, because the checks below read droppedItems.
    ShowQueuedDrops();

    Run("Flow_SetDropPosition: {useGdPoint: true, item: {variable: item}}", stone);
    // The node is told to use a point but is given none, and the drop is expected at the origin.
    EXPECT_EQ(Home()->droppedItems.First()->Position(), Vector3());
    // A script whose item is unset or used up moves nothing and has nothing to report.
    for (const Ref<Item>& nothing : {Ref<Item>(), Item::Empty()}) {
        // Both a null item and the empty item are tried. Neither may move the stone to (4, 0, 4),
        // and neither may log the warning for a missing drop.
        Run("Flow_SetDropPosition: {position: [4, 0, 4], item: {variable: item}}", nothing);
    }
    EXPECT_EQ(Home()->droppedItems.First()->Position(), Vector3());
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "[Flow_SetDropPosition] DropData not found")) << log.ToString();

    // The stone lies in Home, so a removal aimed at Cellar leaves it there. Without worldId it is
    // removed from Home, the player's current scene.
    Run("Flow_RemoveDrop: {item: {variable: item}, worldId: Cellar}", stone);
    EXPECT_EQ(Dropped("stone"), 1);
    Run("Flow_RemoveDrop: {item: {variable: item}}", stone);
    EXPECT_EQ(Dropped("stone"), 0);
}

}  // namespace
}  // namespace hollowmere
