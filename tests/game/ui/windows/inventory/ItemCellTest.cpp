/*
 * Tests an item cell alone, then the handlers that move items between two inventories, then the
 * chest window that brings cells, grids and moves together. The fixtures build on one another:
 * ItemCellTest supplies the cell, ItemMoveTest adds a player's and a chest's inventory, and
 * ChestWindowTest replaces those two with the ones its window shows. A move starts from a cell
 * that has been drawn with an item, since the handler takes the item from the cell. Results are
 * checked mostly in the inventories, by pieces and by tool wear, so a lost or doubled item is
 * noticed.
 */
#include <map>
#include <set>

#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemType.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/SerializedItemProperty.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/windows/inventory/InventoryUIItemMoveOpHandler.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/PlayerInventoryUIItemOpHandler.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/world/data/WgoData.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

class ItemCellTest : public WindowTest {
protected:
    // The cell comes from the inventory/item_cell layout and is left undrawn, so each test draws
    // it with the item it needs.
    void SetUp() override {
        WindowTest::SetUp();
        GameBalance::LoadGameBalance();
        cell = AddToRoot("{extends: inventory/item_cell}")->GetComponent<UIItemCell>();
    }

    // A hidden counter reads as an empty string, whatever text it still holds, so tests compare
    // what the player would see.
    std::string ShownCount() const {
        const Ref<TextLabel> counter = cell->CounterLabel();
        return counter->GetSceneObject()->IsActiveSelf() ? counter->Text() : "";
    }

    // The style tells a met need from an unmet one: style_small_count for the former,
    // style_small_bad for the latter.
    std::string CountStyle() const {
        return cell->CounterLabel()->GetSceneObject()->GetComponent<TextStyleComponent>()->CurrentTextStyle()->Name();
    }

    Ref<UIItemCell> cell;
};

// Fills the container past its room with loose entries, as an old save or a shrunk belt can leave it.
void Overfill(const Ref<Inventory>& inventory, int extra) {
    const Ref<Item> container = inventory->Data();
    // With extra at 0 the container ends up exactly full, at 1 it has one entry too many and at -1
    // one slot stays free. A container already past that point is left alone. The loop ends only
    // because each insert adds an entry of its own and does not top up a stack.
    while (container->GetInventory().Count() < container->InventorySize() + extra) {
        container->InsertItemToInventory(New<Item>("stick"));
    }
}

// Adds up the pieces of the top-level entries only; what lies inside a bag is not counted.
int PiecesOf(const Ref<Inventory>& inventory, std::string_view itemId) {
    int pieces = 0;
    for (const Ref<Item>& entry : inventory->Data()->GetInventory()) {
        if (entry->id == itemId) pieces += entry->Count();
    }
    return pieces;
}

TEST_F(ItemCellTest, EquippingLosesNoToolWhenTheBeltOrThePocketsHaveNoRoom) {
    // worn puts a pickaxe on the belt beforehand, the two extras go to Overfill, and the last two
    // numbers are the pickaxes expected on each side.
    struct Case {
        const char* what;
        bool worn;
        int beltExtra, pocketsExtra;
        int beltPickaxes, pocketPickaxes;
    };
    // In the first row the belt is full and has no pickaxe to swap, so the carried one stays in
    // the pockets. In the second the pockets are overfull, yet the swap still leaves one pickaxe
    // on each side.
    const Case cases[] = {
        {"a full belt without a pickaxe", false, 0, -1, 0, 1},
        {"overfull pockets, a pickaxe worn", true, -1, 1, 1, 1},
        {"room on both sides", true, -1, -1, 1, 1},
    };
    for (const Case& c : cases) {
        const Ref<PlayerData> player = PlayerData::CreatePlayerData();
        if (c.worn) player->toolBeltInventory->AddItemToInventory(New<Item>("pickaxe"));
        // Both pickaxes go in before Overfill, while there is still room for them.
        ASSERT_TRUE(player->inventory->AddItemToInventory(New<Item>("pickaxe"))) << c.what;
        // Fetched back from the inventory, so that the cell shows the entry the pockets really
        // hold.
        const Ref<Item> carried = player->inventory->GetItemByType(ItemType::Pickaxe);
        Overfill(player->toolBeltInventory, c.beltExtra);
        Overfill(player->inventory, c.pocketsExtra);
        const auto handler = New<PlayerInventoryUIItemOpHandler>(player);
        cell->Draw(carried);
        handler->TryEquipItem(cell);
        // The two counts together make one pickaxe when none was worn and two when one was, so a
        // tool dropped during the swap shows up here.
        EXPECT_EQ(PiecesOf(player->toolBeltInventory, "pickaxe"), c.beltPickaxes) << c.what;
        EXPECT_EQ(PiecesOf(player->inventory, "pickaxe"), c.pocketPickaxes) << c.what;
    }
}

