/*
 * Drives a stacked inventory grid over an inventory of 20 slots and checks its cells, redraws,
 * states, presses, prices and header. The fixture creates both, and a test fills the inventory,
 * passes a Record to Draw and reads the cells back. Draw has to come first, since it ties the grid
 * to the inventory; after that the grid is refreshed by Redraw or by the inventory's own changes.
 * The header tests reuse the same grid and look at its title, its ornament and the button that
 * moves all similar items.
 */
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/inventory/InventoryHeaderWidget.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

class InventoryGridTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GameBalance::LoadGameBalance();
        shown = Inventory::Create(20);
        grid = AddToRoot("{extends: inventory/stacked_grid}")->GetComponent<InventoryWidget>();
        grid->Init();
        // Added once the grid is set up, so redraws counts what the tests cause from here on.
        grid->onRedraw.Add(Unowned, [this] { ++redraws; });
    }

    void TearDown() override {
        // The forced gamepad state is static and would outlast the test. TearDown runs after a
        // failed assertion too, so the next test does not start with a pad active.
        MireInput::ClearGamepadActivityState();
        WindowTest::TearDown();
    }

    // Only the availability condition and the press action vary between tests. With the defaults
    // the grid gets no condition and its items no press action.
    Ref<InventoryWidgetData> Record(ItemCondition available = {}, ItemCellAction press = {}) {
        return New<InventoryWidgetData>(
            shown, New<InventoryHeaderWidgetData>(shown, "comm-header_2-type_icon-simple_chest"), ItemCellAction(),
            ItemCellAction(), std::move(press), ItemCellAction(), ItemCellAction(), std::move(available),
            ItemCondition(), ItemRelatedWidgetState::Default, nullptr);
    }

    // Gives the first match in cell order, or null when no cell shows the id. An empty cell has no
    // item, so that is checked before the id is read.
    Ref<UIItemCell> CellOf(std::string_view id) const {
        for (const Ref<UIItemCell>& cell : grid->Cells()) {
            if (cell->DisplayingItem() && cell->DisplayingItem()->id == id) return cell;
        }
        return nullptr;
    }

    int ShownItemCells() const {
        int count = 0;
        for (const Ref<UIItemCell>& cell : grid->Cells()) count += cell->ShowsSomething() ? 1 : 0;
        return count;
    }

    Ref<Inventory> shown;
    Ref<InventoryWidget> grid;
    // Tests compare this with a value taken earlier and not with a fixed number, so the redraws
    // made by Draw do not matter.
    int redraws = 0;
};

TEST_F(InventoryGridTest, TheCellsFollowTheSlotCountAndGoBackToThePool) {
    // Three different kinds cannot share a stack, so they take up three cells.
    for (const char* id : {"stick", "stone", "apple"}) shown->AddItemToInventory(New<Item>(id, 2));
    grid->Draw(Record());
    ASSERT_EQ(grid->Cells().Count(), 20);
    EXPECT_EQ(ShownItemCells(), 3);

    shown->Data()->SetInventorySize(24);
    grid->Redraw();
    EXPECT_EQ(grid->Cells().Count(), 24);
    // Held before the grid shrinks from 24 to 10, so the cell can still be looked at once it has
    // left the list. A parent other than that of cell 0 shows that it was moved out of the grid.
    const Ref<UIItemCell> last = grid->Cells().Last();
    shown->Data()->SetInventorySize(10);
    grid->Redraw();
    EXPECT_EQ(grid->Cells().Count(), 10);
    EXPECT_NE(last->GetTransform()->Parent(), grid->Cells()[0]->GetTransform()->Parent()) << "released to the pool";
    EXPECT_FALSE(last->ShowsSomething());

    // The inventory now has three entries for two slots, and the grid must keep to the slot count.
    shown->Data()->SetInventorySize(2);
    grid->Redraw();
    EXPECT_EQ(grid->Cells().Count(), 2);
    EXPECT_EQ(ShownItemCells(), 2) << "more entries than slots: the first ones show";
}

TEST_F(InventoryGridTest, TheGridRedrawsWhenItsInventoryOrABagInItChanges) {
    shown->AddItemToInventory(New<Item>("satchel"));
    grid->Draw(Record());
    const int before = redraws;
    // Adding one item has to cause exactly one redraw, without a call to Redraw. The satchel and
    // the sticks then fill two cells.
    shown->AddItemToInventory(New<Item>("stick", 3));
    EXPECT_EQ(redraws, before + 1);
    EXPECT_EQ(ShownItemCells(), 2);
    // The stick goes into the satchel and not into the shown inventory itself. The check asks only
    // for a further redraw, not for exactly one.
    Inventory::GetInventoryFromBag(shown->GetItemById("satchel"), shown)->AddItemToInventory(New<Item>("stick"));
    EXPECT_GT(redraws, before + 1) << "a bag's change is its holder's change too";

    grid->Hide();
    const int hidden = redraws;
    shown->AddItemToInventory(New<Item>("stone"));
    EXPECT_EQ(redraws, hidden) << "a hidden grid no longer follows";
}

