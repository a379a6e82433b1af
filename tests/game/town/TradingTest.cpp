/*
 * Checks how FormatMoney splits an amount into gold, silver and bronze, where each coin is worth a
 * hundred of the next smaller one.
 */
#include <gtest/gtest.h>

#include "game/town/Trading.h"
#include "game/ui/framework/controls/UIExtensions.h"

namespace hollowmere {
namespace {

TEST(TradingTest, MoneyReadsAsGoldSilverAndBronzeWithDelimitersOnlyBetweenParts) {
    const std::string gold = UIExtensions::FontIcon("gld");
    const std::string silver = UIExtensions::FontIcon("slv");
    const std::string bronze = UIExtensions::FontIcon("brz");
    // Parts that are zero are left out, as the silver is in 10005, and printZero decides whether
    // an amount of 0 gives text. The smallest int has no positive counterpart of its type, so its
    // row checks that the sign is handled without overflow.
    const struct {
        int value;
        bool printZero;
        std::string text;
    } cases[] = {
        {12345, false, gold + "1 " + silver + "23 " + bronze + "45"},
        {10005, false, gold + "1 " + bronze + "5"},
        {10000, false, gold + "1"},
        {300, false, silver + "3"},
        {-7, false, "-" + bronze + "7"},
        {0, false, ""},
        {0, true, bronze + "0"},
        {std::numeric_limits<int>::min(), false, "-" + gold + "214748 " + silver + "36 " + bronze + "48"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Trading::FormatMoney(each.value, each.printZero, " "), each.text) << each.value;
    }
}

}  // namespace
}  // namespace hollowmere