TEST_F(ItemCellTest, TheCountShowsMorePiecesThanOneAndNeedsAsHaveOverNeed) {
    struct Case {
        std::string item;
        int count, multiplier;
        bool isNeed;
        int have;
        std::string shown, style;
    };
    // A plain single piece shows no number, and the multiplier applies to the count: 2 x 3 gives
    // "6". A need shows its numbers even for one piece, as in "1/1", and turns to the bad style
    // when have is below the count, as in "2/5".
    const Case cases[] = {
        {"stick", 1, 1, false, -1, "", "style_small_count"},  {"stick", 2, 1, false, -1, "2", "style_small_count"},
        {"stick", 2, 3, false, -1, "6", "style_small_count"}, {"stick", 5, 1, true, 2, "2/5", "style_small_bad"},
        {"stick", 5, 1, true, 5, "5/5", "style_small_count"}, {"stick", 1, 1, true, 1, "1/1", "style_small_count"},
    };
    for (const Case& c : cases) {
        cell->Draw(New<Item>(c.item, c.count), c.isNeed, c.have, false, c.multiplier);
        EXPECT_EQ(ShownCount(), c.shown) << c.count << " x" << c.multiplier << " need " << c.isNeed;
        EXPECT_EQ(CountStyle(), c.style) << c.shown;
    }
}

TEST_F(ItemCellTest, AToolShowsTheHandUnlessItIsANeed) {
    cell->Draw(New<Item>("pickaxe", 1));
    // The exact text is left open; it only has to be something other than nothing and the plain
    // count.
    EXPECT_NE(ShownCount(), "") << "the hand stands in for the count";
    EXPECT_NE(ShownCount(), "1");
    // The same tool drawn as a need goes back to numbers: none owned out of one needed.
    cell->Draw(New<Item>("pickaxe", 1), true, 0);
    EXPECT_EQ(ShownCount(), "0/1");
}

