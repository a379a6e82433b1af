/*
 * Checks how CorpseSkullQuality::TryRead sums the red and white skulls of the items inside a body.
 * Each test builds a holder with organs in it, passes it in and looks at the two totals written
 * back. The totals are clamped after summing, and a holder that is not a body gives false with
 * both totals at 0.
 */
#include "game/items/CorpseSkullQuality.h"
#include "game/items/Item.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

constexpr std::string_view ROWS = R"(
itemDefs:
  - {id: body, itemGroupIds: [body], inventorySize: 4}
  - {id: sack, itemGroupIds: [bag], inventorySize: 4}
  - {id: heart, redSkulls: 2, whiteSkulls: 1, stackCount: 99}
  - {id: brain, redSkulls: -1, whiteSkulls: 3, stackCount: 99}
  - {id: giant_heart, redSkulls: 2000000000, stackCount: 99}
)";

class CorpseSkullQualityTest : public BalanceTest {
protected:
    void SetUp() override { UseBalance(ROWS); }

    // Puts each organ in as one stack, so TryRead has to multiply an item's skulls by its count.
    static Ref<Item> Holding(std::string_view holderId, std::initializer_list<std::pair<const char*, int>> organs) {
        const Ref<Item> holder = New<Item>(std::string(holderId), 1);
        for (const auto& [id, count] : organs) holder->GetInventory().Add(New<Item>(id, count));
        return holder;
    }
};

TEST_F(CorpseSkullQualityTest, ABodyAddsUpTheSkullsOfWhatItHolds) {
    int red = -1;
    int white = -1;
    ASSERT_TRUE(CorpseSkullQuality::TryRead(Holding("body", {{"heart", 2}, {"brain", 1}}), red, white));
    EXPECT_EQ(red, 3) << "2 x 2 and 1 x -1";
    EXPECT_EQ(white, 5) << "2 x 1 and 1 x 3";

    ASSERT_TRUE(CorpseSkullQuality::TryRead(Holding("body", {{"brain", 4}}), red, white));
    EXPECT_EQ(red, 0) << "a negative total stops at 0";
    EXPECT_EQ(white, 12);

    // The true sum is 3 x 2000000000 = 6000000000, beyond what a 32-bit int can hold, so the
    // adding needs a wider type before the clamp to 999.
    ASSERT_TRUE(CorpseSkullQuality::TryRead(Holding("body", {{"giant_heart", 3}}), red, white));
    EXPECT_EQ(red, 999) << "summed without wrapping, then held at the top";
}

TEST_F(CorpseSkullQualityTest, AnythingButABodyReadsAsNoSkulls) {
    const Ref<Item> notABody[] = {nullptr, Item::Empty(), Holding("sack", {{"heart", 2}})};
    for (const Ref<Item>& item : notABody) {
        // Starting at -1 shows that the zeros below were written by the call and were not there
        // before.
        int red = -1;
        int white = -1;
        EXPECT_FALSE(CorpseSkullQuality::TryRead(item, red, white));
        EXPECT_EQ(red, 0);
        EXPECT_EQ(white, 0);
    }
}

}  // namespace
}  // namespace hollowmere
