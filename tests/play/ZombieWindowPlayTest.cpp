/*
 * Raises a zombie, sets it to work at the yard's bench and drives its window by mouse, keys and
 * pad, comparing what the window shows with the zombie's record and the keeper's pockets. Most
 * tests go from RaiseAtTheBench to Inspect and then click a slot, which opens a picker whose cell
 * is pressed through PickerCellOf. The page and branch shown last live in static fields that
 * outlast a window, so SetUp clears them before each test. Short runs of game time follow the
 * input, so that windows have opened, closed or redrawn before they are read.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/platform/Application.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TalentLevelUpDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/SerializedItemProperty.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/screens/TalentLevelUpWidget.h"
#include "game/progression/screens/TalentLevelUpsWidget.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"
#include "game/ui/windows/character/ZombieEquipmentInventoryWidget.h"
#include "game/ui/windows/character/ZombieProgressionWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/interactions/IInteractionHandler.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/interactions/InteractionInfo.h"
#include "game/world/interactions/WGOInteractionHandlerBase.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/PlayLanguage.h"
#include "support/game/SaveAsOnWaking.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The branch whose mastery is measured here; a worn axe and the perk below each raise it by one.
constexpr char BRANCH[] = "talent_orange";
// Stands in the body where the heart was and accounts for its one red skull. Cutting it out takes
// the perk's footing away.
constexpr char RED_SKULL_ORGAN[] = "surgeon_mistake_heart";
// Costs five red points, as the purchase test shows, and works only while the body has its red
// skull.
constexpr char ZOMBIE_PERK[] = "zombie_diligence";

// A raised villager at the yard's workbench, looked at through its window.
class ZombieWindowPlayTest : public YardPlayTest {
protected:
    // Both fields are static and would carry the page and branch of one test into the next, where
    // the first window is expected to open on the body.
    void SetUp() override {
        YardPlayTest::SetUp();
        UIZombieWorkerWindow::lastOpenedPerksTab = false;
        ZombieProgressionWidgetData::lastShownTalentId.clear();
    }

    // A villager's body whose heart a surgeon spoiled, for one red skull, put to work at the bench.
    Ref<ZombieWgoData> RaiseAtTheBench() {
        // Builds the body part by part from a generated villager, and just the part with the id
        // "heart" is exchanged; the others go in as they are.
        const Ref<Item> body = New<Item>("body_zombie", 1);
        for (const Ref<Item>& part :
             GameBalance::Me()->GetDataOrNull<BodyDef>("villager")->GenerateItem()->GetInventory()) {
            body->InsertItemToInventory(part->id == "heart" ? New<Item>(RED_SKULL_ORGAN, 1) : part);
        }
        // Makes the zombie's record around the finished body, so its skulls come from the parts
        // put in above. It wears a copper collar from the start, which the collar tests rely on.
        const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->CreateZombieDrop(
            "zombie", 0, 0, 0, "RuinedTemple", body, "collar_copper", true);
        // The keeper has to carry the body, because the key held at the bench puts down what he
        // carries.
        MainGame::GetPlayerData()->AddOverheadItem(body);
        const Ref<WgoData> bench = MainGame::GetWorldData()->GetWgoData("workbench");
        player->SetPosition(bench->Position() + Vector3(0, 0, -1.5f), true, true);
        RunFor(1);
        // EXPECT rather than ASSERT here and below: a fatal assertion can only be used in a
        // function returning void, and this one returns the zombie.
        EXPECT_TRUE(StandAt(ViewOf("workbench")));
        // The key is kept down over three steps and then let go, and the half second after it
        // gives the bench time to take the zombie.
        HoldKey(KeyCode::E);
        Step(3);
        ReleaseKey(KeyCode::E);
        RunFor(0.5f);
        EXPECT_EQ(zombie->GetZombieType(), ZombieType::Crafter) << "the keeper puts the zombie on the bench";
        return zombie;
    }

    // What the keeper's inspect key does at the zombie, which offers it among its hints.
    Ref<UIZombieWorkerWindow> Inspect() {
        const Ref<Wgo> view = ViewOf("zombie");
        // Either the view or a handler of this kind may be missing; null is carried on to the
        // expectation below, which then fails instead of crashing.
        const Ref<WGOInteractionHandlerBase> handler =
            view ? As<WGOInteractionHandlerBase>(view->InteractionHandler()) : nullptr;
        // Compared with the end of the row's text and in the language now set, so it holds as well
        // when a test has switched to German.
        EXPECT_TRUE(handler && handler->GetInteractionInfos().list.Any([](const InteractionInfo& row) {
            return row.text.ends_with(Localized("action_inspect"));
        })) << "the zombie offers to be inspected";
        // Calls the handler's second action directly, without a key press, so the keeper need not
        // stand at the zombie.
        EXPECT_TRUE(view && view->InteractionHandler()->Interact2(player));
        RunFor(0.3f);
        // Returned whether or not it opened; callers that depend on it check IsShown themselves.
        return MireUI::GetWindow<UIZombieWorkerWindow>();
    }

    // Searches the picker afresh at each call and skips empty cells. Null means that the item is
    // not offered, so tests assert on the result before pressing it where that is in question.
    static Ref<UIItemCell> PickerCellOf(const std::string& itemId) {
        return MireUI::GetWindow<UIMultiInventoryWindow>()->GetComponentsInChildren<UIItemCell>().Find(
            [&](const Ref<UIItemCell>& cell) {
                return cell->DisplayingItem() && cell->DisplayingItem()->id == itemId;
            });
    }

    // What the keeper takes off a zombie goes to his pockets or to the stores of the zone he stands in.
    static void FillEverythingInReach() {
        // Covers the same reach as the comment above names, pockets and stores together. Stone
        // fills it, and a test that needs a little room again takes some stone out of the pockets.
        const Ref<MultiInventory> inReach = New<MultiInventory>(MainGame::GetPlayerData(), true);
        while (inReach->CanAddItem(New<Item>("stone", 1))) inReach->AddItem(New<Item>("stone", 1));
    }

    // Counts the pockets alone: a tool that went to a chest of the zone instead would read as 0
    // here.
    static int KeeperHas(const std::string& itemId) {
        return MainGame::GetPlayerData()->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }

    // Finds the perk's node by its definition, not by its place on the page, so the layout may
    // change.
    static Ref<TalentLevelUpWidget> PerkNode(const Ref<UIZombieWorkerWindow>& window) {
        const Ref<TalentLevelUpDef> perk = GameBalance::Me()->GetDataOrNull<TalentLevelUpDef>(ZOMBIE_PERK);
        return window->ProgressionWidget()->LevelUpsWidget()->FindByDefinition(perk);
    }

    // What a surgeon's cut at the autopsy table does to the raised body.
    static void CutOutTheSpoiledHeart(const Ref<ZombieWgoData>& zombie) {
        // The body lies in a passing table inventory, and the cut is made through it into the
        // nested body. Nothing else is called afterwards, yet the tests then expect the zombie's
        // perks and mastery to have changed, so the change must reach the record by itself.
        const Ref<Inventory> table = New<Inventory>("table", 2);
        table->Data()->InsertItemToInventory(zombie->ZombieItem());
        table->RemoveItemsFromNestedItemByGroupId("body", {New<NeedItemData>(RED_SKULL_ORGAN, 1)});
    }

    // The reverse of the cut, through a table of its own, with a new organ of the same id.
    static void SewItBackIn(const Ref<ZombieWgoData>& zombie) {
        const Ref<Inventory> table = New<Inventory>("table", 2);
        table->Data()->InsertItemToInventory(zombie->ZombieItem());
        table->AddItemsToNestedItemByGroupId("body", {New<Item>(RED_SKULL_ORGAN, 1)});
    }
};

// Follows one axe there and back: from pocket to hand by the picker, and from hand to pocket by a
// right click, with mastery going up by one and down again.
TEST_F(ZombieWindowPlayTest, TheMouseEquipsAToolThatRaisesMasteryAndARightClickGivesItBack) {
    const Ref<ZombieWgoData> zombie = RaiseAtTheBench();
    const Ref<Item> axe = New<Item>("axe", 1);
    // The wear marks this very axe. If the return made a new one, the durability checked at the
    // end would be gone or different.
    axe->AddProperty(New<DurabilitySerializedItemProperty>(0.4f));
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(axe);
    // Read with the hand still empty, so that later values are compared with what the body alone
    // gives.
    const int mastery = zombie->GetMasteryLevelForTalentBranch(BRANCH);

    const Ref<UIZombieWorkerWindow> window = Inspect();
    ASSERT_TRUE(window->IsShown());
    EXPECT_FALSE(window->IsPerksTabShown()) << "the first window of a run shows the body";
    Screenshot("zombie-window-body");
    const Ref<ZombieEquipmentInventoryWidget> equipment = window->EquipmentWidget();
    EXPECT_EQ(equipment->ToolTalentText(), "0") << "no tool trains nothing";
    EXPECT_EQ(equipment->CollarCell()->DisplayingItem()->id, "collar_copper");

    // The slot is empty, so a left click has nothing to take off and offers what could be put on.
    Click("Slots/Tool/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(MireUI::GetWindow<UIMultiInventoryWindow>()->IsShown()) << "an empty tool slot opens the picker";
    Screenshot("zombie-window-tool-picker");
    ASSERT_TRUE(PickerCellOf("axe"));
    PickerCellOf("axe")->OnPress();
    RunFor(0.2f);
    // Picking closes the picker by itself; the zombie's window stays open beneath it for the next
    // click.
    EXPECT_FALSE(MireUI::GetWindow<UIMultiInventoryWindow>()->IsShown());
    EXPECT_EQ(zombie->Hand()->id, "axe");
    // The axe moved and was not copied: it is in the zombie's hand and gone from the pockets.
    EXPECT_EQ(KeeperHas("axe"), 0);
    EXPECT_EQ(zombie->GetMasteryLevelForTalentBranch(BRANCH), mastery + 1) << "the axe trains its talent";
    EXPECT_EQ(equipment->ToolTalentText(), "1");
    Screenshot("zombie-window-axe");

    Click("Slots/Tool/Cell", KeyCode::Mouse1);
    RunFor(0.2f);
    EXPECT_TRUE(zombie->Hand()->IsEmpty());
    // Asserted, because the next lines read the returned axe and would have nothing to read
    // without it.
    ASSERT_EQ(KeeperHas("axe"), 1) << "a right click gives the tool back";
    const Ref<Item> returned = MainGame::GetPlayerData()->GetInventory()->GetItemById("axe");
    EXPECT_FLOAT_EQ(returned->GetProperty<DurabilitySerializedItemProperty>()->Durability(), 0.4f)
        << "the tool comes back as worn as it went";
    EXPECT_EQ(zombie->GetMasteryLevelForTalentBranch(BRANCH), mastery);

    // The other tests change pages by key or pad or start on the body, so the tabs are clicked
    // here in both directions.
    Click("TabsRow/Perks");
    RunFor(0.2f);
    EXPECT_TRUE(window->IsPerksTabShown()) << "the perks tab takes a click";
    Click("TabsRow/Character");
    RunFor(0.2f);
    EXPECT_FALSE(window->IsPerksTabShown());
}

// Uses two axes of one id, told apart by wear: the worn one carries a durability of 0.25, the
// fresh one has no durability property at all.
TEST_F(ZombieWindowPlayTest, NothingLeavesTheZombieForAKeeperWithNoRoomAndASwapKeepsBothTools) {
    const Ref<ZombieWgoData> zombie = RaiseAtTheBench();
    const Ref<Item> worn = New<Item>("axe", 1);
    worn->AddProperty(New<DurabilitySerializedItemProperty>(0.25f));
    const Ref<Inventory> keeper = MainGame::GetPlayerData()->GetInventory();
    keeper->AddItemToInventory(worn);
    const Ref<UIZombieWorkerWindow> window = Inspect();
    Click("Slots/Tool/Cell");
    RunFor(0.2f);
    PickerCellOf("axe")->OnPress();
    RunFor(0.2f);
    ASSERT_EQ(zombie->Hand()->id, "axe");

    // A second axe, fresh, for the keeper, then his pockets and the yard's chests in reach filled to the last slot.
    keeper->AddItemToInventory(New<Item>("axe", 1));
    // Comes after the fresh axe is in the pockets, since there would be no room for it afterwards.
    FillEverythingInReach();
    Click("Slots/Tool/Cell", KeyCode::Mouse1);
    RunFor(0.2f);
    // A refusal must change neither side: the worn axe stays in the hand and the keeper still has
    // just the fresh one.
    EXPECT_EQ(zombie->Hand()->id, "axe") << "a full keeper takes nothing off the zombie";
    EXPECT_EQ(KeeperHas("axe"), 1);

    // A left click on a filled slot opens the picker as well, which makes it a swap. It works
    // where the right click failed, because the fresh axe leaves a slot as the worn one comes.
    Click("Slots/Tool/Cell");
    RunFor(0.2f);
    PickerCellOf("axe")->OnPress();
    RunFor(0.2f);
    EXPECT_EQ(KeeperHas("axe"), 1) << "the swap frees the slot that the worn axe takes";
    EXPECT_EQ(zombie->Hand()->id, "axe");
    // Both axes have the same id and the keeper's count is 1 before and after, so wear alone shows
    // that they changed places.
    EXPECT_FALSE(zombie->Hand()->HasProperty<DurabilitySerializedItemProperty>()) << "the fresh axe is on";
    EXPECT_FLOAT_EQ(keeper->GetItemById("axe")->GetProperty<DurabilitySerializedItemProperty>()->Durability(), 0.25f);

    // A body stuffed to its last slot takes no armour: it stays with the keeper.
    Click("Slots/Tool/Cell", KeyCode::Mouse1);
    RunFor(0.2f);
    // An inventory laid over the zombie's own body, used to fill it up to its limit with coins in
    // stacks.
    const Ref<Inventory> body = New<Inventory>(zombie->ZombieItem());
    while (body->CanAddItemToInventory("old_coin", 1)) body->AddItemToInventory(New<Item>("old_coin", 20));
    // The pockets are still full of stone, so some goes out to let the armour in.
    keeper->RemoveItemById("stone", 20);
    keeper->AddItemToInventory(New<Item>("militia_armor_0", 1));
    Click("Slots/Armor/Cell");
    RunFor(0.2f);
    // The picker offers the armour even though the body is full; the refusal comes at the press.
    ASSERT_TRUE(PickerCellOf("militia_armor_0"));
    PickerCellOf("militia_armor_0")->OnPress();
    RunFor(0.2f);
    // Taking the armour from the keeper before knowing that the body accepts it would lose it
    // here.
    EXPECT_EQ(KeeperHas("militia_armor_0"), 1) << "nothing is lost on the way to a full body";
    EXPECT_TRUE(zombie->Armor()->IsEmpty());
}

// Here the refusal comes in the middle of a swap: the worn axe would have to come off before the
// fresh one can go on, and if that fails, both must end up where they began.
TEST_F(ZombieWindowPlayTest, ASwapThatAnOverfullBodyRefusesLeavesBothToolsWhereTheyWere) {
    const Ref<ZombieWgoData> zombie = RaiseAtTheBench();
    const Ref<Item> worn = New<Item>("axe", 1);
    worn->AddProperty(New<DurabilitySerializedItemProperty>(0.25f));
    const Ref<Inventory> keeper = MainGame::GetPlayerData()->GetInventory();
    keeper->AddItemToInventory(worn);
    Inspect();
    Click("Slots/Tool/Cell");
    RunFor(0.2f);
    PickerCellOf("axe")->OnPress();
    RunFor(0.2f);
    ASSERT_EQ(zombie->Hand()->id, "axe");

    // An old save can leave a body holding more than its slots.
    const Ref<Item> body = zombie->ZombieItem();
    while (body->GetInventory().Count() <= body->InventorySize()) body->InsertItemToInventory(New<Item>("old_coin", 1));
    // The loop above stops one past the limit: with 10 slots the body holds 11 items. Taking the
    // worn axe out would still leave 10, so the fresh one finds no room.
    keeper->AddItemToInventory(New<Item>("axe", 1));
    Click("Slots/Tool/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(PickerCellOf("axe"));
    PickerCellOf("axe")->OnPress();
    RunFor(0.2f);
    // Checked for null first, since a swap that failed halfway could leave the hand with nothing
    // to read an id from.
    ASSERT_TRUE(zombie->Hand());
    EXPECT_EQ(zombie->Hand()->id, "axe") << "the worn axe stays on";
    // The id fits either axe; the durability property shows that it is the worn one.
    EXPECT_TRUE(zombie->Hand()->HasProperty<DurabilitySerializedItemProperty>());
    EXPECT_EQ(KeeperHas("axe"), 1) << "the fresh axe stays with the keeper";
}

// The same overfull body as in the tool swap, but for the collar, where an upgrade uses up the old
// one. A refusal must therefore come before the worn collar is lost.
TEST_F(ZombieWindowPlayTest, ACollarUpgradeThatAnOverfullBodyRefusesLeavesTheWornCollarOnAndTheNewOneWithTheKeeper) {
    const Ref<ZombieWgoData> zombie = RaiseAtTheBench();
    const Ref<Item> body = zombie->ZombieItem();
    while (body->GetInventory().Count() <= body->InventorySize()) body->InsertItemToInventory(New<Item>("old_coin", 1));
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("collar_iron", 1));
    Inspect();
    Click("Slots/Collar/Cell");
    RunFor(0.2f);
    ASSERT_TRUE(PickerCellOf("collar_iron"));
    PickerCellOf("collar_iron")->OnPress();
    RunFor(0.2f);

    ASSERT_TRUE(zombie->Collar());
    EXPECT_EQ(zombie->Collar()->id, "collar_copper") << "the worn collar stays on";
    // The body's contents are counted as well as the slot, so a collar that is doubled, or left
    // inside without being worn, would show.
    EXPECT_EQ(New<Inventory>(body)->Data()->GetTotalCountInInventory("collar_copper"), 1);
    EXPECT_EQ(New<Inventory>(body)->Data()->GetTotalCountInInventory("collar_iron"), 0);
    EXPECT_EQ(KeeperHas("collar_iron"), 1) << "the new collar stays with the keeper";
}

// The perks page opens on the branch chosen last, for whichever zombie comes next.
TEST_F(ZombieWindowPlayTest, ThePerksPageRemembersTheBranchChosenLastForTheNextZombie) {
    const Ref<ZombieWgoData> first = RaiseAtTheBench();
    // Made without naming a branch, the widget's data falls back on the one shown last, or on
    // orange when none has been.
    EXPECT_EQ(New<ZombieProgressionWidgetData>(first, std::string())->ZombieTalentData->id, "talent_orange")
        << "the first page of a run";
    // The object is thrown away; making it with a named branch is enough to have that branch
    // remembered.
    New<ZombieProgressionWidgetData>(first, std::string("talent_red"));
    // A second zombie with a bare body will do, since just its talents are read and no window is
    // opened for it.
    const Ref<ZombieWgoData> second = MainGame::GetZombieSystemData()->CreateZombieDrop(
        "zombie", 0, 0, 0, "RuinedTemple", New<Item>("body_zombie", 1), "collar_copper", true);
    const Ref<ZombieProgressionWidgetData> next = New<ZombieProgressionWidgetData>(second, std::string());
    EXPECT_EQ(next->ZombieTalentData->id, "talent_red");
    // The id would match for the first zombie's branch too; comparing with the branch object
    // itself shows that the name is remembered and not the earlier zombie's data.
    EXPECT_EQ(next->ZombieTalentData, second->GetTalentBranch("talent_red")) << "the second zombie's own branch";
}

// The next start of the program, as the next test of one test program is, opens its first zombie window on the body
// page of the first branch, though that window is made only after its game has started.
TEST_F(ZombieWindowPlayTest, TheEndOfTheRunForgetsThePageAndTheBranchShownLast) {
    // Sets both remembered values away from their defaults, then ends the run by hand and looks at
    // them again.
    const Ref<ZombieWgoData> zombie = RaiseAtTheBench();
    const Ref<UIZombieWorkerWindow> window = Inspect();
    PressKey(KeyCode::X);
    RunFor(0.2f);
    // Makes sure that there is a page to forget; the check after the stop would otherwise pass
    // without proving anything.
    ASSERT_TRUE(window->IsPerksTabShown());
    New<ZombieProgressionWidgetData>(zombie, std::string("talent_red"));
    window->Close();
    RunFor(0.2f);

    // Raised directly, with the game still loaded, so the zombie can be used right after to read
    // which branch comes up.
    Application::OnStopped();
    EXPECT_FALSE(UIZombieWorkerWindow::lastOpenedPerksTab) << "the perks page is not remembered past the run";
    EXPECT_EQ(New<ZombieProgressionWidgetData>(zombie, std::string())->ZombieTalentData->id, "talent_orange")
        << "nor the branch shown last";
}

// Mastery goes up by one with the purchase, back down when the organ is cut out, and up again when
// it is sewn in. Each is compared with the value from before the purchase.
TEST_F(ZombieWindowPlayTest, BuyingAPerkRaisesMasteryAndLosingItsRedSkullSwitchesItOffUntilTheSkullIsBack) {
    const Ref<ZombieWgoData> zombie = RaiseAtTheBench();
    // Just the price: the purchase must bring it to 0, and no points remain for a second one.
    zombie->techRed = 5;
    // The perk depends on this skull, so a body raised without it would spoil the rest of the
    // test.
    ASSERT_EQ(zombie->RedSkulls(), 1);
    const int mastery = zombie->GetMasteryLevelForTalentBranch(BRANCH);
    Ref<UIZombieWorkerWindow> window = Inspect();
    PressKey(KeyCode::X);
    RunFor(0.2f);
    ASSERT_TRUE(window->IsPerksTabShown()) << "the next-tab key shows the perks";
    Screenshot("zombie-window-perks");
    ASSERT_TRUE(PerkNode(window));
    PerkNode(window)->OnPress();
    RunFor(0.2f);
    // Asserted before the numbers, as all that follows is about a perk that has been learned.
    ASSERT_TRUE(zombie->IsTalentLevelUpStudied(ZOMBIE_PERK));
    EXPECT_EQ(zombie->techRed, 0);
    EXPECT_EQ(zombie->GetMasteryLevelForTalentBranch(BRANCH), mastery + 1);
    Screenshot("zombie-window-perk-bought");
    window->Close();
    RunFor(0.2f);

    CutOutTheSpoiledHeart(zombie);
    // Switched off, not unlearned: it is listed among the disabled perks, and its gain is gone.
    EXPECT_TRUE(zombie->disabledTalentLevelUps.Contains(ZOMBIE_PERK)) << "without a red skull the perk is off";
    EXPECT_EQ(zombie->GetMasteryLevelForTalentBranch(BRANCH), mastery);
    window = Inspect();
    // The window was closed on the perks page, and that page is remembered from one window to the
    // next within a run.
    EXPECT_TRUE(window->IsPerksTabShown()) << "the window opens on the page shown last";
    Screenshot("zombie-window-perk-off");
    window->Close();
    RunFor(0.2f);

    SewItBackIn(zombie);
    // Back on without being bought again; there were no red points left to pay for it.
    EXPECT_FALSE(zombie->disabledTalentLevelUps.Contains(ZOMBIE_PERK));
    EXPECT_EQ(zombie->GetMasteryLevelForTalentBranch(BRANCH), mastery + 1);
}

TEST_F(ZombieWindowPlayTest, ThePadTogglesThePagesAndItsItemKeyTakesAFocusedToolOff) {
    const Ref<ZombieWgoData> zombie = RaiseAtTheBench();
    const Ref<Item> axe = New<Item>("axe", 1);
    // The axe goes into the body first and is then equipped, because worn things are kept among
    // the body's contents.
    zombie->ZombieItem()->InsertItemToInventory(axe);
    zombie->EquipItemToMatchingSlot(axe);
    ConnectPad();
    RunFor(0.2f);
    const Ref<UIZombieWorkerWindow> window = Inspect();
    ASSERT_TRUE(window->IsShown());
    PressButton(PadButton::RightBumper);
    RunFor(0.2f);
    EXPECT_TRUE(window->IsPerksTabShown());
    Screenshot("zombie-window-pad-perks");
    // The left bumper leads back to the body. With two pages, next and previous come to the same
    // thing.
    PressButton(PadButton::LeftBumper);
    RunFor(0.2f);
    ASSERT_FALSE(window->IsPerksTabShown()) << "both tab keys toggle";

    const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> tool = window->EquipmentWidget()->ToolCell()->GetGamepadNavigationItem();
    // The list is built again before the index is looked up; an index from before that could point
    // to another item.
    navigation->ReinitItems(false);
    const int toolIndex = navigation->SelectableItems().IndexOf(tool);
    // A negative index would mean that the tool's cell cannot be reached with the pad at all.
    ASSERT_GE(toolIndex, 0);
    navigation->SetFocusedItem(toolIndex);
    RunFor(0.2f);
    Screenshot("zombie-window-pad-tool");
    // With the tool's cell in focus this button does what the right mouse button does over it.
    PressButton(PadButton::West);
    RunFor(0.2f);
    EXPECT_TRUE(zombie->Hand()->IsEmpty()) << "the item key takes the focused tool off";
    EXPECT_EQ(KeeperHas("axe"), 1);
}

TEST_F(ZombieWindowPlayTest, ThePickersOfferWhatFitsEachSlotAndTheValuesShowWhatIsWorn) {
    const Ref<ZombieWgoData> zombie = RaiseAtTheBench();
    // The copper collar is no better than the one worn; it is there to show later that the
    // keeper's own copy is left alone.
    for (const char* id : {"rusty_sword", "long_pike", "militia_armor_0", "collar_copper", "collar_iron"}) {
        MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>(id, 1));
    }
    const Ref<UIZombieWorkerWindow> window = Inspect();
    const Ref<ZombieEquipmentInventoryWidget> equipment = window->EquipmentWidget();
    EXPECT_EQ(equipment->ArmorText(), "0");
    EXPECT_EQ(equipment->AttackText(), "0");

    using Equipment = ZombieEquipmentInventoryWidgetData;
    const auto item = [](const char* id) { return New<Item>(id, 1); };
    // These ask about the item itself, so the bow and the axe need not be in anyone's pockets.
    EXPECT_FALSE(Equipment::IsWeapon(item("rusty_sword"))) << "swords are the keeper's";
    EXPECT_TRUE(Equipment::IsWeapon(item("long_pike")));
    EXPECT_TRUE(Equipment::IsWeapon(item("hunting_bow")));
    EXPECT_TRUE(Equipment::IsTool(item("axe")));
    EXPECT_FALSE(Equipment::IsWeapon(item("axe")));
    EXPECT_TRUE(Equipment::IsArmor(item("militia_armor_0")));

    // A failed assertion inside this helper leaves the helper, not the test, so the expectations
    // after each call still run and show what was not put on.
    const auto pickInSlot = [&](const char* slot, const char* id) {
        Click(slot);
        RunFor(0.2f);
        ASSERT_TRUE(PickerCellOf(id)) << id;
        PickerCellOf(id)->OnPress();
        RunFor(0.2f);
    };
    pickInSlot("Slots/Weapon/Cell", "long_pike");
    EXPECT_EQ(zombie->Weapon()->id, "long_pike");
    EXPECT_EQ(equipment->AttackText(), "4") << "a pike's damage";
    pickInSlot("Slots/Armor/Cell", "militia_armor_0");
    EXPECT_EQ(equipment->ArmorText(), "2") << "the armour's quality";

    // An upgrade has to be a real step up: another copper collar is refused, an iron one accepted.
    EXPECT_FALSE(zombie->CanUpgradeCollarTo(item("collar_copper"))) << "no wider than the worn one";
    EXPECT_TRUE(zombie->CanUpgradeCollarTo(item("collar_iron")));
    pickInSlot("Slots/Collar/Cell", "collar_iron");
    EXPECT_EQ(zombie->Collar()->id, "collar_iron");
    EXPECT_EQ(KeeperHas("collar_iron"), 0);
    // The one copper collar is the keeper's own from the start of the test; had the worn one been
    // handed back, there would be two.
    EXPECT_EQ(KeeperHas("collar_copper"), 1) << "the worn collar is used up, the keeper's own stays";
    EXPECT_EQ(New<Inventory>(zombie->ZombieItem())->Data()->GetTotalCountInInventory("collar_copper"), 0);
    Screenshot("zombie-window-armed");

    // False tells the caller that the key did nothing, as there are no branches to step through on
    // this page.
    EXPECT_FALSE(window->OnPressedNextSubTab()) << "the body page has no branch tabs";
    const Ref<TextLabel> redSpheres = FindShown("Spheres/Red")->GetComponent<TextLabel>();
    const std::string shown = redSpheres->Text();
    const Ref<ZombieWgoData> other = MainGame::GetZombieSystemData()->CreateZombieDrop(
        "zombie", 0, 0, 0, "RuinedTemple", New<Item>("body_zombie", 1), "collar_copper", true);
    // Both zombies' points are changed before either event is raised. If the window answered the
    // other zombie's event, it would read the new 3 of its own zombie, and the text would change.
    other->techRed = 9;
    zombie->techRed = 3;
    // Raised by hand with no sender, which leaves the window's own filter by zombie as the thing
    // under test.
    ZombieWgoData::OnTechPointsAddedToZombie(nullptr, other, "tech_red", 9);
    EXPECT_EQ(redSpheres->Text(), shown) << "another zombie's points leave the window alone";
    ZombieWgoData::OnTechPointsAddedToZombie(nullptr, zombie, "tech_red", 3);
    EXPECT_NE(redSpheres->Text(), shown);
}

// A conveyor transporter and a fighter hear of a new tool as an equipment change; a free zombie does not.
TEST_F(ZombieWindowPlayTest, ATransporterAndAFighterHearOfEquipmentAsAChangeOfWhatTheyWear) {
    const Ref<ZombieWgoData> zombie = RaiseAtTheBench();
    const Ref<ZombieEquipmentInventoryWidgetData> equipment = New<ZombieEquipmentInventoryWidgetData>();
    // Uses the slot data without a window, built over the zombie and an inventory of its body.
    equipment->Construct(zombie, New<Inventory>(zombie->ZombieItem()));
    int changes = 0;
    // The callback refers to a local counter and owns nothing, so it has to be removed before the
    // test ends.
    const Callback<void(Ref<Inventory>)> counted{Unowned, [&](Ref<Inventory>) { ++changes; }};
    zombie->OnEquipmentChanged.Add(counted);
    // Kept so that the zombie goes back to its real work once the loop has lied about its type.
    const ZombieType worked = zombie->zombieType;
    for (const auto& [type, heard] : {std::pair{ZombieType::ConveyorTransporter, 1}, std::pair{ZombieType::Fighter, 1},
                                      std::pair{ZombieType::Free, 0}, std::pair{ZombieType::Porter, 0}}) {
        SCOPED_TRACE(static_cast<int>(type));
        changes = 0;
        // Written straight into the field: the zombie does not move to a new post, and just the
        // type that TryUpdateZombie looks at is different.
        zombie->zombieType = type;
        equipment->TryUpdateZombie();
        EXPECT_EQ(changes, heard);
    }
    zombie->zombieType = worked;
    zombie->OnEquipmentChanged.Remove(counted);
}

// A zombie body lying on the ground opens the same window, and the mastery badges explain themselves to the mouse.
TEST_F(ZombieWindowPlayTest, ABodyOnTheGroundOpensTheWindowWhoseHeaderExplainsItselfToTheMouse) {
    const Ref<Item> body = New<Item>("body_zombie", 1);
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->CreateZombieDrop(
        "zombie", 0, 0, 0, "RuinedTemple", body, "collar_copper", true);
    List<Ref<Item>> dropped;
    MainGame::Instance()->dropSystem->DropItem(body, "RuinedTemple", player->MovablePosition() + Vector3(1, 0, 0),
                                               dropped);
    RunFor(0.5f);
    // One body must make one drop; the search below uses the first and would miss a second.
    ASSERT_EQ(dropped.Count(), 1);
    Ref<DropView> view;
    // The view belongs to whichever loaded scene shows that spot, so the scenes are asked in turn
    // until one has it.
    for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes()) {
        if (scene->TryGetDropView(dropped[0], view)) break;
    }
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->InteractionHandler()->Interact2());
    RunFor(0.3f);
    const Ref<UIZombieWorkerWindow> window = MireUI::GetWindow<UIZombieWorkerWindow>();
    ASSERT_TRUE(window->IsShown());
    // The window was opened from an item on the ground, yet it must lead to the very record that
    // was made for that body.
    EXPECT_EQ(window->EquipmentWidget()->Data()->ZombieWgoData(), zombie) << "the body's zombie";
    // Half a second of holding the pointer still lets the tooltip come up before its place is
    // measured.
    Hover("Mastery/Orange");
    RunFor(0.5f);
    for (const Ref<RectTransform>& part : TitleBarAndTabsOf(window->GetSceneObject())) {
        EXPECT_FALSE(ShownTooltip().Overlaps(part->WorldRect()))
            << "the badge's tooltip lies over " << part->GetSceneObject()->Path();
    }
    Screenshot("zombie-window-mastery-tooltip");
    Hover("Content/Skulls");
    RunFor(0.5f);
    // Checked first, since a tooltip that is not shown could pass the overlap test below for
    // nothing.
    ASSERT_TRUE(UITooltip::Instance()->GetSceneObject()->IsActiveSelf()) << "the skulls explain themselves";
    for (const Ref<RectTransform>& part : TitleBarAndTabsOf(window->GetSceneObject())) {
        EXPECT_FALSE(ShownTooltip().Overlaps(part->WorldRect()))
            << "the skulls' tooltip lies over " << part->GetSceneObject()->Path();
    }
    Screenshot("zombie-window-skulls-tooltip");
}

// Under the pointer the collar's tooltip stands by the collar and leaves the zombie's name above the slots readable, in
// either language, at the smallest screen as at the usual one.
TEST_F(ZombieWindowPlayTest, TheCollarsTooltipStandsByItAndLeavesTheZombiesNameReadable) {
    // The returned zombie is not needed; Inspect finds it by its view in the yard.
    RaiseAtTheBench();
    for (const PlayLanguage language : {PlayLanguage::English, PlayLanguage::German}) {
        PlayIn(language);
        for (const auto [width, height] : {std::pair{800, 600}, {1280, 720}}) {
            SCOPED_TRACE(Format("{0} {1}x{2}", LanguageIdOf(language), width, height));
            // Set before the window opens, so that the window and the tooltip are laid out for
            // this size from the start.
            ApplyScreenSize(width, height);
            const Ref<UIZombieWorkerWindow> window = Inspect();
            ASSERT_TRUE(window && window->IsShown());
            Hover("Slots/Collar/Cell");
            RunFor(0.5f);
            ASSERT_TRUE(UITooltip::Instance()->GetSceneObject()->IsActiveSelf()) << "the collar explains itself";
            const Rect bubble = ShownTooltip();
            const Rect name = RectTransform::Of(FindShown("Content/Name"))->WorldRect();
            const Rect collar = RectTransform::Of(FindShown("Slots/Collar/Cell"))->WorldRect();
            // Two demands that pull against each other: the bubble must keep clear of the name
            // above the slots, and still stay close to the collar.
            EXPECT_FALSE(bubble.Overlaps(name))
                << "the collar's bubble at " << bubble.ToString() << " covers the name at " << name.ToString();
            // The allowed gap grows with the screen: 30 at a height of 600, 36 at 720.
            EXPECT_LE(GapBetween(bubble, collar), 0.05f * static_cast<float>(height))
                << "the collar's bubble at " << bubble.ToString() << " stands away from it at " << collar.ToString();
            Screenshot(Format("zombie-collar-tooltip-{0}-{1}x{2}", LanguageIdOf(language), width, height));
            // Closes the window, so that the next size or language opens a fresh one.
            PressKey(KeyCode::Escape);
            RunFor(0.3f);
        }
    }
}

// The keeper saves as waking does, quits to the menu and continues: the raised zombie comes back with its name,
// collar and rolled look, and its window draws the same portrait, on its body page again.
TEST_F(ZombieWindowPlayTest, ARaisedZombieKeepsItsNameCollarAndLookThroughSavingQuittingAndContinuing) {
    const Ref<ZombieWgoData> raised = RaiseAtTheBench();
    // Id, name and look are copied as plain values now, to be compared with a zombie that will be
    // a different object after loading.
    const SGuid id = raised->UniqueId();
    const std::string name = raised->Name();
    const std::string look =
        Format("{0} {1} {2} {3}", raised->GetGameResInt("zombie_body_id"), raised->GetGameResInt("zombie_head_id"),
               raised->GetGameResStr().Get("zombie_body_lut"), raised->GetGameResStr().Get("zombie_head_lut"));
    Inspect();
    Screenshot("zombie-window-before-saving");
    Click("TabsRow/Perks");
    RunFor(0.2f);
    MireUI::GetWindow<UIZombieWorkerWindow>()->Close();
    RunFor(0.2f);
    // Shows that the page is remembered at this point, which gives the last check its meaning: it
    // is the new game that resets it.
    EXPECT_TRUE(Inspect()->IsPerksTabShown()) << "within a game the window opens on the page it was left on";
    MireUI::GetWindow<UIZombieWorkerWindow>()->Close();
    RunFor(0.2f);
    bool saved = false;
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->GetGameSave(),
                   {Unowned, [&] { saved = true; }});
    // The callback must have run by now; quitting without a finished save would continue from
    // something older.
    ASSERT_TRUE(saved);

    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    Click("Column/ToMenu");
    RunFor(0.3f);
    // Leaving the game asks for confirmation, and the first button of that dialog is pressed
    // directly.
    MireUI::GetWindow<UIDialogWindow>()->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunUntil(IsMainMenuShown, 20);
    RunFor(1);
    bool started = false;
    const Callback<> onStarted{Unowned, [&] { started = true; }};
    // Added before the click, so that a quick start cannot go by unheard.
    MainGame::OnGameStarted.Add(onStarted);
    Click("Column/Continue");
    RunUntil([&] { return started; }, 30);
    // The callback points at a local flag, so it must not stay registered once the wait is over.
    MainGame::OnGameStarted.Remove(onStarted);
    RunFor(1);

    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->GetZombie(id);
    ASSERT_TRUE(zombie);
    // The same id but another object, so the values compared below came from the save and not from
    // memory.
    EXPECT_NE(zombie, raised) << "read from the slot";
    EXPECT_EQ(zombie->Name(), name);
    EXPECT_EQ(zombie->Collar()->id, "collar_copper");
    EXPECT_EQ(
        Format("{0} {1} {2} {3}", zombie->GetGameResInt("zombie_body_id"), zombie->GetGameResInt("zombie_head_id"),
               zombie->GetGameResStr().Get("zombie_body_lut"), zombie->GetGameResStr().Get("zombie_head_lut")),
        look);
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Crafter);
    // The fixture's player still belongs to the game that was left; it has to be taken anew before
    // anything moves him.
    player = MainGame::GetPlayerController();
    player->SetPosition(MainGame::GetWorldData()->GetWgoData("workbench")->Position() + Vector3(0, 0, -1.5f), true,
                        true);
    RunFor(1);
    const Ref<UIZombieWorkerWindow> window = Inspect();
    ASSERT_TRUE(window->IsShown());
    // The perks page was open last before quitting, so this holds just because starting the next
    // game clears the memory of it.
    EXPECT_FALSE(window->IsPerksTabShown()) << "the next game opens on the body, whatever page the last one left";
    Screenshot("zombie-window-after-continuing");
}

}  // namespace
}  // namespace hollowmere
