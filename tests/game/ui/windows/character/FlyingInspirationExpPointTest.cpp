/*
 * Checks that FlyingInspirationExpPoint::EnsureSpriteUntinted writes tint=0 into sprite tags that
 * carry no tint and returns other text as it was.
 */
#include <gtest/gtest.h>

#include "game/ui/windows/character/FlyingInspirationExpPoint.h"

namespace hollowmere {
namespace {

TEST(FlyingInspirationExpPoint, AFlyingIconKeepsItsOwnColours) {
    // Two tags in a row get a tint=0 each, while an explicit tint=1 is kept.
    const List<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"<sprite name=\"talent_orange\">", "<sprite name=\"talent_orange\" tint=0>"},
        {"<sprite name=\"a\"><sprite name=\"b\">", "<sprite name=\"a\" tint=0><sprite name=\"b\" tint=0>"},
        {"<sprite name=\"a\" tint=1>", "<sprite name=\"a\" tint=1>"},
        {"+3", "+3"},
    };
    for (const auto& [icon, expected] : cases) {
        EXPECT_EQ(FlyingInspirationExpPoint::EnsureSpriteUntinted(icon), expected) << icon;
    }
}

}  // namespace
}  // namespace hollowmere
