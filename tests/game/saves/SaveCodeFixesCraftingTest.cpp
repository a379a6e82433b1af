/*
 * Tests the save repairs that deal with craft stations, zombie work sites and the resurrection
 * zone, against a small world whose balance is written out as YAML. The fixture starts that world,
 * ties the player to the save and wraps the save in the context that the repairs take. A test then
 * puts a station into the Home scene in the state to be repaired, runs the repair and checks the
 * changed data and the [SaveFixer] log lines. Some tests run a repair twice, because it must leave
 * alone what it has already put right. The last test goes through SaveCodeFixes::Apply instead of
 * a single helper.
 */
#include <gmock/gmock.h>

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/drops/DropData.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveCodeFixes.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

using namespace SaveCodeFixes_Helper;
using testing::ElementsAre;

// The stations of a save an older release wrote: a study table holding what it must not, an oven with too few craft
// slots, a crematorium that stopped with a body inside, a conveyor craft queued with the needs of old, and a panic
// reduction machine from before its rework.
class SaveCodeFixesCraftingTest : public WorldDataTest {
protected:
    // The rows hold what the repairs look up. A stack limit of 99 keeps two of an item in one
    // stack, and kitchen_oven starts with 20 craft slots, below the 50 its test asks for. The one
    // craft that names crematorium_1 is cremate, so that is the station's first. Old ids such as
    // zombie_quarry_stone must stay out of craftDefs, or the check that they resolve to no craft
    // would fail.
    static constexpr const char* BALANCE = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: science, stackCount: 99}
  - {id: stone, stackCount: 99}
  - {id: bone, stackCount: 99}
  - {id: gear, stackCount: 99}
  - {id: zombie_body, itemGroupIds: [zombie]}
wgoDefs:
  - {id: survey_wgo, inventorySize: 10}
  - {id: kitchen_oven, interactionType: Craft, craftInventorySize: 20}
  - {id: crematorium_1, interactionType: Crematorium, inventorySize: 4, craftInventorySize: 4}
  - {id: conv_bench, interactionType: Craft, inventorySize: 10, craftInventorySize: 10}
  - {id: panic_reduction_machine_3, interactionType: PanicReductionMachine, craftInventorySize: 4}
  - {id: zombie_quarry, interactionType: Craft, craftInventorySize: 4}
  - {id: clay_zombie_crafter, interactionType: Craft, craftInventorySize: 4}
craftDefs:
  - {id: carrier_stone_zombie_craft, craftsIn: [zombie_quarry], outputItems: stone, duration: 4}
  - {id: clay_zombie_craft, craftsIn: [clay_zombie_crafter], outputItems: stone, duration: 3}
  - {id: cremate, craftsIn: [crematorium_1], duration: 4}
  - {id: conv_zombie_mechanism, craftsIn: [conv_bench], needItems: [gear=2, stone], duration: 4}
  - {id: reduce_panic_4, craftsIn: [panic_reduction_machine_3], duration: 40}
worldZoneDefs: [{id: resurrection}]
questDefs: [{id: 71_doctor_sister_corpse}]
perkDefs: [{id: debuff_excessive_zombie}]
)";

    // The world has to be started before its player can be read, and Player() goes through the
    // save, so the save is given the player before a test asks for it. The context comes last,
    // built from the finished save and an empty list of scene configs.
    void SetUp() override {
        StartWorld(BALANCE, "{id: Home, worldZones: [{id: resurrection, wholeZoneRect: [0, 0, 10, 10]}]}");
        MainGame::GetPlayerData()->currentGameSceneId = "Home";
        Save()->playerData = MainGame::GetPlayerData();
        context.emplace(Save(), List<Ref<GameSceneConfig>>());
    }

    Ref<GameSave> Save() const { return game->gameSave; }
    Ref<PlayerData> Player() const { return Save()->playerData; }

    // Counts the log entries that contain the text, so a test can demand that a message was
    // written exactly once. A plain Contains could not tell one run's message from two.
    int LinesWith(std::string_view text) const {
        return log.Entries().CountIf([&](const LogEntry& entry) { return entry.text.find(text) != std::string::npos; });
    }

    // Optional because it needs a save, which exists only once SetUp has started the world. The
    // tests dereference it without a check and so rely on SetUp having filled it.
    std::optional<SaveFixContext> context;
};

