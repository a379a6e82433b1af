/*
 * Opens the yard's chest window, drives it with simulated keys, mouse clicks and pad buttons, and
 * checks what moved between the keeper's pockets and the chest. A test first fills the pockets or
 * the chest, then stands the player beside the chest and holds the interaction key until the
 * window appears. Results are read in two places: the inventories' data, which holds the true
 * counts, and the cells the window draws, which have to agree with it. The chest can hold goods of
 * its own from the start, so most checks compare with a count taken before the move. Game time is
 * run after most inputs so that the window can react before it is read.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/MainGame.h"
#include "game/items/ChestInteractionHandler.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/tooltips/widgets/UIWorkerIcon.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The helpers find a cell by the item it displays, not by its position, so they work wherever the
// goods lie in the grid. They return null when nothing matches. A cell is usually looked up again
// for the next click, because a move can change which cell shows the item.
class ChestPlayTest : public YardPlayTest {
protected:
    static Ref<Wgo> YardChest() { return ViewOf("chest"); }

    // Tries the four sides until the chest is the object in reach.
    bool StandAt(const Ref<Wgo>& chest) {
        // The offsets lie in the ground plane, 0.7 from the chest: for a chest at (10, 0, 5) the
        // first try stands at (10, 0, 4.3). When no side works, the player is left at the last
        // one.
        const Vector3 sides[] = {{0, 0, -0.7f}, {0.7f, 0, 0}, {-0.7f, 0, 0}, {0, 0, 0.7f}};
        for (const Vector3& side : sides) {
            player->SetPosition(chest->Data()->Position() + side, true, true);
            RunFor(0.4f);
            // Compares with this very chest, so a different object in reach on that side counts as
            // a miss and the next side is tried.
            if (player->GetPlayerInteractionComponent()->WgoUnderInteraction() == chest) return true;
        }
        return false;
    }

    // Null stands for any of three failures: there is no chest, it can't be reached from any side,
    // or the window does not show. A caller therefore needs only one assert on the result.
    Ref<UIChestWindow> OpenYardChest() {
        const Ref<Wgo> chest = YardChest();
        if (!chest || !StandAt(chest)) return nullptr;
        const Ref<UIChestWindow> window = MireUI::GetWindow<UIChestWindow>();
        HoldKey(KeyCode::E);
        // The key stays down until the window's object becomes active. The cap of 30 steps turns a
        // window that never opens into a failed test instead of an endless loop.
        for (int i = 0; i < 30 && !window->GetSceneObject()->IsActiveInHierarchy(); ++i) Step();
        ReleaseKey(KeyCode::E);
        RunFor(0.3f);
        // The wait above ends on the object being active, but the result rests on IsShown, read
        // after another 0.3 seconds.
        return window->IsShown() ? window : nullptr;
    }

    // The navigation group that marks a cell as belonging to the chest's side. It has to equal the
    // group the window gives those cells, or ChestCellOf finds nothing and the pad's crossing is
    // never recognised.
    static constexpr int CHEST_GROUP = 1000;

    // Walks through all the cells under the window, the pockets' included, so the group is what
    // keeps a pocket cell with the same item from being returned.
    static Ref<UIItemCell> ChestCellOf(const Ref<UIChestWindow>& window, std::string_view id) {
        for (const Ref<UIItemCell>& cell : window->GetComponentsInChildren<UIItemCell>()) {
            const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem();
            if (item && item->group == CHEST_GROUP && cell->DisplayingItem() && cell->DisplayingItem()->id == id) {
                return cell;
            }
        }
        return nullptr;
    }

    // The first cell of the side's main grid that shows the item, or none.
    static Ref<UIItemCell> MainGridCellOf(const Ref<MultiInventoryWidget>& side, std::string_view id) {
        // Reads the first drawn inventory without checking that there is one, so the window has to
        // be open and drawn before this is called.
        for (const Ref<UIItemCell>& cell : side->DrawnInventories()[0]->Cells()) {
            if (cell->DisplayingItem() && cell->DisplayingItem()->id == id) return cell;
        }
        return nullptr;
    }

    // The modifier is down before the click and up after it, so the click is seen with the key
    // held and the next one is plain again. The cell is dereferenced at once and must not be null.
    void ClickWith(KeyCode modifier, const Ref<UIItemCell>& cell) {
        HoldKey(modifier);
        ClickInView(cell->GetSceneObject());
        ReleaseKey(modifier);
    }

    // Counts in the inventory's data, whatever the cells show, so a test can set it against a
    // cell's displayed count.
    static int Sticks(const Ref<Inventory>& inventory) { return inventory->Data()->GetTotalCountInInventory("stick"); }

    static Ref<UIItemCell> FocusedCell(const Ref<UIChestWindow>& window) {
        const Ref<GamepadNavigationItem> item = window->GetGamepadNavigationController()->FocusedItem();
        return item ? item->GetComponent<UIItemCell>() : nullptr;
    }
};

// Takes the same steps as OpenYardChest, but with an assert at each stage, so a failure tells
// whether the chest, its handler, the reach or the window is at fault.
TEST_F(ChestPlayTest, TheInteractionKeyOpensTheYardsChestBesideThePockets) {
    const Ref<Wgo> chest = YardChest();
    ASSERT_TRUE(chest);
    ASSERT_TRUE(Is<ChestInteractionHandler>(chest->InteractionHandler()));
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    // The pockets are not cleared first, so the exact counts of 6 and 0 at the end hold only if
    // the keeper starts without sticks.
    pockets->AddItemToInventory(New<Item>("stick", 6));
    ASSERT_TRUE(StandAt(chest));

    const Ref<UIChestWindow> window = MireUI::GetWindow<UIChestWindow>();
    HoldKey(KeyCode::E);
    for (int i = 0; i < 30 && !window->GetSceneObject()->IsActiveInHierarchy(); ++i) Step();
    ReleaseKey(KeyCode::E);
    RunFor(0.3f);
    ASSERT_TRUE(window->GetSceneObject()->IsActiveInHierarchy());
    Screenshot("chest-in-game");
    const Ref<UIWorkerIcon> portrait = window->GetComponentInChildren<UIWorkerIcon>();
    ASSERT_TRUE(portrait && portrait->GetSceneObject()->IsActiveInHierarchy()) << "the keeper's portrait shows";
    const Ref<Transform> head = portrait->GetTransform()->Find("Portrait/Head");
    ASSERT_TRUE(head && head->GetSceneObject()->IsActiveSelf());
    const Ref<SkinPresetHM2> look = player->CurrentSkinPreset();
    ASSERT_TRUE(look && look->head);
    // The portrait has to follow the player's current look: a head with the id "h1" needs the
    // sprite "h1_hed_static_down".
    EXPECT_EQ(head->GetComponent<Image>()->GetSprite()->Name(), Format("{0}_hed_static_down", look->head->id));

    // Taken before the move, because the move itself can change whether the chest holds sticks.
    const int inChest = chest->Data()->GetInventory()->Data()->GetTotalCountInInventory("stick");
    EXPECT_TRUE(window->OnAllToChestPressed());
    RunFor(0.2f);
    // The button moves only kinds the chest already holds. So either all 6 sticks go or none does,
    // and the count taken beforehand decides which outcome is right.
    if (inChest == 0) {
        EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("stick"), 6) << "the chest held no sticks";
    } else {
        EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("stick"), 0);
    }
    window->Close();
}

TEST_F(ChestPlayTest, ThePadMovesOnePieceAcrossAndBackWithItsMoveButton) {
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    // With the pockets emptied, the sticks lie in their first cell, where the focus is expected to
    // start.
    pockets->Data()->GetInventory().Clear();
    pockets->AddItemToInventory(New<Item>("stick", 6));
    const Ref<UIChestWindow> window = OpenYardChest();
    ASSERT_TRUE(window);
    const Ref<Inventory> chest = YardChest()->Data()->GetInventory();
    const int inChest = chest->Data()->GetTotalCountInInventory("stick");

    // The pad is connected with the window already open, and the wait gives the navigation time to
    // set a focus.
    ConnectPad();
    RunFor(0.2f);
    const Ref<UIItemCell> first = FocusedCell(window);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->DisplayingItem()) << "the focus starts on the pockets' first cell";
    EXPECT_EQ(first->DisplayingItem()->id, "stick");
    PressButton(PadButton::West);
    RunFor(0.1f);
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("stick"), 5);
    EXPECT_EQ(chest->Data()->GetTotalCountInInventory("stick"), inChest + 1);

    // The number of columns to cross is not fixed here, so Right is pressed until the focused cell
    // belongs to the chest, at most 8 times. The assert after the loop catches a focus that never
    // got across.
    for (int i = 0; i < 8 && FocusedCell(window)->GetGamepadNavigationItem()->group != CHEST_GROUP; ++i) {
        PressButton(PadButton::Right);
        RunFor(0.1f);
    }
    ASSERT_EQ(FocusedCell(window)->GetGamepadNavigationItem()->group, CHEST_GROUP) << "Right crosses to the chest";
    const Ref<UIItemCell> sticks = ChestCellOf(window, "stick");
    ASSERT_TRUE(sticks);
    EXPECT_EQ(sticks->GetGamepadNavigationItem()->group, CHEST_GROUP)
        << "a chest cell keeps its side after being drawn empty and filled again";
    // Right can land on any cell of the chest, so the focus is put on the sticks directly. The
    // same button now moves a piece the other way, and both counts return to where they began.
    window->GetGamepadNavigationController()->SetFocusedItem(sticks->GetGamepadNavigationItem());
    PressButton(PadButton::West);
    RunFor(0.1f);
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("stick"), 6);
    EXPECT_EQ(chest->Data()->GetTotalCountInInventory("stick"), inChest);
    window->Close();
    DisconnectPad();
}

TEST_F(ChestPlayTest, TheRightButtonMovesOnePieceCtrlHalfShiftTheStackAndAPlainClickOffersAllThatFits) {
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    pockets->Data()->GetInventory().Clear();
    // Nine sticks divide evenly through the steps: one by the right button leaves 8, half of those
    // leaves 4, and the whole stack leaves 0. The chest gains 1 + 4 + 4 = 9.
    pockets->AddItemToInventory(New<Item>("stick", 9));
    const Ref<UIChestWindow> window = OpenYardChest();
    ASSERT_TRUE(window);
    const Ref<Inventory> chest = YardChest()->Data()->GetInventory();
    const int inChest = Sticks(chest);
    // Gives the count of one cell only, or 0 when none shows sticks. The comparisons with the
    // chest's total therefore need its sticks to lie in a single stack.
    const auto shownInChest = [&] {
        const Ref<UIItemCell> cell = MainGridCellOf(window->RightWidget(), "stick");
        return cell ? cell->DisplayingItem()->Count() : 0;
    };

    Hover("Left/List/Viewport/Content/Item/Header/MoveAll");
    RunFor(0.3f);
    EXPECT_TRUE(TooltipSays(Localized("btn_hint_move_all_identical_items"))) << "the arrow explains itself";

    // The counts and both grids are read straight after the click, with no time run between, so
    // the move and the redraw must be complete when ClickAt returns.
    ClickAt(CenterOnScreen(MainGridCellOf(window->LeftWidget(), "stick")), KeyCode::Mouse1);
    EXPECT_EQ(Sticks(pockets), 8);
    EXPECT_EQ(Sticks(chest), inChest + 1);
    EXPECT_EQ(MainGridCellOf(window->LeftWidget(), "stick")->DisplayingItem()->Count(), 8) << "both grids at once";
    EXPECT_EQ(shownInChest(), inChest + 1);

    ClickWith(KeyCode::LeftControl, MainGridCellOf(window->LeftWidget(), "stick"));
    EXPECT_EQ(Sticks(pockets), 4) << "half of eight";
    ClickWith(KeyCode::LeftShift, MainGridCellOf(window->LeftWidget(), "stick"));
    EXPECT_EQ(Sticks(pockets), 0) << "the whole stack";
    EXPECT_FALSE(MainGridCellOf(window->LeftWidget(), "stick"));
    EXPECT_EQ(shownInChest(), inChest + 9);

    ClickAt(CenterOnScreen(MainGridCellOf(window->RightWidget(), "stick")));
    const Ref<UIItemCountWindow> picker = MireUI::GetWindow<UIItemCountWindow>();
    ASSERT_TRUE(picker->IsShown()) << "a plain click asks how many";
    // The picker offers the chest's own sticks along with those just moved in: with 2 there at
    // first it starts at 11.
    EXPECT_EQ(picker->ChosenCount(), inChest + 9) << "it starts at all that fits";
    Screenshot("chest-count-picker");
    Click("Buttons/Ok");
    RunFor(0.2f);
    EXPECT_FALSE(picker->IsShown());
    EXPECT_EQ(Sticks(pockets), inChest + 9);
    EXPECT_EQ(Sticks(chest), 0);
    window->Close();
}

// A quick click on the count's minus or plus, let go within the frame that saw it pressed, steps the count once, as
// a slower click does; so does each of several clicks that came within one frame.
TEST_F(ChestPlayTest, EveryQuickClickOnTheCountsMinusAndPlusStepsItOnce) {
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    pockets->Data()->GetInventory().Clear();
    // Added before the window opens, so the grid draws them from the start. The chosen count falls
    // to inChest - 4 at its lowest, which stays above zero as long as the chest has at least one
    // stick of its own.
    YardChest()->Data()->GetInventory()->AddItemToInventory(New<Item>("stick", 4));
    const Ref<UIChestWindow> window = OpenYardChest();
    ASSERT_TRUE(window);
    const int inChest = Sticks(YardChest()->Data()->GetInventory());
    ClickAt(CenterOnScreen(MainGridCellOf(window->RightWidget(), "stick")));
    const Ref<UIItemCountWindow> picker = MireUI::GetWindow<UIItemCountWindow>();
    ASSERT_TRUE(picker->IsShown());
    // Both positions are taken once and used for all the clicks that follow, so the buttons must
    // stay in place while the count changes.
    const Vector2 minus = CenterOnScreen(FindShown("Slider/Minus")->GetComponent<RectTransform>());
    const Vector2 plus = CenterOnScreen(FindShown("Slider/Plus")->GetComponent<RectTransform>());
    TapAt(minus);
    RunFor(0.3f);
    EXPECT_EQ(picker->ChosenCount(), inChest - 1) << "a quick click";
    ClickAt(minus);
    RunFor(0.3f);
    EXPECT_EQ(picker->ChosenCount(), inChest - 2) << "a slower click";
    TapAt(plus);
    RunFor(0.3f);
    EXPECT_EQ(picker->ChosenCount(), inChest - 1);
    TapManyAt(minus, 3);
    RunFor(0.3f);
    EXPECT_EQ(picker->ChosenCount(), inChest - 4) << "three clicks that one frame saw";
    // No time is run between these two calls, so the steps must add up: from inChest - 4, two and
    // one make inChest - 1.
    TapManyAt(plus, 2);
    TapAt(plus);
    RunFor(0.3f);
    EXPECT_EQ(picker->ChosenCount(), inChest - 1) << "two clicks in a frame and one in the next";
    Screenshot("chest-count-after-quick-clicks");
    Click("Buttons/Ok");
    RunFor(0.2f);
    EXPECT_EQ(Sticks(pockets), inChest - 1);
    window->Close();
}

TEST_F(ChestPlayTest, ThePadOffersAllThatFitsOnSelectAndMovesTheKindsTheChestHoldsOnItsKey) {
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    pockets->Data()->GetInventory().Clear();
    pockets->AddItemToInventory(New<Item>("stick", 5));
    pockets->AddItemToInventory(New<Item>("stone", 3));
    const Ref<UIChestWindow> window = OpenYardChest();
    ASSERT_TRUE(window);
    const Ref<Inventory> chest = YardChest()->Data()->GetInventory();
    const int inChest = Sticks(chest);
    // The key used at the end moves only kinds the chest holds. Without sticks there, the final
    // checks would fail for a reason that has nothing to do with the key.
    ASSERT_GT(inChest, 0) << "the yard's chest starts with sticks";
    const int stonesInChest = chest->Data()->GetTotalCountInInventory("stone");
    ConnectPad();
    RunFor(0.2f);

    window->GetGamepadNavigationController()->SetFocusedItem(
        MainGridCellOf(window->LeftWidget(), "stone")->GetGamepadNavigationItem());
    PressButton(PadButton::South);
    RunFor(0.1f);
    const Ref<UIItemCountWindow> picker = MireUI::GetWindow<UIItemCountWindow>();
    ASSERT_TRUE(picker->IsShown());
    EXPECT_EQ(picker->ChosenCount(), 3);
    // The same button that opened the picker now accepts its count, so all 3 stones go.
    PressButton(PadButton::South);
    RunFor(0.2f);
    EXPECT_FALSE(picker->IsShown());
    EXPECT_EQ(chest->Data()->GetTotalCountInInventory("stone"), stonesInChest + 3);

    // By now the chest holds stones too, but none are left in the pockets, so this key can only
    // move the 5 sticks.
    PressButton(PadButton::North);
    RunFor(0.2f);
    EXPECT_EQ(Sticks(pockets), 0) << "the chest held sticks, so they all went";
    EXPECT_EQ(Sticks(chest), inChest + 5);
    window->Close();
    DisconnectPad();
}

// The pointer rests on the chest's embalming fluid while the right button takes them one by one: once the last is out,
// its cell stays empty under the pointer, and the hammer beside them keeps its cell instead of sliding under the next
// click. The same in the pockets, and what comes into the chest takes the first free cell instead of pushing the rest.
TEST_F(ChestPlayTest, ACellEmptiedUnderThePointerStaysEmptyAndTheOthersKeepTheirPlaces) {
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    pockets->Data()->GetInventory().Clear();
    pockets->AddItemToInventory(New<Item>("stone", 3));
    pockets->AddItemToInventory(New<Item>("axe", 1));
    const Ref<Inventory> chest = YardChest()->Data()->GetInventory();
    const Ref<UIChestWindow> window = OpenYardChest();
    ASSERT_TRUE(window);

    // Works for either side of the window. An assert that fails in here leaves only the lambda,
    // and the test goes on after the call.
    const auto takeEveryPiece = [&](const Ref<MultiInventoryWidget>& side, std::string_view itemId,
                                    std::string_view neighbourId) {
        // Both cells are kept from before the first click. Looking them up afterwards could not
        // show whether the item had moved to another cell.
        const Ref<UIItemCell> cell = MainGridCellOf(side, itemId);
        const Ref<UIItemCell> neighbour = MainGridCellOf(side, neighbourId);
        ASSERT_TRUE(cell && neighbour) << itemId;
        MoveMouse(CenterOnScreen(cell));
        // Three clicks empty the cell only because exactly three pieces lie in it; the 3 stones
        // put in the pockets match this number.
        for (int piece = 0; piece < 3; ++piece) {
            ClickAt(CenterOnScreen(cell), KeyCode::Mouse1);
            RunFor(0.1f);
        }
        // A cell counts as empty with no item or with an empty one. The message reads the item
        // only when the check fails, and then there is one.
        EXPECT_FALSE(cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty())
            << "the " << itemId << "'s cell shows " << cell->DisplayingItem()->id;
        EXPECT_EQ(MainGridCellOf(side, neighbourId), neighbour) << neighbourId << " kept its cell";
    };
    // Noted before the fluid is taken, since no cell shows it afterwards.
    const int fluidCell =
        window->RightWidget()->DrawnInventories()[0]->Cells().FindIndex([](const Ref<UIItemCell>& cell) {
            return cell->DisplayingItem() && cell->DisplayingItem()->id == "embalming_fluid";
        });
    takeEveryPiece(window->RightWidget(), "embalming_fluid", "hammer");
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("embalming_fluid"), 3);
    Screenshot("chest-emptied-cell-stays");
    takeEveryPiece(window->LeftWidget(), "stone", "axe");
    EXPECT_EQ(chest->Data()->GetTotalCountInInventory("stone"), 3);
    // The stones taken from the pockets went into the chest. The first of them needed a free cell,
    // and the others joined its stack.
    const List<Ref<UIItemCell>>& chestCells = window->RightWidget()->DrawnInventories()[0]->Cells();
    ASSERT_GE(fluidCell, 0);
    EXPECT_EQ(chestCells[fluidCell]->DisplayingItem()->id, "stone") << "the stone fills the fluid's free cell";
    EXPECT_EQ(chestCells[fluidCell + 1]->DisplayingItem()->id, "hammer");
    window->Close();
}

// A new player finds three collars in the yard chest and needs more before long: the collar says where to get them.
TEST_F(ChestPlayTest, TheChestsCollarSaysUnderThePointerWhereCollarsAreGot) {
    const Ref<Inventory> chest = YardChest()->Data()->GetInventory();
    // Makes sure there is a collar to point at without adding to those already there, and does so
    // before the window draws its cells.
    if (chest->Data()->GetTotalCountInInventory("collar_copper") == 0) {
        chest->AddItemToInventory(New<Item>("collar_copper", 1));
    }
    const Ref<UIChestWindow> window = OpenYardChest();
    ASSERT_TRUE(window);
    const Ref<UIItemCell> collar = MainGridCellOf(window->RightWidget(), "collar_copper");
    ASSERT_TRUE(collar);

    MoveMouse(CenterOnScreen(collar));
    // The pointer rests for a full second so that the tooltip has time to appear.
    RunFor(1);

    EXPECT_TRUE(TooltipSays(Localized("collar_copper")));
    EXPECT_TRUE(TooltipSays(Localized("collar_copper_d"))) << "the tooltip names where collars are got";
    Screenshot("chest-collar-tooltip");
    window->Close();
}

}  // namespace
}  // namespace hollowmere
