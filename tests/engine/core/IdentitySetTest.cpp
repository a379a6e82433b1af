#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

#include "engine/core/IdentitySet.h"

namespace engine {
namespace {

// A long random mix of adds and removes over a small range of identities, so that removed slots are met again and
// the table grows, fills with marks and is laid out anew; a std::set worked alongside says what it must hold.
TEST(IdentitySet, AnyMixOfAddsAndRemovesHoldsWhatAnOrderedSetHolds) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::uint64_t> pick(1, 3'000);
    IdentitySet set;
    std::set<std::uint64_t> expected;
    for (int step = 0; step < 200'000; ++step) {
        const std::uint64_t identity = pick(random);
        if (step % 3 == 0) {
            ASSERT_EQ(set.Remove(identity), expected.erase(identity) == 1) << step;
        } else {
            ASSERT_EQ(set.Add(identity), expected.insert(identity).second) << step;
        }
        ASSERT_EQ(set.Count(), static_cast<int>(expected.size()));
    }
    for (std::uint64_t identity = 0; identity <= 3'001; ++identity) {
        EXPECT_EQ(set.Contains(identity), expected.contains(identity)) << identity;
    }
}

TEST(IdentitySet, NoObjectIsNeverAMemberAndClearingEmptiesIt) {
    IdentitySet set;
    EXPECT_FALSE(set.Add(0));
    EXPECT_FALSE(set.Contains(0));
    EXPECT_FALSE(set.Remove(5));
    for (std::uint64_t identity = 1; identity <= 100; ++identity) EXPECT_TRUE(set.Add(identity));
    EXPECT_FALSE(set.Add(42));
    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_FALSE(set.Contains(42));
    EXPECT_TRUE(set.Add(42));
    EXPECT_TRUE(set.Contains(42));
}

}  // namespace
}  // namespace engine
