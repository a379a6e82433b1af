#include "game/crafting/CraftParamsData.h"
#include "game/items/Item.h"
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

}  // namespace
}  // namespace hollowmere
