/*
 * Checks what a sermon earns in money and faith, and how the faith is dealt out among the
 * parishioners. Each case builds a result from the one definition below and compares its totals,
 * so the expected numbers follow directly from those rewards.
 */
#include "game/town/SermonResultData.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

// The faith rewards have fractions so that rounding shows in the totals, while the money rewards
// are whole.
constexpr std::string_view ROWS = R"(
sermonDefs:
  - id: plain_sermon
    baseFaithReward: 2.5
    baseMoneyReward: 3
    successRewardSmileFaith: 0.5
    successRewardSmileMoney: 1
    successRewardCemeteryFaith: 0.25
    successRewardCemeteryMoney: 2
    successRewardChurchFaith: 0.1
    successRewardChurchMoney: 4
)";

class SermonResultTest : public BalanceTest {
protected:
    void SetUp() override { UseBalance(ROWS); }

    // Both qualities default to zero, which leaves only the rewards counted per parishioner.
    static Ref<SermonResultData> Sermon(int parishioners, bool success, int church = 0, int graveyard = 0) {
        return New<SermonResultData>("plain_sermon", "reward_box", parishioners, success, church, graveyard);
    }

    static List<int> Drops(const Ref<SermonResultData>& result) {
        List<int> drops;
        for (const Ref<ParishionerData>& parishioner : result->parishionerDatas) drops.Add(parishioner->faithToDrop);
        return drops;
    }
};

TEST_F(SermonResultTest, ASuccessfulSermonEarnsItsBonusesAndAFailedOneOnlyItsBase) {
    // In the last case the qualities alone give money 4 x 2 + 5 x 4 = 28 and faith 4 x 0.25 + 5 x
    // 0.1 = 1.5, rounded to 2.
    const struct {
        int parishioners;
        bool success;
        int church, graveyard;
        int money, faithBase, faithBonus;
    } cases[] = {
        // 3 x (3 + 1) + 4 x 2 + 4 x 5; faith 2.5 x 3 = 7.5 rounds away from zero to 8, bonus 1.5 + 1 + 0.5 = 3.
        {3, true, 5, 4, 12 + 8 + 20, 8, 3},
        {3, false, 5, 4, 9, 8, 0},
        // Nobody came: no parishioners, but the qualities still count for a success.
        {0, true, 5, 4, 28, 0, 2},
    };
    for (const auto& each : cases) {
        const Ref<SermonResultData> result = Sermon(each.parishioners, each.success, each.church, each.graveyard);
        EXPECT_EQ(result->Money(), each.money) << each.parishioners << " " << each.success;
        EXPECT_EQ(result->FaithOnlyParishioners(), each.faithBase);
        EXPECT_EQ(result->FaithOnlyBonus(), each.faithBonus);
        EXPECT_EQ(result->parishionerDatas.Count(), each.parishioners);
    }
}

TEST_F(SermonResultTest, TheFaithIsSharedWithTheRemainderGoingToTheFirst) {
    // 5 x 2.5 = 12.5 rounds to 13 without a bonus.
    EXPECT_EQ(Drops(Sermon(5, false)), (List<int>{3, 3, 3, 2, 2}));
    // 2 x 2.5 = 5 gives two each with one left over, just as 13 among five gives two each with
    // three left over.
    EXPECT_EQ(Drops(Sermon(2, false)), (List<int>{3, 2}));
    // The whole text is compared, down to the capital in False and the comma at its end.
    EXPECT_EQ(
        Sermon(2, false)->ToString(),
        "SermonResultData sermonConfigId:[reward_box], parishionersCount:[2], success:[False], churchQuality:[0], "
        "zezovivezQuality:[0], Money:[6], FaithOnlyParishioners:[5], FaithOnlyBonus:[0], "
        "MoneyOnlyParishioners:[6], MoneyOnlyBonus:[0],");
}

}  // namespace
}  // namespace hollowmere
