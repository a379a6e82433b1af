/*
 * Checks the record behind the resurrection window: which piece it reports as missing, what
 * preparing does to the table, and what becomes of the zombie's name. Each test lays a corpse on
 * the table, builds the record with Open and, where needed, adds fluid and a collar. The record
 * takes a name from the knowledge system when it is built, and ReturnUnusedName gives it back
 * unless a zombie was made.
 */
#include "game/progression/KnowledgeSystem.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

// A table whose raising takes a flask of embalming fluid, a corpse with all six organs and two collars.
class ResurrectionWindowDataTest : public ZombieFixture {
protected:
    static constexpr const char* ROWS = R"(
itemDefs:
  - {id: empty}
  - {id: inventory}
  - {id: body_corpse, itemGroupIds: [body, corpse], itemSize: Big, inventorySize: 12}
  - {id: body_zombie, itemGroupIds: [body, zombie], itemSize: Big, inventorySize: 12}
  - {id: fluid, stackCount: 10}
  - {id: bones, type: Bones, whiteSkulls: 1}
  - {id: brain, type: Brain, redSkulls: 2}
  - {id: heart, type: Heart, redSkulls: 1}
  - {id: guts, type: Guts, whiteSkulls: 1}
  - {id: skin, type: Skin}
  - {id: skull, type: Skull}
  - {id: mistake_brain, type: Brain, isOrganMistake: true}
  - {id: collar_tight, type: Collar, redSkullsMinCollar: 0, redSkullsMaxCollar: 2}
  - {id: collar_loose, type: Collar, redSkullsMinCollar: 0, redSkullsMaxCollar: 8}
wgoDefs:
  - {id: zombie}
  - {id: resurrection_table_1, interactionType: ResurrectionTable, inventorySize: 2, craftInventorySize: 4}
craftDefs:
  - {id: corpse_zombie_transition, craftsIn: [resurrection_table_1], needItems: [fluid], outputItems: []}
worldZoneDefs: [{id: yard}]
)";

    // The save holds exactly one free name, so the tests know which one a record takes and can see
    // from an empty list that it was taken.
    void SetUp() override {
        StartWorld(ROWS);
        table = Home()->AddWgoData("resurrection_table_1", {3, 0, 3});
        game->gameSave->knowledgeSystem->freeZombieNames = {"zombie_name_7"};
    }

    // The organs go into the corpse's own inventory, not onto the table, where the corpse takes
    // one place.
    Ref<Item> LayCorpse(std::initializer_list<const char*> organs) {
        const Ref<Item> corpse = New<Item>("body_corpse", 1);
        for (const char* organ : organs) corpse->AddItemToInventory(New<Item>(organ, 1));
        table->GetInventory()->AddItemToInventory(corpse);
        return corpse;
    }

    // Building the record over a corpse logs this error, so it has to be announced first. The
    // check of the empty table builds its record directly, without announcing one.
    Ref<UIResurrectionWindowData> Open() {
        log.ExpectError("Skin was not generated for body");
        return New<UIResurrectionWindowData>(table);
    }

    // The reason starts empty on each call, so nothing is left over from an earlier answer.
    static std::string Reason(const Ref<UIResurrectionWindowData>& record) {
        std::string reason;
        record->CanStartResurrectionWithReason(reason);
        return reason;
    }

    Ref<WgoData> table;
};

constexpr std::initializer_list<const char*> ALL_ORGANS = {"bones", "brain", "heart", "guts", "skin", "skull"};

TEST_F(ResurrectionWindowDataTest, EachMissingPieceHasItsReason) {
    EXPECT_FALSE(New<UIResurrectionWindowData>(table)->CanStartResurrection()) << "an empty table raises nothing";

    // The wrong brain has the same type as the real one and takes its place here, so only its mark
    // as a mistake can make the organs incomplete.
    LayCorpse({"bones", "mistake_brain", "heart", "guts", "skin", "skull"});
    EXPECT_EQ(Reason(Open()), "ui_resurrection_no_organs") << "a surgeon's mistake is no organ";

    table->GetInventory()->Data()->RemoveAllItems();
    LayCorpse(ALL_ORGANS);
    const Ref<UIResurrectionWindowData> record = Open();
    // Red is 2 from the brain and 1 from the heart; white is 1 from the bones and 1 from the guts.
    EXPECT_EQ(record->RedSkulls, 3);
    EXPECT_EQ(record->WhiteSkulls, 2);
    EXPECT_EQ(Reason(record), "ui_resurrection_no_liquid");
    // The same record is asked again after each change, so it has to look at the table each time
    // and not keep its first answer. The reasons come one at a time: the fluid is missed before
    // the collar, and the collar's presence before its strength.
    table->CraftInventory()->AddItemToInventory(New<Item>("fluid", 1));
    EXPECT_EQ(Reason(record), "ui_resurrection_no_collar");
    // This collar holds 0 to 2 red skulls and the corpse has 3; the loose one goes up to 8.
    record->ChooseCollar(New<Item>("collar_tight", 1), {});
    EXPECT_EQ(Reason(record), "ui_resurrection_insufficient_collar");
    record->ChooseCollar(New<Item>("collar_loose", 1), {});
    EXPECT_TRUE(record->CanStartResurrection());

    // The table has 2 places. Corpse and skin fill them, and the corpse's place is free again once
    // it is raised. InsertItemToInventory then puts in a third item past that size, so 2 would
    // still be left without the corpse and the zombie's body would not fit.
    table->GetInventory()->AddItemToInventory(New<Item>("skin", 1));
    EXPECT_TRUE(record->CanStartResurrection()) << "on a full table the raised body takes the corpse's place";
    table->GetInventory()->Data()->InsertItemToInventory(New<Item>("skin", 1));
    EXPECT_EQ(Reason(record), "ui_resurrection_no_room") << "an overfull table has no place for it";
}

