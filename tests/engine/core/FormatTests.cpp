/*
 * Checks that holes and number patterns become the expected text, and that enum values turn into
 * names and back. The REFLECT macros register the enums whose names the later tests read. Unlisted
 * has no such registration, so it prints as a number and cannot list its values.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"

namespace engine::format_tests {

enum class Sides { None = 0, Left = 1, Right = 2, Both = 3, Top = 1 << 20 };
FLAG_OPERATORS(Sides);

namespace {

struct Door {
    enum class Kind : uint8_t { Oak, Iron = 3, Secret = 250 };
};
enum class Depth { Below = -1, Far = 900 };
enum class Unlisted { Only = 4 };

REFLECT_ENUM(Door::Kind);
REFLECT_ENUM_RANGE(Depth, -1, 900);
REFLECT_FLAGS(Sides);

TEST(Format, FillsHoles) {
    EXPECT_EQ(Format("{1} {0} {{{0}}}", "a", true), "True a {a}");
    // A positive width pads on the left, a negative one on the right. Width counts characters, not
    // bytes: é takes two bytes in UTF-8 yet still gets two spaces.
    EXPECT_EQ(Format("[{,3}|{,-3}]", 7, "é"), "[  7|é  ]");
    EXPECT_EQ(Format("{} {:F1}", Vector2(1, 2), Vector2(1, 2)), "(1.00, 2.00) (1.0, 2.0)");
    EXPECT_EQ(Format("{}|{}", std::optional<int>(), std::optional(3)), "|3");
    for (const char* bad : {"{", "}", "{1}", "{-1}", "{x}", "{0,99999999}", "{0:Q}"}) {
        EXPECT_THROW(Format(bad, 1), FormatException) << bad;
    }
}

TEST(Format, AppliesNumberPatterns) {
    // Halves round away from zero, so 2.5 gives 3 and not the even 2, and a value that rounds to
    // zero loses its minus sign.
    const std::tuple<float, const char*, const char*> cases[] = {
        {0.1f, "", "0.1"},        {100, "", "100"},
        {-0.0f, "", "0"},         {1e-5f, "", "1E-05"},
        {0.0001f, "", "0.0001"},  {2.5f, "0", "3"},
        {0.126f, "0.##", "0.13"}, {2, "0.##", "2"},
        {-0.001f, "0.##", "0"},   {0.5f, "#.#", ".5"},
        {9.996f, "F2", "10.00"},  {0.006f, "F2", "0.01"},
        {-7, "00", "-07"},        {1234567, "N0", "1,234,567"},
        {1234, "#,0", "1,234"},   {0.25f, "0%", "25%"},
        {2, "+0;-0;0", "+2"},     {-2, "+0;-0;0", "-2"},
        {0, "+0;-0;0", "0"},      {1234, "E1", "1.2E+003"},
        {1.2345f, "G3", "1.23"},  {NAN, "F1", "NaN"},
    };
    for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(ToString(value, pattern), expected) << pattern;
    EXPECT_EQ(Format("{:D4} {:X4} {:X} {:000}", -12, 255, -1, 0), "-0012 00FF FFFFFFFF 000");
}

TEST(EnumNames, AreFoundWithoutBeingListed) {
    EXPECT_EQ(EnumValues<Door::Kind>(), (std::vector{Door::Kind::Oak, Door::Kind::Iron, Door::Kind::Secret}));
    // 5 lies within the range given for Depth but has no name, so its number is printed.
    EXPECT_EQ(Format("{} {} {} {}", Depth::Below, Depth::Far, Depth{5}, Unlisted::Only), "Below Far 5 4");
    EXPECT_EQ(EnumInfo::Find("Door::Kind"), EnumInfo::Find(typeid(Door::Kind)));
    EXPECT_THROW(EnumValues<Unlisted>(), InvalidOperationException);
}

TEST(EnumNames, ParseNamesNumbersAndFlags) {
    EXPECT_EQ(ParseEnum<Door::Kind>("iron", true), Door::Kind::Iron);
    EXPECT_EQ(ParseEnum<Door::Kind>("3"), Door::Kind::Iron);
    // Case counts unless the second argument is true, a list needs an enum registered as flags,
    // and 300 does not fit in uint8_t.
    for (const char* bad : {"iron", "", "Oak, Iron", "300"})
        EXPECT_THROW(ParseEnum<Door::Kind>(bad), ArgumentException);
    // The combined name Both is preferred to Left and Right.
    EXPECT_EQ(EnumName(Sides::Both | Sides::Top), "Both, Top");
    EXPECT_EQ(ParseEnum<Sides>("Left, Top"), Sides::Left | Sides::Top);
}

}  // namespace
}  // namespace engine::format_tests
