/*
 * Checks how a resource value becomes text: the configuration gives a picture for a type and size,
 * and Param puts that picture's font icon before a signed whole amount. The lookup goes through a
 * static reference, which the fixture points at a few entries of its own and clears after each
 * test. The last test follows a value into an item instead, and for that it loads the game
 * balance.
 */
#include <gtest/gtest.h>

#include "game/definitions/GameBalance.h"
#include "game/items/Item.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/GameResDisplayConfig.h"
#include "game/ui/tooltips/Param.h"

namespace hollowmere {
namespace {

// A small configuration of our own in place of the shipped one.
class GameResDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        auto config = New<GameResDisplayConfig>();
        config->datas.Add({"nut", {{"nut_pic", GameResIconType::Common}}});
        // The type is entered twice with different sizes, so a search that stops at the first
        // match by type would miss the second picture.
        config->datas.Add({"dup", {{"dup_small", GameResIconType::TechPointSmall}}});
        config->datas.Add({"dup", {{"dup_common", GameResIconType::Common}}});
        config->datas.Add({"faith_REP", {{"faith_pic", GameResIconType::Common}}});
        // Has no picture of the Common size. Formatting does not fall back to the big one but uses
        // the type's own name as the icon, as the table of cases shows.
        config->datas.Add({"half", {{"half_big", GameResIconType::MoneyBig}}});
        GameResDisplayConfig::SetReference(config);
    }

    // The reference is static, so clearing it keeps this configuration from reaching tests that
    // run later.
    void TearDown() override { GameResDisplayConfig::SetReference(nullptr); }
};

TEST_F(GameResDisplayTest, APictureIsLookedUpByTypeAndSizeAcrossRepeatedEntries) {
    EXPECT_EQ(GameResDisplayConfig::GetConfigForRes("nut", GameResIconType::Common)->iconName, "nut_pic");
    EXPECT_EQ(GameResDisplayConfig::GetConfigForRes("dup", GameResIconType::Common)->iconName, "dup_common")
        << "an entry without the size does not end the search";
    EXPECT_FALSE(GameResDisplayConfig::GetConfigForRes("nut", GameResIconType::MoneyBig));
    EXPECT_FALSE(GameResDisplayConfig::GetConfigForRes("Nut", GameResIconType::Common)) << "types match exactly";
    // A value-initialised size matches no picture of the entry, so the result is null.
    EXPECT_FALSE(GameResDisplayConfig::GetConfigForRes("nut", GameResIconType{}));
}

TEST_F(GameResDisplayTest, OneValueIsItsPictureThenASignedWholeAmount) {
    struct Case {
        GameResAtom atom;
        bool showOnlyType;
        // When set, a zero is written as "+0". When it is not, a zero gives an empty text unless
        // only the type is asked for.
        bool ignoreZeroValues;
        std::string expected;
    };
    // Amounts are cut towards zero, so -3.7 gives -3 and 2.9 gives +2. NaN gives an empty text,
    // and 1e12 is held at the largest int, 2147483647. An unlisted type ending in _REP gets a
    // common smile icon, while the unlisted wz_nowhere shows its amount with no picture.
    const std::vector<Case> cases = {
        {{"nut", 5}, false, false, UIExtensions::FontIcon("nut_pic") + "+5"},
        {{"nut", -3.7f}, false, false, UIExtensions::FontIcon("nut_pic") + "-3"},
        {{"nut", 2.9f}, false, false, UIExtensions::FontIcon("nut_pic") + "+2"},
        {{"nut", 0}, false, false, ""},
        {{"nut", 0}, true, false, UIExtensions::FontIcon("nut_pic")},
        {{"nut", 0}, false, true, UIExtensions::FontIcon("nut_pic") + "+0"},
        {{"faith_REP", 1}, false, false, UIExtensions::FontIcon("faith_pic") + "+1"},
        {{"trust_REP", 1}, false, false, UIExtensions::FontIcon("icon_smile02") + "+1"},
        {{"half", 4}, false, false, UIExtensions::FontIcon("half") + "+4"},
        {{"wz_nowhere", 5}, false, false, "+5"},
        {{"nut", std::numeric_limits<float>::quiet_NaN()}, false, false, ""},
        {{"nut", 1e12f}, false, false, UIExtensions::FontIcon("nut_pic") + "+2147483647"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Param::ToFormattedString(each.atom, each.showOnlyType, {}, each.ignoreZeroValues), each.expected)
            << each.atom.type << " " << each.atom.value;
    }
}

TEST_F(GameResDisplayTest, APatternGetsThePictureAndTheSignedAmount) {
    // The pattern receives finished texts, the font icon and the amount with its sign, and returns
    // the whole result.
    const Param::Pattern brackets = [](const std::string& icon, const std::string& amount) {
        return "[" + icon + "|" + amount + "]";
    };
    // The pattern is given the amount "-3" even though only the type is asked for, so the pattern
    // alone decides what is shown.
    EXPECT_EQ(Param::ToFormattedString(GameResAtom("nut", -3.7f), true, brackets),
              "[" + UIExtensions::FontIcon("nut_pic") + "|-3]");
}

TEST_F(GameResDisplayTest, ASetOfValuesJoinsTheShownOnesInOrder) {
    // The zero in the middle leaves neither an icon nor a gap, and no separator stands between the
    // others.
    const GameRes values(List<GameResAtom>{{"nut", 5}, {"dup", 0}, {"faith_REP", 2}});
    EXPECT_EQ(Param::ToFormattedString(values),
              UIExtensions::FontIcon("nut_pic") + "+5" + UIExtensions::FontIcon("faith_pic") + "+2");
}

TEST_F(GameResDisplayTest, ADroppedResourceTravelsAsItsOwnItem) {
    GameBalance::LoadGameBalance();
    // The item's id is the type with "game_res_" before it, and 3.8 is cut to 3 pieces.
    const Ref<Item> item = Param::ItemFromAtom(GameResAtom("nut", 3.8f));
    EXPECT_EQ(item->id, "game_res_nut");
    EXPECT_EQ(item->Count(), 3);
}

}  // namespace
}  // namespace hollowmere
