/*
 * Checks the records behind the craft window's entries without opening a window: the choice of
 * items for a need, the text of a requirement, the icon and amount of a cost, and the limits on
 * counts. The fixture loads a small balance of its own, so the expected values follow from ROWS.
 * StockOf and BoardGroup build the inventory and the need that a cell is made from.
 */
#include <gtest/gtest.h>

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDef.h"
#include "game/expressions/MireExpression.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/progression/PerkData.h"
#include "game/ui/windows/stations/CraftEntryValues.h"
#include "game/ui/windows/stations/UIBaseCraftWidget.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"
#include "game/ui/windows/stations/UICraftQueueElementWidget.h"
#include "game/ui/windows/stations/UICraftRequirementWidget.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

// Four boards of one group, and the borders between a light, a fair and a heavy cost.
constexpr std::string_view ROWS = R"(
itemDefs:
  - {id: board_oak, itemGroupIds: [board]}
  - {id: board_ash, itemGroupIds: [board]}
  - {id: board_elm, itemGroupIds: [board]}
  - {id: board_yew, itemGroupIds: [board], stackCount: 10}
  - {id: nail}
constDefs:
  - {id: energy_craft_border_1, type: Float, floatValue: 5}
  - {id: energy_craft_border_2, type: Float, floatValue: 15}
  - {id: insanity_craft_border_1, type: Float, floatValue: 2}
  - {id: insanity_craft_border_2, type: Float, floatValue: 4}
perkDefs:
  - {id: steady_hands, energyAdd: -1, insanityAdd: 0.5}
  - {id: lucky_charm}
)";

class CraftEntryRecordsTest : public BalanceTest {
protected:
    // The base has to be set up first; the rows are then put in as the balance that items, borders
    // and perks are looked up in.
    void SetUp() override {
        BalanceTest::SetUp();
        UseBalance(ROWS);
    }

    // An empty list still gives an inventory, only with nothing in it, which differs from the null
    // stock that one test below passes.
    static Ref<MultiInventory> StockOf(std::initializer_list<std::pair<const char*, int>> items) {
        const auto inventory = New<Inventory>("inventory", 10, true);
        for (const auto& [id, count] : items) inventory->AddItemToInventory(New<Item>(id, count));
        return New<MultiInventory>(inventory);
    }

    // The group type is what makes "board" the id of a group; without it the need would name a
    // single item of that id.
    static Ref<NeedItemData> BoardGroup(int pieces) {
        const auto need = New<NeedItemData>("board", pieces);
        need->groupType = ItemGroup::Common;
        return need;
    }

    static List<std::string> VariantIds(const UICraftItemCellData& cell) {
        return cell.itemVariants.Map([](const Ref<NeedItemData>& variant) { return variant->id; });
    }
};

TEST_F(CraftEntryRecordsTest, AGroupNeedListsTheItemsInStockFirstAndCyclesRoundBothWays) {
    int changes = 0;
    // Ash and yew are in stock and come first, then oak and elm, and each pair keeps the order of
    // the definitions. Having some is enough to come first: there is 1 ash board although 2 are
    // needed.
    const auto cell = New<UICraftItemCellData>(BoardGroup(2), StockOf({{"board_ash", 1}, {"board_yew", 3}}),
                                               Callback<>{Unowned, [&] { ++changes; }}, 0.f, false, Ref<WgoData>());
    EXPECT_EQ(VariantIds(*cell), (List<std::string>{"board_ash", "board_yew", "board_oak", "board_elm"}));
    EXPECT_EQ(cell->currentItem->id, "board_ash");
    EXPECT_EQ(cell->HaveCount(), 1);
    EXPECT_EQ(cell->currentItem->GetCount(), 2) << "each board asks the group's count";

    // The choice goes from index 0 back to 3, then on to 0 and to 1, which is the yew with 3 in
    // stock. Those three moves account for all three calls of the callback, so building the cell
    // makes none.
    cell->PrevItem();
    EXPECT_EQ(cell->currentItem->id, "board_elm") << "back from the first is the last";
    cell->NextItem();
    EXPECT_EQ(cell->currentItem->id, "board_ash") << "on from the last is the first";
    cell->NextItem();
    EXPECT_EQ(cell->HaveCount(), 3);
    EXPECT_EQ(changes, 3);
}

TEST_F(CraftEntryRecordsTest, ANeedOfOneItemOrOfAnUnknownGroupIsItsOwnOnlyChoice) {
    const auto single = New<UICraftItemCellData>(New<NeedItemData>("nail", 3), StockOf({}), Callback<>{}, 0.f,
                                                 std::string(), Ref<WgoData>());
    EXPECT_EQ(VariantIds(*single), List<std::string>{"nail"});
    EXPECT_EQ(single->HaveCount(), 0);

    // No item definition names this group. The need then stands as its own choice, so the cell is
    // never left without a current item, and the null stock does not prevent that.
    const auto unknown = New<NeedItemData>("planks_of_nowhere", 1);
    unknown->groupType = ItemGroup::Common;
    const auto cell =
        New<UICraftItemCellData>(unknown, Ref<MultiInventory>(), Callback<>{}, 0.f, false, Ref<WgoData>());
    EXPECT_EQ(VariantIds(*cell), List<std::string>{"planks_of_nowhere"});
    cell->NextItem();
    EXPECT_EQ(cell->currentItem, unknown) << "cycling one choice stays on it";
}

