/*
 * Checks the tooltip's plain text functions, and that hiding or asking for a target does no harm
 * before a bubble exists. No fixture is used, so nothing here loads a scene.
 */
#include <gtest/gtest.h>

#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {
namespace {

TEST(TooltipTextTest, TheTextBeforeTheFirstBlankLineIsTheHeader) {
    struct Case {
        std::string text;
        bool split;
        std::string header, body;
    };
    // A blank line may be written with either kind of line end, and the first one splits. Both
    // parts are trimmed, but when the header would be blank, nothing is split and the text stays
    // untouched.
    const std::vector<Case> cases = {
        {"Energy\n\nWhat work costs.", true, "Energy", "What work costs."},
        {" Energy \r\n\r\n What work costs. ", true, "Energy", "What work costs."},
        {"A\r\n\r\nB\n\nC", true, "A", "B\n\nC"},
        {"A\n\nB\r\n\r\nC", true, "A", "B\r\n\r\nC"},
        {"\n\nNo title", false, "", "\n\nNo title"},
        {"   \n\nNo title", false, "", "   \n\nNo title"},
        {"One line only", false, "", "One line only"},
        {"", false, "", ""},
    };
    for (const Case& each : cases) {
        // Starts with a leftover to prove that a failed split clears the header.
        std::string header = "stale", body;
        EXPECT_EQ(UITooltip::TrySplitHeaderAndBody(each.text, header, body), each.split) << each.text;
        EXPECT_EQ(header, each.header) << each.text;
        EXPECT_EQ(body, each.body) << each.text;
    }
}

TEST(TooltipTextTest, APrefixLeadsTheHeaderOnlyWhenGiven) {
    EXPECT_EQ(UITooltip::TryConstructHeaderWithPrefix("Axe", ""), "Axe");
    EXPECT_EQ(UITooltip::TryConstructHeaderWithPrefix("Axe", "Tool"), "Tool: Axe");
}

TEST(TooltipTextTest, WithoutTheBubbleNothingShowsAndHidingIsHarmless) {
    UITooltip::Hide();
    UITooltip::HideImmediately();
    EXPECT_FALSE(UITooltip::IsTooltipShowingAtTarget(nullptr));
}

}  // namespace
}  // namespace hollowmere