TEST_F(ResurrectionWindowDataTest, PreparingLeavesANamedZombieBodyOnAMarkedTable) {
    const Ref<Item> corpse = LayCorpse(ALL_ORGANS);
    table->CraftInventory()->AddItemToInventory(New<Item>("fluid", 1));
    const Ref<UIResurrectionWindowData> record = Open();
    EXPECT_EQ(record->ZombieName, "zombie_name_7");
    record->ChooseCollar(New<Item>("collar_loose", 1), {});
    record->PrepareResurrection();

    Ref<Item> lying;
    // Only the zombie's body belongs to this group, so a corpse still lying there would not be
    // found.
    ASSERT_TRUE(table->GetInventory()->Data()->TryGetItemInInventoryByGroupId("zombie", lying));
    EXPECT_EQ(lying->id, "body_zombie");
    EXPECT_EQ(lying->GetTotalCountInInventory("brain"), 1) << "the organs move into the zombie's body";
    EXPECT_EQ(table->GetGameResInt("resurrection_prepared"), 1);
    EXPECT_EQ(table->CraftInventory()->Data()->GetTotalCountInInventory("fluid"), 0);
    // The body on the table and the zombie's own record are joined by the body's unique id.
    const Ref<ZombieWgoData> zombie = Zombies()->GetZombie(lying->UniqueId());
    ASSERT_TRUE(zombie);
    EXPECT_EQ(zombie->name, "zombie_name_7");
    EXPECT_EQ(zombie->Collar()->id, "collar_loose");
    EXPECT_EQ(zombie->GetGameResInt("zombie_body_id"), 1001);
    EXPECT_EQ(zombie->GetGameResStr().Get("zombie_head_lut"), "hed_lut_01");
    // Once a zombie bears the name, returning it must do nothing, or a second zombie could get the
    // same one.
    record->ReturnUnusedName();
    EXPECT_TRUE(game->gameSave->knowledgeSystem->freeZombieNames.IsEmpty()) << "the zombie keeps its name";
}

TEST_F(ResurrectionWindowDataTest, AnOverfullTableKeepsTheCorpseAndSpendsNothing) {
    LayCorpse(ALL_ORGANS);
    // With the corpse that makes three items on a table of 2 places, the same case as
    // "ui_resurrection_no_room" above.
    for (int extra = 0; extra < 2; ++extra) table->GetInventory()->Data()->InsertItemToInventory(New<Item>("skin", 1));
    table->CraftInventory()->AddItemToInventory(New<Item>("fluid", 1));
    const Ref<UIResurrectionWindowData> record = Open();
    record->ChooseCollar(New<Item>("collar_loose", 1), {});
    // Called without asking first whether it can start, so the refusal has to come from the
    // preparation itself, before anything is moved or spent.
    record->PrepareResurrection();

    Ref<Item> lying;
    // Corpse and zombie both belong to "body", so the search finds either one and the id below
    // tells which it is.
    ASSERT_TRUE(table->GetInventory()->Data()->TryGetItemInInventoryByGroupId("body", lying));
    EXPECT_EQ(lying->id, "body_corpse");
    EXPECT_EQ(lying->GetTotalCountInInventory("brain"), 1);
    EXPECT_EQ(table->GetGameResInt("resurrection_prepared"), 0);
    EXPECT_EQ(table->CraftInventory()->Data()->GetTotalCountInInventory("fluid"), 1) << "nothing is spent";
}

TEST_F(ResurrectionWindowDataTest, ClosingWithoutRaisingGivesTheNameBack) {
    LayCorpse(ALL_ORGANS);
    const Ref<UIResurrectionWindowData> record = Open();
    // Building the record is enough to take the name, so a window that closes without raising
    // anything has to return it.
    EXPECT_TRUE(game->gameSave->knowledgeSystem->freeZombieNames.IsEmpty());
    record->ReturnUnusedName();
    EXPECT_EQ(game->gameSave->knowledgeSystem->freeZombieNames, (List<std::string>{"zombie_name_7"}));
}

}  // namespace
}  // namespace hollowmere
