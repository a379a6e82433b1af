#include <gtest/gtest.h>

#include "game/items/drops/TechPointsSpawner.h"

namespace hollowmere {
namespace {

using Type = TechPointsSpawner::Type;

// Happiness is never picked first, and at most three kinds are tried after the first pick.
TEST(TechPointsSpawnerTest, EachPeriodEmitsThePickedKindOrTheNextTwoThatHavePointsLeft) {
    struct Case {
        std::array<int, 4> left;
        int firstPick;
        std::optional<Type> emitted;
    };
    const Case cases[] = {
        {{2, 0, 0, 0}, 0, Type::R}, {{2, 0, 0, 0}, 2, Type::R},  // blue, happiness, then red
        {{2, 0, 0, 0}, 1, {}},                                   // green, blue and happiness are all empty
        {{0, 0, 0, 3}, 1, Type::H}, {{0, 0, 0, 3}, 2, Type::H},
        {{0, 0, 0, 3}, 0, {}},  // red, green, blue: happiness is a fourth try
        {{1, 1, 1, 1}, 1, Type::G},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TechPointsSpawner::KindToEmit(test.firstPick, test.left), test.emitted)
            << "first pick " << test.firstPick;
    }
}

}  // namespace
}  // namespace hollowmere