TEST_F(SaveCodeFixesCraftingTest, AStudyTableKeepsItsScienceAndDropsTheRestTheLastStackFirst) {
    const Ref<WgoData> table = Home()->AddWgoData("survey_wgo", {3, 0, 3});
    for (const char* itemId : {"science", "stone", "bone"})
        table->GetInventory()->AddItemToInventory(New<Item>(itemId, 2));

    // The second run must find nothing foreign left. If it dropped anything again, the count of
    // two drops below would be exceeded.
    DropForeignItemsFromSurveyTables(*context);
    DropForeignItemsFromSurveyTables(*context);

    EXPECT_EQ(table->GetInventory()->Data()->GetTotalCountInInventory("science"), 2);
    EXPECT_EQ(table->GetInventory()->Data()->GetTotalCountInInventory("stone"), 0);
    // A drop may lie in the scene's list or still wait in the queue, so both are added up. Stone
    // and bone are one stack of two each, which makes 2 drops, not 4.
    EXPECT_EQ(Home()->droppedItems.Count() + Home()->queuedDrops.Count(), 2);
    EXPECT_TRUE(log.Contains(Format("[SaveFixer] Dropped [bone x2] from study table [{0}]", table->UniqueId())));
    EXPECT_TRUE(log.Contains("[SaveFixer] Dropped 2 foreign item stack(s) from study tables"));
}

TEST_F(SaveCodeFixesCraftingTest, AnOvenWithTooFewCraftSlotsGetsTheNewCountOnce) {
    const Ref<WgoData> oven = Home()->AddWgoData("kitchen_oven", {1, 0, 1});
    // The second id has neither a row nor an object in this world. The repair has to pass over it
    // and report 1 object, not 2.
    constexpr std::string_view ovens[] = {"kitchen_oven", "kitchen_oven_t2"};
    ExpandCraftInventory(*context, 50, ovens);
    ExpandCraftInventory(*context, 50, ovens);
    EXPECT_EQ(oven->CraftInventory()->Data()->InventorySize(), 50);
    // The first run raises the oven from 20 slots to 50. The second finds 50 already there and
    // must not log, which is why the lines are counted.
    EXPECT_EQ(LinesWith("Expanded craft inventory to 50 on 1 world object(s)"), 1);
}

TEST_F(SaveCodeFixesCraftingTest, ACrematoriumHoldingAZombieBodyStartsItsFirstCraft) {
    const Ref<WgoData> crematorium = Home()->AddWgoData("crematorium_1", {5, 0, 5});
    // The body goes into the ordinary inventory, not the craft inventory, and no craft is queued.
    // That is the stopped state the repair looks for: a body inside and no work going on.
    crematorium->GetInventory()->AddItemToInventory(New<Item>("zombie_body", 1));

    RestartCrematoriumCraftsWithBody(*context);

    const Ref<CraftElementBase> current = crematorium->GetCraftComponent()->CurrentCraftElement();
    // An ASSERT, because the lines below dereference the element and could not go on without it.
    ASSERT_TRUE(current);
    EXPECT_EQ(current->CraftId(), "cremate");
    EXPECT_EQ(current->Count(), 1);
    EXPECT_TRUE(log.Contains("[SaveFixer] Restarted crematorium craft on 1 object(s)"));
}

TEST_F(SaveCodeFixesCraftingTest, AnUnstartedConveyorCraftTakesTheNeedsOfTheBalanceAndLeavesTheRowAlone) {
    const Ref<WgoData> bench = Home()->AddWgoData("conv_bench", {2, 0, 2});
    const Ref<CraftDefBase> definition = GameBalance::GetCraftDefBase("conv_zombie_mechanism");
    const auto params =
        New<CraftParamsData>("conv_zombie_mechanism", bench, CraftParamsData::CraftParamsType::Common, -1);
    // This craft still asks for 5 gear, while the balance row asks for 2 gear and 1 stone. Neither
    // it nor the next one is ever started, and the repair is for crafts that have not begun.
    const Ref<CraftElementBase> old =
        New<CraftElement>("conv_zombie_mechanism", 1, List<Ref<NeedItemData>>{New<NeedItemData>("gear", 5)}, params);
    bench->GetCraftComponent()->AddToQueue(old);
    // Built from the row's own needs, so it already matches. It is there to show that the repair
    // counts changed crafts and not queued ones.
    const Ref<CraftElementBase> upToDate = New<CraftElement>("conv_zombie_mechanism", 1, definition->needItems, params);
    bench->GetCraftComponent()->AddToQueue(upToDate);

    constexpr std::string_view crafts[] = {"conv_zombie_mechanism"};
    // Of the two queued crafts only the one asking for 5 gear differs from the row, so the result
    // is 1.
    EXPECT_EQ(RefreshUnstartedCraftRequirements(*context, bench, crafts), 1);

    EXPECT_TRUE(RequirementsMatch(old->Requirements(), definition->needItems));
    // Emptying the craft's needs must not reach the balance row, which keeps its 2 entries. Had
    // the repair handed the row's list itself to the craft, this would wipe the needs for every
    // later use of the definition.
    old->ReplaceRequirements({});
    EXPECT_EQ(definition->needItems.Count(), 2);
    EXPECT_TRUE(log.Contains("[SaveFixer] [conv_bench] [conv_zombie_mechanism] requirements gear"));
    EXPECT_EQ(FormatRequirements({}), "none");
}