TEST_F(ItemCellTest, AnEmptyOrMissingItemDrawsAnEmptyCellThatForgetsItsCallbacks) {
    int presses = 0;
    cell->Draw(New<Item>("stick", 3));
    // Added after the first Draw, so the null item drawn next is what has to remove it.
    cell->OnItemCellPress.Add(Unowned, [&](Ref<UIItemCell>) { ++presses; });
    cell->Draw(Ref<Item>());
    EXPECT_FALSE(cell->DisplayingItem());
    EXPECT_FALSE(cell->Icon()->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(ShownCount(), "");
    cell->OnPress();
    EXPECT_EQ(presses, 0);
}

TEST_F(ItemCellTest, ADisabledCellTakesNoPressButAnyOtherTellsItsGrid) {
    int presses = 0;
    int touches = 0;
    // Two listeners at two levels: OnItemCellPress is for the item, OnWidgetPress for the grid
    // that holds the cell.
    const auto listen = [&] {
        cell->OnItemCellPress.Add(Unowned, [&](Ref<UIItemCell>) { ++presses; });
        cell->OnWidgetPress.Add(Unowned, [&] { ++touches; });
    };

    // The sixth argument makes the cell non-interactable, while the last one asks for the Selected
    // state. The two contradict each other on purpose.
    cell->Draw(New<Item>("stick", 3), false, -1, false, 1, true, 0, true, false, false,
               ItemRelatedWidgetState::Selected);
    EXPECT_EQ(cell->WidgetState(), ItemRelatedWidgetState::Disabled) << "non-interactable wins over the asked state";
    listen();
    cell->OnPress();
    cell->OnPress2();
    // Adding the two counters checks at once that neither kind of press reached the item or the
    // grid.
    EXPECT_EQ(presses + touches, 0);

    // Drawing a real item keeps the listeners added above, unlike drawing an empty one. That is
    // why the press below arrives once at each without another call to listen.
    cell->Draw(New<Item>("stick", 3));
    EXPECT_EQ(cell->WidgetState(), ItemRelatedWidgetState::Default);
    cell->OnPress();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(touches, 1);
}

// The left button's down reaches the cell's down, the right one's its second press, and only from the mouse itself:
// a down that no button of this frame sent (a pointer event of a pad's cursor, say) presses nothing.
TEST_F(ItemCellTest, TheMouseButtonsSendTheDownAndTheSecondPressOnlyWithTheirOwnButton) {
    // interactable decides whether the cell is drawn greyed, and the two numbers are the calls
    // expected from one click.
    struct Case {
        const char* what;
        KeyCode button;
        bool interactable;
        int downs;
        int secondPresses;
    };
    const Case cases[] = {
        {"left", KeyCode::Mouse0, true, 1, 0},
        {"right", KeyCode::Mouse1, true, 0, 1},
        {"left on a greyed cell", KeyCode::Mouse0, false, 0, 0},
        {"right on a greyed cell", KeyCode::Mouse1, false, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        cell->Draw(New<Item>("stick", 3), false, -1, false, 1, !test.interactable);
        // Draw keeps listeners, and those of the previous case refer to counters that ended with
        // that pass of the loop. They have to be gone before the next click.
        cell->ClearCallbacks();
        int downs = 0;
        int secondPresses = 0;
        cell->OnItemCellDown.Add(Unowned, [&](Ref<UIItemCell>) { ++downs; });
        cell->OnItemCellPress2.Add(Unowned, [&](Ref<UIItemCell>) { ++secondPresses; });
        // The click goes through the mouse at the cell's place on the screen, so the way from
        // pointer to cell is tested along with the callbacks.
        ClickAt(CenterOnScreen(cell), test.button);
        EXPECT_EQ(downs, test.downs);
        EXPECT_EQ(secondPresses, test.secondPresses);
    }

    cell->Draw(New<Item>("stick", 3));
    // Removes the listeners of the last table row, whose counters no longer exist.
    cell->ClearCallbacks();
    int presses = 0;
    cell->OnItemCellDown.Add(Unowned, [&](Ref<UIItemCell>) { ++presses; });
    cell->OnItemCellPress2.Add(Unowned, [&](Ref<UIItemCell>) { ++presses; });
    // The events are handed straight to the cell while no mouse button goes down, so the button
    // named in the event must not be enough by itself.
    for (const PointerButton button : {PointerButton::Left, PointerButton::Right}) {
        PointerEvent down;
        down.button = button;
        cell->OnPointerDown(down);
    }
    EXPECT_EQ(presses, 0) << "no button went down in this frame";
}

TEST_F(ItemCellTest, TheStarFollowsTheQualityAndTheStatusTheCraft) {
    // A quality of 1 shows the star and -1 takes it away again on the same cell.
    cell->UpdateQualityIcon(1);
    EXPECT_TRUE(cell->StarIcon()->GetSceneObject()->IsActiveSelf());
    cell->UpdateQualityIcon(-1);
    EXPECT_FALSE(cell->StarIcon()->GetSceneObject()->IsActiveSelf());

    // A craft that lacks energy puts no status icon on the cell.
    cell->UpdateStatusIcon(CraftStatus::NotEnoughEnergy, ItemType::None);
    EXPECT_FALSE(cell->IsStatusIconShown());
}

TEST_F(ItemCellTest, FlushingASelectedCellHidesItsSelectionFrameWhetherOrNotItBlinked) {
    // A frame that cannot be found counts as hidden. The ASSERT_TRUE in the loop needs it visible
    // first, so a renamed child fails there and does not let the last check pass by accident.
    const auto isFrameShown = [this] {
        const Ref<Transform> frame = cell->GetTransform()->Find("Selection");
        return frame && frame->GetSceneObject()->IsActiveSelf();
    };
    // Both ways run on the same cell, so the second pass also shows that a flushed cell can be
    // drawn and selected again.
    for (const bool blinks : {false, true}) {
        cell->Draw(New<Item>("stick", 3));
        cell->SetWidgetState(ItemRelatedWidgetState::Selected);
        if (blinks) cell->StartSelectionBlinking();
        ASSERT_TRUE(isFrameShown()) << blinks;
        cell->Flush(false);
        EXPECT_FALSE(isFrameShown()) << (blinks ? "after a blink" : "without a blink");
    }
}

// ---- Moving items ----

class ItemMoveTest : public ItemCellTest {
protected:
    void SetUp() override {
        ItemCellTest::SetUp();
        player = Inventory::Create(6);
        chest = Inventory::Create(6);
    }

    // Gives a pickaxe its own durability property, so that two pickaxes can be told apart by their
    // wear.
    static Ref<Item> PickaxeWornTo(float durability) {
        const Ref<Item> pickaxe = New<Item>("pickaxe", 1);
        pickaxe->AddProperty(New<DurabilitySerializedItemProperty>(durability));
        return pickaxe;
    }

    static int Total(const Ref<Inventory>& inventory, const std::string& id) {
        return inventory->Data()->GetTotalCountInInventory(id);
    }

    // The handler is given functions and not the inventories themselves, so it gets whatever
    // player and chest hold when it asks. Both functions capture the fixture, so a handler must
    // not outlive the test.
    InventoryUIItemMoveOpHandler Handler() {
        return InventoryUIItemMoveOpHandler([this] { return player; }, [this] { return chest; });
    }

    // The handler treats player as its first inventory and chest as its second, so OnInventory1
    // calls move towards the chest and OnInventory2 calls move back.
    Ref<Inventory> player;
    Ref<Inventory> chest;
};

TEST_F(ItemMoveTest, AWornToolMovesItselfWithItsWear) {
    const Ref<Item> worn = PickaxeWornTo(0.3f);
    const Ref<Item> fresh = PickaxeWornTo(0.8f);
    player->AddItemToInventory(worn);
    player->AddItemToInventory(fresh);
    // The test does not assume which pickaxe comes first; it takes entry 0 and reads that entry's
    // wear before the move.
    const Ref<Item> pressed = player->Data()->GetInventory()[0];
    const float pressedWear = pressed->GetProperty<DurabilitySerializedItemProperty>()->Durability();

    cell->Draw(pressed);
    Handler().OnInventory1ItemPress2(cell);

    ASSERT_EQ(Total(chest, "pickaxe"), 1);
    ASSERT_EQ(Total(player, "pickaxe"), 1);
    const Ref<Item> moved = chest->Data()->GetInventory()[0];
    // An equal unique id means that this very item crossed over, and not a new pickaxe of the same
    // kind.
    EXPECT_EQ(moved->UniqueId(), pressed->UniqueId());
    EXPECT_FLOAT_EQ(moved->GetProperty<DurabilitySerializedItemProperty>()->Durability(), pressedWear);
    const Ref<Item> kept = player->Data()->GetInventory()[0];
    EXPECT_NE(kept->UniqueId(), pressed->UniqueId()) << "the other pickaxe stays";
}

TEST_F(ItemMoveTest, ShiftMovesTheStackCtrlHalfAndTheSecondaryPressOnePiece) {
    player->AddItemToInventory(New<Item>("stick", 9));
    // Draws the first stack anew before each press, so that the cell shows what the earlier moves
    // have left.
    const auto pressFirst = [&] {
        cell->Draw(player->Data()->GetInventory()[0]);
        Handler().OnInventory1ItemPress1(cell);
    };

    // The key is held through a Step before the press, so that the input has taken it in when the
    // handler asks for it.
    HoldKey(KeyCode::LeftControl);
    Step();
    pressFirst();
    ReleaseKey(KeyCode::LeftControl);
    // Half of nine is rounded down, so four sticks go and five stay.
    EXPECT_EQ(Total(chest, "stick"), 4);

    // No key is held now, and the secondary press moves a single piece: five in the chest, four
    // left.
    cell->Draw(player->Data()->GetInventory()[0]);
    Handler().OnInventory1ItemPress2(cell);
    EXPECT_EQ(Total(chest, "stick"), 5);

    HoldKey(KeyCode::LeftShift);
    Step();
    pressFirst();
    ReleaseKey(KeyCode::LeftShift);
    // Shift sends the remaining four, which brings the chest to 5 + 4 = 9 and empties the player's
    // side.
    EXPECT_EQ(Total(chest, "stick"), 9);
    EXPECT_EQ(Total(player, "stick"), 0);
}

TEST_F(ItemMoveTest, APlainPressOpensThePickerAtTheMostThatFitsAndItsConfirmMoves) {
    player->AddItemToInventory(New<Item>("stick", 15));
    cell->Draw(player->Data()->GetInventory()[0]);
    // With no key held nothing moves yet: the press only opens the picker, and the items go when
    // it is confirmed.
    Handler().OnInventory1ItemPress1(cell);
    Step();

    const Ref<UIItemCountWindow> picker = MireUI::GetWindow<UIItemCountWindow>();
    ASSERT_TRUE(picker->GetSceneObject()->IsActiveInHierarchy());
    // The chest is empty and can take the whole stack, so the picker starts at all 15.
    EXPECT_EQ(picker->ChosenCount(), 15);
    Screenshot("item-count-picker");
    picker->OnConfirm();
    Step();
    EXPECT_EQ(Total(chest, "stick"), 15);
    EXPECT_EQ(Total(player, "stick"), 0);
    EXPECT_FALSE(picker->GetSceneObject()->IsActiveInHierarchy());
}

// The start is 20 + 7 = 27 sticks and one pickaxe, and the sums over both sides must stay at these
// numbers after every round.
TEST_F(ItemMoveTest, MovesBackAndForthKeepEveryTotal) {
    player->AddItemToInventory(New<Item>("stick", 20));
    player->AddItemToInventory(New<Item>("stick", 7));
    player->AddItemToInventory(PickaxeWornTo(0.5f));
    InventoryUIItemMoveOpHandler handler = Handler();
    for (int round = 0; round < 12; ++round) {
        // Two rounds go to the chest and the third comes back, so the twelve rounds hold eight
        // moves one way and four the other.
        const bool towardsChest = round % 3 != 2;
        const Ref<Inventory> from = towardsChest ? player : chest;
        // An empty side has nothing to press, and the remainder in the next line would divide by
        // zero.
        if (from->Data()->GetInventory().IsEmpty()) continue;
        // The round number picks the entry, wrapped to the list: round 7 with three entries takes
        // entry 1. This way different stacks get their turn.
        cell->Draw(from->Data()->GetInventory()[round % from->Data()->GetInventory().Count()]);
        if (towardsChest) {
            handler.OnInventory1ItemPress2(cell);
        } else {
            handler.OnInventory2ItemPress2(cell);
        }
        ASSERT_EQ(Total(player, "stick") + Total(chest, "stick"), 27) << "round " << round;
        ASSERT_EQ(Total(player, "pickaxe") + Total(chest, "pickaxe"), 1) << "round " << round;
    }
}

// ---- The chest window ----

class ChestWindowTest : public ItemMoveTest {
protected:
    // The base SetUp has already made two inventories, and both are replaced here. chest now is
    // the inventory of the chest's own record, so the checks see the same items that the window
    // moves.
    void SetUp() override {
        ItemMoveTest::SetUp();
        player = Inventory::Create(15);
        chestRecord = New<WgoData>("chest", Vector3());
        chest = chestRecord->GetInventory();
        // The tests count from an empty chest, whatever the new record may have brought along.
        chest->Clear();
        window = MireUI::GetWindow<UIChestWindow>();
    }

    // The Step after opening lets the window settle before a test looks for cells or clicks on
    // them.
    void OpenChest() {
        window->Open(New<UIBaseChestWindowData>(player, nullptr, chestRecord));
        Step();
    }

    // The first cell of the side's grid that shows the item, or none.
    Ref<UIItemCell> CellShowing(std::string_view side, std::string_view itemId) {
        const Ref<MultiInventoryWidget> column = side == "Left" ? window->LeftWidget() : window->RightWidget();
        // The first grid of a side is the inventory itself and the grids of its bags come after
        // it, so items inside a bag are not found here.
        const Ref<InventoryWidget> grid = column->DrawnInventories()[0];
        for (const Ref<UIItemCell>& cell : grid->Cells()) {
            if (cell->DisplayingItem() && cell->DisplayingItem()->id == itemId) return cell;
        }
        return {};
    }

    // A right click of the mouse in the middle of the cell, with the wheel turned over its list first while the cell
    // lies outside the part the list shows.
    void RightClick(const Ref<UIItemCell>& cell) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(cell);
        const Ref<RectTransform> viewport = cell->GetComponentInParent<ScrollRect>()->Viewport();
        // Stops as soon as the pointer would hit the cell, and gives up after 20 notches so that
        // an unreachable cell cannot hang the test.
        for (int notch = 0; notch < 20 && !PointerReaches(cell); ++notch) {
            MoveMouse(viewport->WorldRect().Center());
            // The wheel direction depends on which side of the list's middle the cell lies,
            // compared by y, so each notch brings it closer.
            TurnWheel(CenterOnScreen(cell).y < viewport->WorldRect().Center().y ? -1 : 1);
        }
        // Looked up again after the scrolling, so that the failure message can name what covers
        // the cell.
        const Ref<SceneObject> hit = EventSystem::ObjectAt(CenterOnScreen(cell));
        ASSERT_TRUE(PointerReaches(cell))
            << "the pointer over " << cell->GetSceneObject()->Path() << " hits " << (hit ? hit->Path() : "nothing");
        ClickAt(CenterOnScreen(cell), KeyCode::Mouse1);
        Step();
    }

    // Asks what the pointer would really hit at the middle of the cell. A cell that is covered by
    // something else or scrolled out of view gives false, even though it is active.
    static bool PointerReaches(const Ref<UIItemCell>& cell) {
        const Ref<SceneObject> hit = EventSystem::ObjectAt(CenterOnScreen(cell));
        return hit && hit->GetTransform()->IsChildOf(cell->GetTransform());
    }

    // Every drawn cell of the side that shows an item, bag grids included.
    List<Ref<UIItemCell>> ShownCells(std::string_view side) const {
        const Ref<MultiInventoryWidget> column = side == "Left" ? window->LeftWidget() : window->RightWidget();
        List<Ref<UIItemCell>> shown;
        for (const Ref<InventoryWidget>& grid : column->DrawnInventories()) {
            for (const Ref<UIItemCell>& cell : grid->Cells()) {
                if (cell->ShowsSomething() && cell->GetSceneObject()->IsActiveSelf()) shown.Add(cell);
            }
        }
        return shown;
    }

    // What both sides hold together, bags and their insides included: pieces by id and the wear of every tool.
    struct Holdings {
        // pieces adds up by item id over all stacks, so splitting or merging a stack changes
        // nothing. wear is a multiset because two tools may be equally worn and both must count.
        std::map<std::string, int> pieces;
        std::multiset<float> wear;
        // Compares both fields, the wear as exact floats: a move has to carry the value over
        // unchanged.
        bool operator==(const Holdings&) const = default;
    };

    // Calls itself on the contents of each entry. A satchel with four sticks adds one satchel and
    // four sticks, so carrying the bag across leaves the tally as it was.
    static void Tally(const List<Ref<Item>>& entries, Holdings& holdings) {
        for (const Ref<Item>& entry : entries) {
            if (!entry || entry->IsEmpty()) continue;
            holdings.pieces[entry->id] += entry->Count();
            if (const auto wear = entry->GetProperty<DurabilitySerializedItemProperty>()) {
                holdings.wear.insert(wear->Durability());
            }
            Tally(entry->GetInventory(), holdings);
        }
    }

    // Both sides go into one tally, so a move between them must leave the result equal.
    Holdings Held() const {
        Holdings holdings;
        Tally(player->Data()->GetInventory(), holdings);
        Tally(chest->Data()->GetInventory(), holdings);
        return holdings;
    }

    // Presses the cell directly while the key is down. The Step before the press lets the key
    // register, and the one after it lets the release and the move take effect before the next
    // action.
    void ClickWith(KeyCode modifier, const Ref<UIItemCell>& cell) {
        HoldKey(modifier);
        Step();
        cell->OnPress();
        ReleaseKey(modifier);
        Step();
    }

    Ref<WgoData> chestRecord;
    Ref<UIChestWindow> window;
};

TEST_F(ChestWindowTest, ABagPutIntoTheChestTakesItsGridAcrossWithItsContents) {
    const Ref<Item> satchel = New<Item>("satchel");
    player->AddItemToInventory(satchel);
    // The sticks go into the entry that the pockets hold, before the window opens, so the bag
    // already has contents when its grid is drawn.
    player->Data()->GetInventory()[0]->GetInventory().Add(New<Item>("stick", 3));
    OpenChest();
    // The pockets and the satchel make two grids on the left; the chest has only its own.
    ASSERT_EQ(window->LeftWidget()->DrawnInventories().Count(), 2);
    ASSERT_EQ(window->RightWidget()->DrawnInventories().Count(), 1);

    RightClick(CellShowing("Left", "satchel"));
    EXPECT_EQ(window->LeftWidget()->DrawnInventories().Count(), 1) << "the satchel's grid left the pockets' side";
    const List<Ref<InventoryWidget>>& right = window->RightWidget()->DrawnInventories();
    ASSERT_EQ(right.Count(), 2) << "and joined the chest's";
    // A bag's grid starts out inactive, until a press on it makes it the chosen one.
    EXPECT_EQ(right[1]->Data()->currentWidgetState, ItemRelatedWidgetState::Inactive);
    EXPECT_EQ(right[1]->ShownInventory()->Data()->GetTotalCountInInventory("stick"), 3) << "contents intact";

    // Raises the press that a cell sends to its grid, without touching any item.
    right[1]->Cells()[0]->OnWidgetPress();
    Step();
    EXPECT_EQ(window->RightWidget()->DrawnInventories()[1]->Data()->currentWidgetState, ItemRelatedWidgetState::Default)
        << "a press selects the bag's grid";
    // Items on the left are now judged by the chosen grid on the right, which is the satchel and
    // no longer the chest.
    player->AddItemToInventory(PickaxeWornTo(0.5f));
    Step();
    EXPECT_EQ(CellShowing("Left", "pickaxe")->WidgetState(), ItemRelatedWidgetState::Disabled)
        << "the satchel takes no tools, so the pickaxe is greyed";
}

TEST_F(ChestWindowTest, BothGridsFollowEveryMoveBothWays) {
    player->AddItemToInventory(New<Item>("stick", 12));
    player->AddItemToInventory(PickaxeWornTo(0.4f));
    chest->AddItemToInventory(New<Item>("apple", 3));
    OpenChest();
    ASSERT_TRUE(CellShowing("Right", "apple"));

    RightClick(CellShowing("Left", "pickaxe"));
    EXPECT_EQ(Total(chest, "pickaxe"), 1);
    EXPECT_TRUE(CellShowing("Right", "pickaxe")) << "the chest's grid shows it at once";
    EXPECT_FALSE(CellShowing("Left", "pickaxe")) << "and the player's grid lost it";

    // A right click takes one piece, so of three apples one crosses and two stay.
    RightClick(CellShowing("Right", "apple"));
    EXPECT_EQ(Total(player, "apple"), 1);
    EXPECT_EQ(CellShowing("Right", "apple")->DisplayingItem()->Count(), 2);
    ASSERT_TRUE(CellShowing("Left", "apple"));
    EXPECT_EQ(CellShowing("Left", "apple")->DisplayingItem()->Count(), 1);
    Screenshot("chest-window");
    window->Close();
}

TEST_F(ChestWindowTest, MoveAllSimilarSendsOnlyKindsTheChestHolds) {
    player->AddItemToInventory(New<Item>("stick", 12));
    player->AddItemToInventory(New<Item>("apple", 4));
    chest->AddItemToInventory(New<Item>("stick", 1));
    OpenChest();

    // The chest holds a stick, so all 12 follow and make 13 with it, while the apples stay behind.
    EXPECT_TRUE(window->OnAllToChestPressed());
    Step();
    EXPECT_EQ(Total(chest, "stick"), 13);
    EXPECT_EQ(Total(player, "stick"), 0);
    EXPECT_EQ(Total(player, "apple"), 4) << "the chest held no apples";
    window->Close();
}

TEST_F(ChestWindowTest, NoSequenceOfMovesChangesATotalOrAToolsWear) {
    player->AddItemToInventory(New<Item>("stick", 17));
    player->AddItemToInventory(New<Item>("apple", 5));
    player->AddItemToInventory(PickaxeWornTo(0.25f));
    player->AddItemToInventory(PickaxeWornTo(0.75f));
    player->AddItemToInventory(New<Item>("satchel"));
    // Sticks lie in the pockets, the satchel and the chest, 17 + 4 + 2 = 23 in all, so moves into
    // and out of the bag are covered by the same sum.
    Inventory::GetInventoryFromBag(player->GetItemById("satchel"), player)->AddItemToInventory(New<Item>("stick", 4));
    chest->AddItemToInventory(New<Item>("stick", 2));
    chest->AddItemToInventory(New<Item>("stone", 6));
    OpenChest();
    // Taken once the window is open, and compared with the tally after every move below.
    const Holdings start = Held();
    const Ref<UIItemCountWindow> picker = MireUI::GetWindow<UIItemCountWindow>();

    // The fixed seed gives the same sequence of rolls on every run, so a failing step can be
    // repeated.
    uint32_t seed = 12345;
    const auto roll = [&seed](int below) {
        // Unsigned arithmetic wraps on overflow, which is well defined. The lowest eight bits are
        // dropped because in a generator of this kind they repeat after short periods. below must
        // be above zero, as it is the divisor.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
    };
    for (int step = 0; step < 80; ++step) {
        const List<Ref<UIItemCell>> cells = ShownCells(roll(2) == 0 ? "Left" : "Right");
        // A side may have run empty. Skipping it here also keeps the next roll from being asked
        // for a number below zero pieces.
        if (cells.IsEmpty()) continue;
        // This local cell hides the fixture's member of the same name, which plays no part in this
        // test.
        const Ref<UIItemCell> cell = cells[roll(cells.Count())];
        const int move = roll(6);
        if (move == 0) RightClick(cell);
        if (move == 1) ClickWith(KeyCode::LeftControl, cell);
        if (move == 2) ClickWith(KeyCode::LeftShift, cell);
        if (move == 3) {
            cell->OnPress();
            Step();
            // Not every plain press opens the picker, so it is confirmed only when it is there.
            // Left open, it would stand in the way of the next moves.
            if (picker->IsShown()) picker->OnConfirm();
        }
        if (move == 4) window->OnAllToChestPressed();
        if (move == 5) cell->OnWidgetPress();  // selects the cell's grid, so later moves go to or from a bag
        Step();
        // Checked after every move and not just at the end, so the message names the first step
        // and the kind of move that changed a total.
        ASSERT_EQ(Held(), start) << "step " << step << ", move " << move;
    }
    // The tallies would also match if no press did anything. The chest began without pickaxes and
    // apples, so finding one there proves that items crossed over.
    EXPECT_GT(Total(chest, "pickaxe") + Total(chest, "apple"), 0) << "the sequence moved things at all";
}

}  // namespace
}  // namespace hollowmere