TEST_F(InventoryGridTest, EachCellsStateComesFromAvailabilitySelectionAndTheGrid) {
    shown->AddItemToInventory(New<Item>("stick", 2));
    shown->AddItemToInventory(New<Item>("stone", 2));
    // The first three flags set up the record: withCondition adds both the availability and the
    // selection condition, refuseEmpty makes the former turn down empty slots, and emptyDisabled
    // goes to the record. The rest is what the cells must show.
    struct Case {
        const char* name;
        bool withCondition, refuseEmpty, emptyDisabled;
        ItemRelatedWidgetState stick, stone, empty;
        bool emptyInteractable;
    };
    using S = ItemRelatedWidgetState;
    // Rows two and three both refuse the empty slot, and only the record's flag turns it from
    // Default to Disabled. In row four the flag is set as well, but the slot is accepted, so it
    // stays Default and can be pressed.
    const Case cases[] = {
        {"no condition", false, false, false, S::Default, S::Default, S::Default, false},
        {"refused stone, empty refused", true, true, false, S::Selected, S::Disabled, S::Default, false},
        {"empty slots disabled when refused", true, true, true, S::Selected, S::Disabled, S::Disabled, false},
        {"empty accepted", true, false, true, S::Selected, S::Disabled, S::Default, true},
    };
    for (const Case& c : cases) {
        const bool refuseEmpty = c.refuseEmpty;
        ItemCondition available;
        if (c.withCondition) {
            // An empty slot reaches the condition as a null item, so the item is tested before its
            // id is read.
            available = {Unowned, [refuseEmpty](Ref<Item> item) { return item ? item->id != "stone" : !refuseEmpty; }};
        }
        const Ref<InventoryWidgetData> record = Record(available);
        record->DrawEmptyCellsAsDisabledWhenUnavailable = c.emptyDisabled;
        // Selection accepts every item, the stone included, so a Disabled stone proves that
        // refusal is the stronger of the two.
        if (c.withCondition) record->customItemSelectedCondition = {Unowned, [](Ref<Item>) { return true; }};
        grid->Draw(record);
        EXPECT_EQ(CellOf("stick")->WidgetState(), c.stick) << c.name;
        EXPECT_EQ(CellOf("stone")->WidgetState(), c.stone) << c.name << ": refused beats selected";
        // The stick and the stone take cells 0 and 1, which makes cell 2 the first empty one.
        EXPECT_EQ(grid->Cells()[2]->WidgetState(), c.empty) << c.name;
        EXPECT_EQ(grid->Cells()[2]->IsInteractable(), c.emptyInteractable) << c.name;
        EXPECT_TRUE(CellOf("stick")->IsInteractable()) << c.name;
    }
}

TEST_F(InventoryGridTest, ARedrawnGridLeavesOneActionPerCellAndADisabledGridTakesNoPress) {
    shown->AddItemToInventory(New<Item>("stick", 2));
    int presses = 0;
    int gridPresses = 0;
    const Ref<InventoryWidgetData> record = Record({}, {Unowned, [&presses](Ref<UIItemCell>) { ++presses; }});
    record->onWidgetPressed = {Unowned, [&gridPresses](Ref<InventoryWidget>) { ++gridPresses; }};
    grid->Draw(record);
    // If a redraw added the action again without removing the earlier one, the single press below
    // would count three times: once for Draw and once for each Redraw.
    grid->Redraw();
    grid->Redraw();
    grid->Cells()[0]->OnPress();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(gridPresses, 1);
    // The only item sits in cell 0. A press on an empty cell skips the item action but still
    // reports to the grid, so the counts become 1 and 2.
    grid->Cells()[5]->OnPress();
    EXPECT_EQ(presses, 1) << "an empty slot only selects its grid";
    EXPECT_EQ(gridPresses, 2);

    // Once the grid is disabled, a press on the stick reaches neither the item action nor the
    // grid, so both counts stay as they were.
    grid->SetItemRelatedWidgetState(ItemRelatedWidgetState::Disabled);
    grid->UpdateItemRelatedWidgetStateForEveryThing();
    grid->Cells()[0]->OnPress();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(gridPresses, 2);
}