TEST_F(CraftEntryRecordsTest, ARequirementValueIsWrittenTheSameEverywhereAndZeroShowsNoNumber) {
    struct Case {
        float value;
        std::string text;
    };
    // 3 must appear without a decimal part, and 0.1f must not show the digits by which a float
    // misses 0.1.
    for (const Case& row : {Case{0, ""}, Case{2.5f, "2.5"}, Case{3, "3"}, Case{0.1f, "0.1"}}) {
        const auto record =
            New<UICraftRequirementWidgetData>("insanity_lock", "icon_sanity_lock", row.value, List<Ref<PerkData>>{},
                                              Ref<CraftDefBase>(), Ref<Item>(), false, true);
        EXPECT_EQ(record->RequirementValue, row.text) << row.value;
    }
}

TEST_F(CraftEntryRecordsTest, ACostTakesTheIconOfTheHighestBorderItReaches) {
    struct Case {
        std::string_view resource;
        float cost;
        std::string icon;
    };
    // A cost equal to a border already belongs to the higher icon: with borders at 5 and 15,
    // energy 5 and 14.9 take the second icon and 15 the third. The sign counts as well: insanity
    // -3 lies below the border at 2 and takes the first icon, where its size alone would give the
    // second.
    for (const Case& row :
         {Case{"energy", 1, "energy_1"}, Case{"energy", 5, "energy_2"}, Case{"energy", 14.9f, "energy_2"},
          Case{"energy", 15, "energy_3"}, Case{"insanity", -3, "insanity_1"}, Case{"insanity", 4, "insanity_3"}}) {
        EXPECT_EQ(CraftEntryValues::CostIconId(row.resource, row.cost), row.icon) << row.resource << " " << row.cost;
    }
}

// A perk that saves energy adds a negative amount, as the work itself counts it; the recipe entry once took it off.
TEST_F(CraftEntryRecordsTest, ALinkedPerkChangesTheCostByWhatItAdds) {
    const auto perTick = New<MireExpression>("3");
    const auto steadyHands = New<PerkData>();
    // The perk's amounts come from the row of this id in the balance, so the balance must be
    // loaded first.
    steadyHands->Construct("steady_hands");
    const auto luckyCharm = New<PerkData>();
    luckyCharm->Construct("lucky_charm");
    const List<Ref<PerkData>> perks{steadyHands, luckyCharm};

    // 3 - 1 = 2 for energy and 3 + 0.5 = 3.5 for insanity. The lucky charm is linked as well but
    // its row adds nothing, so it must leave both sums alone. With no perks the expression's own 3
    // remains.
    EXPECT_FLOAT_EQ(CraftEntryValues::CostPerTick("energy", perTick, perks, Ref<Item>()), 2);
    EXPECT_FLOAT_EQ(CraftEntryValues::CostPerTick("insanity", perTick, perks, Ref<Item>()), 3.5f);
    EXPECT_FLOAT_EQ(CraftEntryValues::CostPerTick("energy", perTick, {}, Ref<Item>()), 3);
}

TEST_F(CraftEntryRecordsTest, AQueuedCountStaysWithinNoneAndNineHundredNinetyNine) {
    const auto element = New<CraftElement>("nail_run", 998, List<Ref<NeedItemData>>{}, Ref<CraftParamsData>());
    const auto row = New<UICraftQueueElementWidgetData>();
    row->CraftQueueElement = element;

    // 998 + 5 would be 1003 and is held at 999, where one more changes nothing. Taking 1000 from
    // 999 would give -1 and is held at 0.
    row->AddCount(5);
    EXPECT_EQ(element->Count(), 999);
    row->OnPlus();
    EXPECT_EQ(element->Count(), 999);
    row->AddCount(-1000);
    EXPECT_EQ(element->Count(), 0) << "lowered to nothing; the row then removes it";

    // The count is set before the element is made infinite, and stands at 4, away from both
    // limits, so neither limit can hide a step that was taken.
    element->SetCount(4);
    element->SetIsInfinite(true);
    row->OnMinus();
    row->OnPlus();
    EXPECT_EQ(element->Count(), 4) << "an element that repeats for ever keeps its count";
}

TEST_F(CraftEntryRecordsTest, AnEntrysCountStepsWithinOneAndNineHundredNinetyNine) {
    const auto entry = New<UIBaseCraftWidgetData>();
    // The lowest count here is 1, not 0 as for an element already in the queue.
    entry->OnMinus();
    EXPECT_EQ(entry->CraftsCount, 1);
    // 1 + 994 = 995, and 10 more would be 1005, which is held at 999.
    entry->AddCraftsCount(994);
    entry->AddCraftsCount(10);
    EXPECT_EQ(entry->CraftsCount, 999);
    entry->OnPlus();
    EXPECT_EQ(entry->CraftsCount, 999);
}

}  // namespace
}  // namespace hollowmere