TEST_F(SaveCodeFixesCraftingTest, TheMachineTierAndTheCraftLevelGiveTheCapRaiseAndTheBonus) {
    // The number at the end of the id decides the raise: 3 gives 40 and 7 gives 90. An id with no
    // number after the last underscore, or one that is no machine at all, falls back to 10, the
    // same as tier 1.
    for (auto [wgoId, raise] : {std::pair{"panic_reduction_machine_3", 40},
                                {"panic_reduction_machine_7", 90},
                                {"panic_reduction_machine_1", 10},
                                {"panic_reduction_machine_", 10},
                                {"oak", 10}}) {
        EXPECT_EQ(GetMigratedPanicMachineZombieCapRaise(wgoId), raise) << wgoId;
    }
    // A level that can be read but has no bonus, such as 9, still counts as known and gives 0. An
    // id whose ending is no number, or is empty, is not known. Callers can therefore tell "no
    // bonus" from "not a panic craft" by the return value.
    for (auto [craftId, known, bonus] : {std::tuple{"reduce_panic_4", true, 50},
                                         {"reduce_panic_1", true, 10},
                                         {"reduce_panic_9", true, 0},
                                         {"reduce_panic_x", false, 0},
                                         {"reduce_panic_", false, 0}}) {
        // Starts at -1, a value no row expects, so the check for 0 proves that the function writes
        // its result even when it returns false.
        int result = -1;
        EXPECT_EQ(TryGetPanicCraftQualityBonus(craftId, result), known) << craftId;
        EXPECT_EQ(result, bonus) << craftId;
    }
}

TEST_F(SaveCodeFixesCraftingTest, APanicMachineFromBeforeTheReworkStoresItsCapRaise) {
    // With no machine in the world the repair still stores a raise, the base value of 10, so that
    // the resource is set for every save it handles.
    MigratePanicReductionMachine(*context);
    EXPECT_EQ(Player()->GetResInt("pr_machine_zombie_cap_raise"), 10);
    EXPECT_TRUE(log.Contains("[SaveFixer] No panic reduction machine. Stored cap raise 10"));

    Home()->AddWgoData("panic_reduction_machine_3", {4, 0, 4});
    // Left over from earlier. The machine has no craft at work, so the repair has to overwrite the
    // 5 with 0 rather than keep it.
    Player()->SetRes("pr_machine_left_active_days", 5);
    MigratePanicReductionMachine(*context);
    // The second migration replaces the stored 10 by the 40 of tier 3; it does not add to it,
    // which would give 50.
    EXPECT_EQ(Player()->GetResInt("pr_machine_zombie_cap_raise"), 40);
    EXPECT_EQ(Player()->GetResInt("pr_machine_left_active_days"), 0);
    EXPECT_TRUE(
        log.Contains("[SaveFixer] Panic machine [panic_reduction_machine_3] migrated. Cap raise 40, left days "
                     "0, resurrection quality 0 -> 0, work craft active False"));
}

// A save that lacks its world or its keeper has nothing to migrate, and the fixes after this one still run.
TEST_F(SaveCodeFixesCraftingTest, ASaveWithoutItsWorldOrKeeperIsPassedOverByThePanicMachinesMigration) {
    // Held here so that the same world can be put back. Each half of the test takes away one of
    // the two parts and leaves the other in place, so that each check is tried by itself.
    const Ref<WorldData> world = Save()->worldData;
    Save()->worldData = nullptr;
    EXPECT_NO_THROW(MigratePanicReductionMachine(*context));
    // A save with a world but no machine would have got 10, so the 0 shows that the repair stopped
    // before it stored anything.
    EXPECT_EQ(Player()->GetResInt("pr_machine_zombie_cap_raise"), 0);
    Save()->worldData = world;

    const Ref<PlayerData> keeper = Save()->playerData;
    Save()->playerData = nullptr;
    EXPECT_NO_THROW(MigratePanicReductionMachine(*context));
    // The player is put back because Player() reads it from the save.
    Save()->playerData = keeper;
    EXPECT_FALSE(log.Contains("No panic reduction machine"));
}

