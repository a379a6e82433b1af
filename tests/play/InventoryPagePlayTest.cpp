/*
 * Puts items into a new game's pockets and tool belt, shows them in the character window or the
 * item picker, and checks that the drawn cells and the stored items change together. Some tests
 * call a cell's press handlers directly, while others send mouse clicks or pad buttons so that
 * pointing and focus are covered as well. The fixture's two inventories are the player's own, so
 * an item added there is what the page draws. Items are added before the window opens, and after a
 * press frames are usually run before widgets are read. Cells are looked up by item id again after
 * a change, because an item may have moved to another cell.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/foundation/HM2GameResSystem.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/inventory/BagInventoryWidget.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/ToolBeltInventoryWidget.h"
#include "game/ui/windows/inventory/UIContextMenuWindow.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "support/game/GamePlayTest.h"
#include "support/game/Localized.h"
#include "support/game/WindowParts.h"

namespace hollowmere {
namespace {

class InventoryPagePlayTest : public GamePlayTest {
protected:
    // The inventories are fetched last because they belong to the player of the game just started.
    // The fade is dropped and the loading overlay waited out first, so each test begins with
    // neither in front of the windows.
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
        pockets = Progression::Player()->inventory;
        belt = Progression::Player()->toolBeltInventory;
    }

    // Opens the page by call, without the key, and gives it two steps to build its grids. Fill the
    // inventories first if the test reads the cells straight afterwards.
    void OpenMainPage() {
        MireUI::GetWindow<CharacterWindow>()->Open(New<CharacterWindowData>(Progression::Save(), CharPage::Main));
        Step(2);
    }

    // Works only while the page is shown: FindShown() returns nothing for a hidden object, and the
    // result is used here without a check.
    static Ref<MultiInventoryWidget> Grids() { return FindShown("Inventories")->GetComponent<MultiInventoryWidget>(); }

    // The pockets' cell that shows the item of this id.
    static Ref<UIItemCell> PocketCell(std::string_view id) { return PocketCellOf(Grids(), id); }

    // Searches only the first grid, the pockets; bags are drawn as further grids after it, so an
    // item inside a bag isn't found. Cells without an item are skipped. The result is null when no
    // cell shows the id, and callers that go on to press the cell rely on its being there.
    static Ref<UIItemCell> PocketCellOf(const Ref<MultiInventoryWidget>& widget, std::string_view id) {
        for (const Ref<UIItemCell>& cell : widget->DrawnInventories()[0]->Cells()) {
            if (cell->DisplayingItem() && cell->DisplayingItem()->id == id) return cell;
        }
        return nullptr;
    }

    // Sets the focus directly, with no stick movement, so that the next pad button acts on this
    // cell wherever it lies in the grid.
    static void Focus(const Ref<UIItemCell>& cell) {
        MireUI::GetWindow<CharacterWindow>()->GetGamepadNavigationController()->SetFocusedItem(
            cell->GetGamepadNavigationItem());
    }

    static std::string Label(std::string_view path) { return FindShown(path)->GetComponent<TextLabel>()->Text(); }

    // The same objects that the player holds, not copies made for the test, so changes made
    // through the window can be read here.
    Ref<Inventory> pockets;
    Ref<Inventory> belt;
};

TEST_F(InventoryPagePlayTest, ThePocketsAndEachBagShowAsGridsOfTheirOwnShape) {
    pockets->AddItemToInventory(New<Item>("stick", 12));
    pockets->AddItemToInventory(New<Item>("satchel"));
    OpenMainPage();

    const List<Ref<InventoryWidget>>& grids = Grids()->DrawnInventories();
    ASSERT_EQ(grids.Count(), 2) << "the pockets, then the satchel";
    // There is a cell for each place in the pockets, filled or not, so the count follows the
    // inventory's size and not the two items added.
    EXPECT_EQ(grids[0]->Cells().Count(), pockets->Data()->InventorySize());
    EXPECT_TRUE(Is<BagInventoryWidget>(grids[1]));
    EXPECT_EQ(grids[1]->Cells().Count(), 8);
    // The columns are found by comparing heights: cells 0 to 3 share one y and cell 4 lies lower,
    // so a row holds four and the satchel's eight cells make two rows.
    const float firstRowY = grids[1]->Cells()[0]->GetTransform()->Position().y;
    EXPECT_EQ(grids[1]->Cells()[3]->GetTransform()->Position().y, firstRowY) << "four columns";
    EXPECT_LT(grids[1]->Cells()[4]->GetTransform()->Position().y, firstRowY);
    EXPECT_EQ(PocketCell("stick")->CounterLabel()->Text(), "12");
    Screenshot("inventory-page");
}

TEST_F(InventoryPagePlayTest, EquippingASecondSwordSwapsItWithTheBeltsAndChangesTheDamage) {
    belt->AddItemToInventory(New<Item>("rusty_sword"));
    pockets->AddItemToInventory(New<Item>("iron_sword"));
    OpenMainPage();
    // The number after the icon is the damage of the sword on the belt: 4 with the rusty one, 7
    // with the iron one and 0 with none.
    EXPECT_EQ(Label("Stats/Sword"), "<sprite name=\"equip_icon_sword\">4");

    const Ref<UIItemCell> cell = PocketCell("iron_sword");
    ASSERT_TRUE(cell);
    // Calls the handler directly, with the cell as its own argument, so no pointer or focus takes
    // part. The step afterwards lets the labels and the belt widget catch up.
    cell->OnItemCellPress(cell);
    Step();

    EXPECT_EQ(belt->GetItemByType(ItemType::Sword)->id, "iron_sword");
    // Both swords are counted on both sides, so a sword that was copied or lost in the swap is
    // noticed as well as one that didn't move.
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("rusty_sword"), 1);
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("iron_sword"), 0);
    EXPECT_EQ(belt->Data()->GetTotalCountInInventory("rusty_sword"), 0);
    EXPECT_EQ(Label("Stats/Sword"), "<sprite name=\"equip_icon_sword\">7");
    const Ref<ToolBeltInventoryWidget> toolBelt = FindShown("Right/ToolBelt")->GetComponent<ToolBeltInventoryWidget>();
    EXPECT_EQ(toolBelt->CellForType(ItemType::Sword)->ItemCell()->DisplayingItem()->id, "iron_sword");

    // The belt's cell is the one that showed the iron sword a moment ago; pressing it must send
    // that sword back to the pockets.
    const Ref<UIItemCell> worn = toolBelt->CellForType(ItemType::Sword)->ItemCell();
    worn->OnItemCellPress(worn);
    Step();
    // An empty place on the belt gives an empty item, not a null one, which is why IsEmpty() is
    // asked.
    EXPECT_TRUE(belt->GetItemByType(ItemType::Sword)->IsEmpty()) << "a press on the belt takes the sword off";
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("iron_sword"), 1);
    EXPECT_EQ(Label("Stats/Sword"), "<sprite name=\"equip_icon_sword\">0");
}

TEST_F(InventoryPagePlayTest, AnOpenBagTakesWhatItsGroupsAcceptAndGreysTheRest) {
    pockets->AddItemToInventory(New<Item>("stick", 5));
    pockets->AddItemToInventory(New<Item>("iron_sword"));
    pockets->AddItemToInventory(New<Item>("satchel"));
    OpenMainPage();

    const Ref<UIItemCell> satchel = PocketCell("satchel");
    // A primary press on a bag opens it as a grid of its own. From then on the pocket cells show
    // whether the open bag would take their item.
    satchel->OnItemCellPress(satchel);
    Step(2);
    const Ref<BagInventoryWidget> bagGrid = FindShown("Bag")->GetComponent<BagInventoryWidget>();
    ASSERT_TRUE(bagGrid) << "the satchel opens beside the pockets";
    EXPECT_TRUE(Grids()->IsBagSelected());
    // Grid 0 is the pockets and grid 1 the satchel, so this is the small grid in the list, not the
    // one just opened beside it.
    EXPECT_EQ(Grids()->DrawnInventories()[1]->Data()->currentWidgetState, ItemRelatedWidgetState::Disabled)
        << "the open bag's own grid in the column";
    EXPECT_EQ(PocketCell("iron_sword")->WidgetState(), ItemRelatedWidgetState::Disabled) << "no bag for arms";
    // Asks only that the sticks aren't greyed; any other state is accepted.
    EXPECT_NE(PocketCell("stick")->WidgetState(), ItemRelatedWidgetState::Disabled);
    Screenshot("inventory-bag-open");

    const Ref<UIItemCell> sticks = PocketCell("stick");
    sticks->OnItemCellPress2(sticks);
    Step();
    const Ref<Item> bag = pockets->GetItemById("satchel");
    EXPECT_EQ(bag->GetTotalCountInInventory("stick"), 1) << "a secondary press moves one piece";
    // The total includes what lies in bags inside the pockets: four loose sticks and the one in
    // the satchel make five. The bag's own count is therefore what shows that the stick moved.
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("stick"), 5) << "the pockets count their bags' contents";

    const Ref<InventoryWidget> pocketsGrid = Grids()->DrawnInventories()[0];
    // The button needs something in the pockets that the open bag already holds. That is true only
    // because one stick was moved above, so the two parts can't be swapped.
    ASSERT_TRUE(pocketsGrid->GetInventoryHeaderWidget()->IsMoveAllSimilarBtnInteractable())
        << "the satchel holds sticks now";
    const Ref<SceneObject> moveAll = FindShown("Inventories/List/Viewport/Content/Item/Header/MoveAll");
    ASSERT_TRUE(moveAll);
    moveAll->GetComponent<MireButton>()->onClick();
    Step();
    // The four loose sticks join the one already there. The sword stays in the pockets, and with
    // no loose stick left the button must turn itself off.
    EXPECT_EQ(bag->GetTotalCountInInventory("stick"), 5) << "the button stores every stick";
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("iron_sword"), 1) << "and nothing the bag lacks";
    EXPECT_FALSE(pocketsGrid->GetInventoryHeaderWidget()->IsMoveAllSimilarBtnInteractable())
        << "nothing similar is left";

    // All the sticks are in the bag's first cell. A secondary press there works in the other
    // direction and moves one piece out, 5 - 1 = 4.
    const Ref<UIItemCell> inBag = bagGrid->Cells()[0];
    inBag->OnItemCellPress2(inBag);
    Step();
    EXPECT_EQ(bag->GetTotalCountInInventory("stick"), 4) << "and one back out again";

    // The cell is looked up again, as the sticks have left the pockets and come back since the
    // first lookup.
    const Ref<UIItemCell> again = PocketCell("satchel");
    again->OnItemCellPress(again);
    Step();
    EXPECT_FALSE(Grids()->IsBagSelected()) << "a press on the open bag closes it";
    EXPECT_FALSE(FindShown("Bag"));
    EXPECT_EQ(Grids()->DrawnInventories()[1]->Data()->currentWidgetState, ItemRelatedWidgetState::Default);
}

TEST_F(InventoryPagePlayTest, ASecondaryPressOpensTheContextMenuOfTheItem) {
    pockets->AddItemToInventory(New<Item>("stick", 3));
    pockets->AddItemToInventory(New<Item>("apple", 2));
    OpenMainPage();
    const Ref<UIContextMenuWindow> menu = MireUI::GetWindow<UIContextMenuWindow>();

    // A stick has no primary action of its own, so even the primary press leads to the menu. Its
    // Use entry is shown but can't be clicked, which leaves Destroy as the one working entry.
    const Ref<UIItemCell> sticks = PocketCell("stick");
    sticks->OnItemCellPress(sticks);
    Step();
    ASSERT_TRUE(menu->IsShown()) << "a plain material has nothing of its own to do on a primary press";
    ASSERT_EQ(menu->Entries().Count(), 2);
    EXPECT_EQ(menu->Entries()[0]->GetComponentInChildren<TextLabel>()->Text(), Localized("ui_use"));
    EXPECT_FALSE(menu->Entries()[0]->GetComponent<MireButton>()->Interactable());
    EXPECT_EQ(menu->Entries()[1]->GetComponentInChildren<TextLabel>()->Text(), Localized("ui_destroy"));
    // The same window object serves both items, so it is closed here; otherwise the menu for the
    // apples couldn't be told from one left open.
    menu->Close();
    Step();

    const Ref<UIItemCell> apples = PocketCell("apple");
    apples->OnItemCellPress2(apples);
    Step();
    // The apple has one entry more than the stick, which moves Destroy from index 1 to index 2.
    ASSERT_EQ(menu->Entries().Count(), 3) << "use, pin to the hot bar, destroy";
    Screenshot("inventory-context-menu");
    menu->Entries()[2]->GetComponent<MireButton>()->onClick();
    Step();
    EXPECT_FALSE(menu->IsShown());
    // Destroy takes the whole stack of two, not one piece.
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("apple"), 0);
}

TEST_F(InventoryPagePlayTest, TheItemPickerReportsTheClickedCellAndStaysOpenForItsCaller) {
    pockets->AddItemToInventory(New<Item>("stick", 7));
    pockets->AddItemToInventory(New<Item>("apple", 2));
    pockets->AddItemToInventory(New<Item>("satchel"));
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    Ref<Item> picked;
    // The callback writes to a local variable by reference, so the picker must not call it after
    // the test has returned. The picker is closed at the end for this reason too.
    const ItemCellAction onClicked{Unowned, [&picked](Ref<UIItemCell> cell) { picked = cell->DisplayingItem(); }};
    // Tests the item for null before reading its id, so the condition can be asked about a cell
    // that holds nothing.
    const ItemCondition onlyFood{Unowned, [](Ref<Item> item) { return item && item->id == "apple"; }};
    picker->Open(New<UIMultiInventoryWindowData>(Progression::Player(), onClicked, onlyFood, true, "ui_tool_belt"));
    Step(2);
    ASSERT_EQ(picker->GetMultiInventoryWidget()->DrawnInventories().Count(), 2) << "the pockets and the satchel";
    EXPECT_EQ(Label("Frame/Header/Title"), Localized("ui_tool_belt")) << "the caller's header";

    const Ref<UIItemCell> sticks = PocketCellOf(picker->GetMultiInventoryWidget(), "stick");
    // The stick fails the condition, yet its cell is still drawn, only greyed.
    EXPECT_EQ(sticks->WidgetState(), ItemRelatedWidgetState::Disabled);
    Screenshot("item-picker");
    const Ref<UIItemCell> apples = PocketCellOf(picker->GetMultiInventoryWidget(), "apple");
    apples->OnItemCellPress(apples);
    // Read without a step in between: the click has to be reported during the press itself. The
    // item handed over is the very one in the pockets, not a copy.
    EXPECT_EQ(picked, pockets->GetItemById("apple"));
    EXPECT_TRUE(picker->IsShown());
    picker->Close();
}

TEST_F(InventoryPagePlayTest, AClickEquipsTheSecondSwordAndARightClickOpensTheItemsMenu) {
    belt->AddItemToInventory(New<Item>("rusty_sword"));
    pockets->AddItemToInventory(New<Item>("iron_sword"));
    pockets->AddItemToInventory(New<Item>("apple", 2));
    OpenMainPage();

    // The same swap as with the direct press handler, but through the mouse, so the cell must also
    // lie under the pointer and receive the click.
    ClickAt(CenterOnScreen(PocketCell("iron_sword")));
    EXPECT_EQ(belt->GetItemByType(ItemType::Sword)->id, "iron_sword");
    // A cell is returned only if the pockets show the sword, so this checks the drawing as well as
    // the move.
    EXPECT_TRUE(PocketCell("rusty_sword")) << "the belt's sword went to the pockets";
    EXPECT_EQ(Label("Stats/Sword"), "<sprite name=\"equip_icon_sword\">7");

    ClickAt(CenterOnScreen(PocketCell("apple")), KeyCode::Mouse1);
    const Ref<UIContextMenuWindow> menu = MireUI::GetWindow<UIContextMenuWindow>();
    ASSERT_TRUE(menu->IsShown());
    EXPECT_EQ(menu->Entries().Count(), 3);
    menu->Close();
}

// A click on an apple eats it only while the keeper's energy has room for it: at full energy the apple is kept, and
// the menu's Use keeps it too, closing the menu, while the keeper thinks why.
TEST_F(InventoryPagePlayTest, AClickOnAnAppleAtFullEnergyKeepsIt) {
    const Ref<PlayerData> player = Progression::Player();
    const Ref<HM2GameResSystem> energy = HM2GameResSystem::GetSystem("energy");
    pockets->AddItemToInventory(New<Item>("apple", 2));
    OpenMainPage();
    // The rounds share one stack, so their order matters. At full energy the click leaves 2
    // apples; at 10 below full one is eaten and 1 is left.
    const struct {
        float energyBelowFull;
        int applesLeft;
    } cases[] = {{0, 2}, {10, 1}};
    for (const auto& [energyBelowFull, applesLeft] : cases) {
        SCOPED_TRACE(Format("{0} below full", energyBelowFull));
        // Counted down from the maximum, so the test doesn't depend on how large the maximum is.
        player->SetRes("energy", energy->Max() - energyBelowFull);
        ClickAt(CenterOnScreen(PocketCell("apple")));
        RunFor(0.3f);
        EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("apple"), applesLeft);
    }
    // Filled again, since the round before lowered the energy and one apple need not have restored
    // it in full.
    player->SetRes("energy", energy->Max());
    ClickAt(CenterOnScreen(PocketCell("apple")), KeyCode::Mouse1);
    const Ref<UIContextMenuWindow> menu = MireUI::GetWindow<UIContextMenuWindow>();
    ASSERT_TRUE(menu->IsShown());
    // Entry 0 is Use. It can be clicked for an apple even at full energy, so the refusal has to
    // come from the action itself.
    menu->Entries()[0]->GetComponent<MireButton>()->onClick();
    Step();
    EXPECT_FALSE(menu->IsShown()) << "Use at full energy closes the menu";
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("apple"), 1);
    Screenshot("apple_kept_at_full_energy");
}

// The hammer's tooltip says where a click puts it on, with the key of that window, and an empty place on the belt
// says what it is for.
TEST_F(InventoryPagePlayTest, ATooltipSaysWhereATooledItemIsPutOnAndAnEmptyBeltPlaceWhatItIsFor) {
    pockets->AddItemToInventory(New<Item>("hammer"));
    // Opens the window with its key instead of OpenMainPage(), so this way in is covered too.
    PressKey(KeyCode::Tab);
    RunFor(0.3f);
    ASSERT_TRUE(MireUI::GetWindow<CharacterWindow>()->IsShown());
    MoveMouse(CenterOnScreen(PocketCell("hammer")));
    // A tooltip doesn't need to appear in the frame the pointer arrives, so some time is run
    // before its text is read.
    RunFor(0.4f);
    EXPECT_TRUE(
        TooltipSays(MireLocBase::L("hint_use_tool_belt", ControllerIconLibrary::GetIconId(GameKey::CharacterWindow))));
    Screenshot("hammer_tooltip_names_the_belt");
    // The hammer is still in the pockets, so its place on the belt is empty. The click that equips
    // it has to come last, or there would be no empty place to hover over.
    Hover("Tools/Hammer/Cell");
    RunFor(0.4f);
    EXPECT_TRUE(TooltipSays(Localized("tt_belt_slot_empty"))) << "the empty place of the hammer explains itself";
    Screenshot("empty_belt_place_tooltip");

    ClickAt(CenterOnScreen(PocketCell("hammer")));
    EXPECT_EQ(belt->GetItemByType(ItemType::Hammer)->id, "hammer") << "the click in the pockets puts it on";
}

TEST_F(InventoryPagePlayTest, ThePadEquipsWithSelectAndOpensTheItemsMenuWithItsMoveButton) {
    belt->AddItemToInventory(New<Item>("rusty_sword"));
    pockets->AddItemToInventory(New<Item>("iron_sword"));
    pockets->AddItemToInventory(New<Item>("apple", 2));
    OpenMainPage();
    // The pad is connected with the page already open, so the window has to take up pad control
    // while shown; the short run gives it time to do so.
    ConnectPad();
    RunFor(0.2f);

    Focus(PocketCell("iron_sword"));
    PressButton(PadButton::South);
    RunFor(0.1f);
    EXPECT_EQ(belt->GetItemByType(ItemType::Sword)->id, "iron_sword");
    EXPECT_EQ(Label("Stats/Sword"), "<sprite name=\"equip_icon_sword\">7");

    // The focus is set anew on the apple's cell, because the button acts on the focused cell and
    // the last focus was on the sword's.
    Focus(PocketCell("apple"));
    PressButton(PadButton::West);
    RunFor(0.1f);
    const Ref<UIContextMenuWindow> menu = MireUI::GetWindow<UIContextMenuWindow>();
    ASSERT_TRUE(menu->IsShown());
    EXPECT_EQ(menu->Entries().Count(), 3);
    // Both windows are open, and one press of East may close only the upper one. The check on the
    // character window catches a press that reaches both.
    PressButton(PadButton::East);
    RunFor(0.1f);
    EXPECT_FALSE(menu->IsShown()) << "Back closes the menu alone";
    EXPECT_TRUE(MireUI::GetWindow<CharacterWindow>()->IsShown());
    // Takes the pad away again, so that it isn't left connected after this test.
    DisconnectPad();
}

}  // namespace
}  // namespace hollowmere
