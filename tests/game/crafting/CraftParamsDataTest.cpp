#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

using CraftParamsDataTest = BalanceTest;

// A run made from items takes the average of their qualities, and one tick ahead for every quality step above one.
TEST_F(CraftParamsDataTest, ARunFromItemsTakesTheirAverageQualityAndATickPerStepAboveOne) {
    UseBalance(R"(
itemDefs:
  - {id: empty}
  - {id: rough_stone, quality: 1}
  - {id: fair_stone, quality: 2}
  - {id: fine_stone, quality: 3}
)");
    const struct {
        List<std::string> ids;
        float quality;
        int bonusTicks;
    } cases[] = {
        {{"rough_stone", "fair_stone", "fine_stone"}, 2, 3},
        {{"fine_stone", "fine_stone"}, 3, 4},
        {{"fair_stone", "stone_of_a_removed_mod"}, 1, 0},
        {{}, 0, 0},
    };
    for (const auto& each : cases) {
        const List<Ref<Item>> items = each.ids.Map([](const std::string& id) { return New<Item>(id, 1); });
        const Ref<CraftParamsData> params = New<CraftParamsData>();
        params->RecalculateParams(items, nullptr);
        SCOPED_TRACE(each.ids.Count());
        EXPECT_EQ(params->totalItemsQuality, each.quality);
        EXPECT_EQ(params->itemsCraftStartTicksBonusValue, each.bonusTicks);
        EXPECT_EQ(params->total, each.quality) << "a run's total starts from its items";
    }
}

// A recipe's needs move its run ahead only by their star ingredients: the shipped bread, a star recipe whose flour has
// no stars, starts at its first tick, and a starred ingredient counts a tick for every star above one.
TEST_F(CraftParamsDataTest, ARunFromARecipesNeedsMovesAheadOnlyForItsStarIngredients) {
    const Ref<CraftDef> bread = GameBalance::GetCraftDef("bread");
    ASSERT_TRUE(bread);
    ASSERT_TRUE(bread->isStarCraft) << "the bread's stars come from how its baking goes";
    const Ref<CraftParamsData> shipped = New<CraftParamsData>();
    shipped->RecalculateParams(bread->needItems, nullptr);
    EXPECT_EQ(shipped->itemsCraftStartTicksBonusValue, 0) << "flour has no stars to move the bread ahead";
    EXPECT_EQ(shipped->totalItemsQuality, 0);

    UseBalance(R"(
itemDefs:
  - {id: flour}
  - {id: "honey:1"}
  - {id: "honey:3"}
)");
    const struct {
        List<std::string> ids;
        float quality;
        int bonusTicks;
    } cases[] = {
        {{"flour"}, 0, 0},
        {{"flour", "honey:3"}, 3, 2},
        {{"honey:1", "honey:3"}, 2, 2},
    };
    for (const auto& each : cases) {
        const List<Ref<NeedItemData>> needs =
            each.ids.Map([](const std::string& id) { return New<NeedItemData>(id, 1); });
        const Ref<CraftParamsData> params = New<CraftParamsData>();
        params->RecalculateParams(needs, nullptr);
        SCOPED_TRACE(Strings::Join(", ", each.ids));
        EXPECT_EQ(params->totalItemsQuality, each.quality);
        EXPECT_EQ(params->itemsCraftStartTicksBonusValue, each.bonusTicks);
    }
}

}  // namespace
}  // namespace hollowmere