TEST_F(SaveCodeFixesCraftingTest, AMachineWorkingAPanicCraftGivesBackItsBonusAndKeepsItsDaysAsTheCapRaise) {
    const Ref<WgoData> machine = Home()->AddWgoData("panic_reduction_machine_3", {4, 0, 4});
    const auto params = New<CraftParamsData>("reduce_panic_4", machine, CraftParamsData::CraftParamsType::Common, -1);
    // The craft needs no items, so nothing can keep it from starting in the next step.
    machine->GetCraftComponent()->AddToQueue(New<CraftElement>("reduce_panic_4", 1, List<Ref<NeedItemData>>{}, params));
    // Queueing is not enough: the bonus is taken back for a craft that is being worked. If the
    // craft did not start, the numbers below would mean nothing, hence the ASSERT.
    ASSERT_TRUE(machine->GetCraftComponent()->TryContinueFromQueue(true));
    const Ref<WorldZoneData> zone = Home()->GetWorldZoneDataById("resurrection");
    zone->SetAdditionalQuality(70);  // the running craft's 50 on top of 20 of the zone's own
    Player()->SetRes("panic_reduction_duration", 9);

    MigratePanicReductionMachine(*context);

    EXPECT_FALSE(machine->GetCraftComponent()->HasCraftsInQueue());
    // The 70 loses the running craft's bonus of 50, which leaves the zone's own 20, and then gains
    // the cap raise of 40 for tier 3, giving 60.
    EXPECT_EQ(zone->AdditionalQuality(), 20 + 40);
    EXPECT_EQ(Player()->GetResInt("pr_machine_left_active_days"), 42);
    // A stored duration outside 0 to 5 is brought to the nearest bound and reported as a warning,
    // so the 9 counts as 5.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SaveFixer] [panic_reduction_duration] 9 is outside 0..5, using 5"));
    EXPECT_TRUE(log.Contains("bonus 50"));
    EXPECT_TRUE(log.Contains("Cap raise 40, left days 42, resurrection quality 70 -> 60, work craft active True"));
}

TEST_F(SaveCodeFixesCraftingTest, TheDebuffForTooManyZombiesFollowsTheResurrectionZoneOnceItsQuestIsDone) {
    // The quest records are made from the balance rows and prepared before a quest is completed on
    // them.
    Save()->questSystemData = New<QuestSystemData>(GameBalance::Me()->questDefs);
    Save()->questSystemData->PrepareForGame();
    const Ref<WorldZoneData> zone = Home()->GetWorldZoneDataById("resurrection");
    zone->SetAdditionalQuality(5);
    Player()->SetRes("cur_zombies_count", 10);
    // A reference to the field inside the save, not to a copy. It stays valid because the game
    // goes on holding the save after the temporary from Save() is gone.
    const Ref<PerkSystemData>& perks = Save()->perkSystemData;

    RefreshExcessiveZombieDebuffAfterSisterCorpse(*context);
    // There are 10 zombies against a quality of 5, so the numbers alone would call for the debuff.
    // It stays away because the quest is not done yet.
    EXPECT_FALSE(perks->HasPerk("debuff_excessive_zombie"));

    Save()->questSystemData->CompleteQuest("71_doctor_sister_corpse");
    RefreshExcessiveZombieDebuffAfterSisterCorpse(*context);
    EXPECT_TRUE(perks->HasPerk("debuff_excessive_zombie"));
    EXPECT_TRUE(
        log.Contains("[SaveFixer] Added [debuff_excessive_zombie] after [71_doctor_sister_corpse]: zombies 10, "
                     "[resurrection] quality 5"));

    // With quality raised to 10 the 10 zombies are no longer too many. The limit itself is
    // allowed, and the repair takes the perk away as well as adding it.
    zone->SetAdditionalQuality(10);
    RefreshExcessiveZombieDebuffAfterSisterCorpse(*context);
    EXPECT_FALSE(perks->HasPerk("debuff_excessive_zombie"));
}