TEST_F(InventoryGridTest, PricesShowOnItemsOnly) {
    shown->AddItemToInventory(New<Item>("stick", 2));
    grid->Draw(Record());
    // Two sticks at a modifier of 3 come to 2 * 100 * 3 = 600 by this function. The checks ask
    // only for a visible label with some text, not for that figure.
    grid->UpdatePrices({Unowned, [](Ref<Item> item, int modifier) { return item->Count() * 100 * modifier; }}, 3);
    // Stops the test when the label is missing, because the next two lines read through it.
    ASSERT_TRUE(grid->Cells()[0]->PriceLabel());
    EXPECT_TRUE(grid->Cells()[0]->PriceLabel()->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(grid->Cells()[0]->PriceLabel()->Text().empty());
    EXPECT_FALSE(grid->Cells()[1]->PriceLabel()) << "an empty slot never takes a price from the bank";
}

// ---- Header ----

class InventoryHeaderTest : public InventoryGridTest {
protected:
    Ref<InventoryHeaderWidget> Header() const { return grid->GetInventoryHeaderWidget(); }
    bool ButtonShown() const { return Header()->MoveAllSimilarItemsToBagBtn()->GetSceneObject()->IsActiveSelf(); }

    // The lambda captures target by value and so holds its own reference, which lets a caller pass
    // an inventory that nothing else keeps. The first callback counts the clicks, the second tells
    // the header where the items would go.
    void OfferMoveAllTo(const Ref<Inventory>& target) {
        grid->ChangeMoveAllBtnState(true, {Unowned, [this] { ++moves; }}, {Unowned, [target] { return target; }});
    }

    int moves = 0;
};

TEST_F(InventoryHeaderTest, TheMoveAllButtonWorksOnlyWhenTheTargetHoldsAStackOfTheKindWithRoom) {
    shown->AddItemToInventory(New<Item>("stick", 3));
    // The only stick here lies inside the satchel; the top level of this inventory holds no stack
    // of sticks.
    const Ref<Inventory> withBag = Inventory::Create(4);
    withBag->AddItemToInventory(New<Item>("satchel"));
    Inventory::GetInventoryFromBag(withBag->GetItemById("satchel"), withBag)->AddItemToInventory(New<Item>("stick"));
    grid->Draw(Record());
    OfferMoveAllTo(withBag);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(Header()->IsMoveAllSimilarBtnInteractable()) << "sticks inside a bag do not count";

    const Ref<Inventory> target = Inventory::Create(4);
    OfferMoveAllTo(target);
    EXPECT_FALSE(Header()->IsMoveAllSimilarBtnInteractable()) << "the target holds no sticks";
    int changes = 0;
    // Listening starts after the empty target was offered, so only later flips count: one when the
    // stick arrives and one when the button is switched off.
    Header()->OnMoveAllSimilarBtnInteractableChanged.Add(Unowned, [&changes] { ++changes; });
    // Nothing is redrawn by hand here, so the header has to follow changes of the target inventory
    // itself.
    target->AddItemToInventory(New<Item>("stick"));
    EXPECT_TRUE(Header()->IsMoveAllSimilarBtnInteractable());
    EXPECT_EQ(changes, 1);
    Header()->MoveAllSimilarItemsToBagBtn()->ForceOnClick();
    EXPECT_EQ(moves, 1);

    // Switching the button off must hide it and also clear its interactable state, with a report
    // to the listeners.
    grid->ChangeMoveAllBtnState(false, {}, {});
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(Header()->IsMoveAllSimilarBtnInteractable());
    EXPECT_EQ(changes, 2);
}

TEST_F(InventoryHeaderTest, TheMoveAllButtonHidesWhileAPadDrivesTheGame) {
    grid->Draw(Record());
    OfferMoveAllTo(Inventory::Create(4));
    ASSERT_TRUE(ButtonShown());
    // The state is forced first and announced second, so that whoever reacts to OnInputChanged
    // already reads the new value.
    MireInput::ForceGamepadActivityState(true);
    MireInput::OnInputChanged();
    EXPECT_FALSE(ButtonShown());
    MireInput::ForceGamepadActivityState(false);
    MireInput::OnInputChanged();
    EXPECT_TRUE(ButtonShown()) << "back with the mouse, it shows again";
}

TEST_F(InventoryHeaderTest, TheTitleIsTheCustomTextOrTheInventorysNameAndABareHeaderShowsOnlyItsOrnament) {
    shown->AddItemToInventory(New<Item>("stick"));
    grid->Draw(Record());
    // Title and Decor are looked up by child name, so renaming them in the header's layout means
    // changing these lines too.
    const Ref<Transform> title = Header()->GetTransform()->Find("Title");
    EXPECT_TRUE(title->GetSceneObject()->IsActiveSelf());
    const Ref<Transform> decor = Header()->GetTransform()->Find("Decor");
    EXPECT_FALSE(decor->GetSceneObject()->IsActiveSelf()) << "the icon shows instead";

    const Ref<InventoryWidgetData> bare = Record();
    // Header data made without arguments carries neither an inventory nor an icon, so there is no
    // name to show and the ornament takes the icon's place.
    bare->headerData = New<InventoryHeaderWidgetData>();
    grid->Draw(bare);
    EXPECT_FALSE(title->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(decor->GetSceneObject()->IsActiveSelf());
}

}  // namespace
}  // namespace hollowmere
