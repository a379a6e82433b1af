/*
 * Checks that holders of equal characters share one stored string, by comparing the addresses that
 * Text() returns and a static count of distinct texts. Each test reads that count first and
 * compares against it, so texts held elsewhere do not upset the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/InternedText.h"

namespace engine {
namespace {

TEST(InternedText, HoldersOfTheSameCharactersShareThemUntilTheLastLetsGo) {
    const int distinctBefore = InternedText::DistinctCount();
    {
        const InternedText lantern("lantern");
        InternedText another(std::string("lant") + "ern");
        EXPECT_EQ(another.Text(), "lantern");
        EXPECT_EQ(&another.Text(), &lantern.Text());
        EXPECT_EQ(InternedText::DistinctCount(), distinctBefore + 1);

        InternedText moved = std::move(another);
        InternedText copied = moved;
        copied = InternedText("reed");
        EXPECT_EQ(moved.Text(), "lantern");
        EXPECT_EQ(copied.Text(), "reed");
        EXPECT_EQ(InternedText::DistinctCount(), distinctBefore + 2);

        // Assigning over the last holder of "reed" lets it go, so the count falls from two above
        // the start to one.
        copied = moved;
        EXPECT_EQ(InternedText::DistinctCount(), distinctBefore + 1);
    }
    EXPECT_EQ(InternedText::DistinctCount(), distinctBefore);
}

TEST(InternedText, EmptyIsNoneAndHoldsNothing) {
    const int distinctBefore = InternedText::DistinctCount();
    const InternedText none;
    const InternedText empty("");
    EXPECT_EQ(none.Text(), "");
    EXPECT_EQ(&empty.Text(), &none.Text());
    EXPECT_EQ(InternedText::DistinctCount(), distinctBefore);
}

}  // namespace
}  // namespace engine