// A save of 1.012.2 holds the work sites' zombie crafts queued and known under the ids they had before.
TEST_F(SaveCodeFixesCraftingTest, ASavesZombieSiteCraftsUnderTheirOldIdsTakeTheNewOnes) {
    const Ref<WgoData> quarry = Home()->AddWgoData("zombie_quarry", {2, 0, 2});
    const Ref<WgoData> pit = Home()->AddWgoData("clay_zombie_crafter", {6, 0, 6});
    // Queued as the balance has it now, then set back to the id the old save wrote.
    const auto queueOld = [](const Ref<WgoData>& station, const char* newId, const char* oldId) {
        const auto params = New<CraftParamsData>(newId, station, CraftParamsData::CraftParamsType::Common, -1);
        const Ref<CraftElementBase> element = New<CraftElement>(newId, 1, List<Ref<NeedItemData>>{}, params);
        station->GetCraftComponent()->AddToQueue(element);
        // From here on the element carries an id without a balance row. It could not be built that
        // way from the start and still be queued as a normal craft of its station.
        element->RenameCraft(oldId);
        return element;
    };
    const Ref<CraftElementBase> stone = queueOld(quarry, "carrier_stone_zombie_craft", "zombie_quarry_stone");
    const Ref<CraftElementBase> clay = queueOld(pit, "clay_zombie_craft", "zombie_clay_digging");
    const Ref<WgoData> table = Home()->AddWgoData("survey_wgo", {8, 0, 8});
    // Checked before the repair so that the last line of the test can show that looking for queued
    // crafts did not create a craft component.
    ASSERT_FALSE(table->CraftComponentIfMade());
    const Ref<ZombieWgoData> digger = New<ZombieWgoData>();
    // A zombie keeps the id of its ordered craft in a field of its own, outside the queues, so it
    // has to be renamed separately.
    digger->crafterOrderedCraftId = "zombie_clay_digging";
    Home()->wgoDataList.Add(digger);
    ASSERT_FALSE(stone->Def()) << "the old id is no craft of the balance";
    const Ref<KnowledgeSystem> knowledge = Save()->knowledgeSystem;
    ASSERT_TRUE(knowledge);
    // Sand is known by its old id alone and must be replaced by the new one. Clay is known by both
    // ids, and there the old one must vanish without the new one being listed twice.
    knowledge->UnlockCraft("zombie_sand_digging");
    knowledge->UnlockCraft("clay_zombie_craft");
    knowledge->UnlockCraft("zombie_clay_digging");
    Save()->SetGameSaveVer("1.012.2");

    SaveCodeFixes::Apply(*context);

    // The id is held by the element and by its params, and the definition is found through it. All
    // three must agree after the renaming, or the craft would be queued under one id and worked
    // under another.
    for (const auto& [element, newId] :
         {std::pair{stone, "carrier_stone_zombie_craft"}, std::pair{clay, "clay_zombie_craft"}}) {
        EXPECT_EQ(element->CraftId(), newId);
        EXPECT_EQ(element->ParamsData()->craftId, newId);
        ASSERT_TRUE(element->Def()) << newId;
        EXPECT_EQ(element->Def()->id, newId);
    }
    EXPECT_TRUE(knowledge->unlockedCrafts.Contains("sand_zombie_craft"));
    EXPECT_FALSE(knowledge->unlockedCrafts.Contains("zombie_sand_digging"));
    EXPECT_FALSE(knowledge->unlockedCrafts.Contains("zombie_clay_digging"));
    EXPECT_EQ(knowledge->unlockedCrafts.CountIf([](const std::string& id) { return id == "clay_zombie_craft"; }), 1);
    EXPECT_TRUE(
        log.Contains("[SaveFixer] [zombie_quarry] queued craft [zombie_quarry_stone] → [carrier_stone_zombie_craft]"));
    // The 2 are the stone and clay crafts in the queues. The zombie's order and the known crafts
    // are renamed too but are not part of this count.
    EXPECT_TRUE(log.Contains("[SaveFixer] Renamed 2 queued zombie site craft(s)"));
    EXPECT_EQ(digger->crafterOrderedCraftId, "clay_zombie_craft");
    EXPECT_FALSE(table->CraftComponentIfMade()) << "a record that crafts nothing gets no queue to look through";
}

}  // namespace
}  // namespace hollowmere
