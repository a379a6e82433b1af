#include <gtest/gtest.h>

#include "game/fights/flow/ZombieGroupViewController.h"

namespace hollowmere {
namespace {

TEST(ZombieGroupViewTest, TenGridSpawnsStandInRowsOfFourGoingBackAndLeft) {
    const Vector3 origin{10, 1, 5};
    const float step = ZombieGroupViewController::GRID_SPACING;
    EXPECT_FLOAT_EQ(step, 0.484f);
    const std::pair<int, Vector3> cases[] = {
        {0, origin},
        {3, {10 - 3 * step, 1, 5}},
        {4, {10, 1, 5 + step}},
        {9, {10 - step, 1, 5 + 2 * step}},
    };
    for (const auto& [index, expected] : cases) {
        const Vector3 position = ZombieGroupViewController::GridPosition(origin, index, 10);
        EXPECT_FLOAT_EQ(position.x, expected.x) << index;
        EXPECT_FLOAT_EQ(position.y, expected.y) << index;
        EXPECT_FLOAT_EQ(position.z, expected.z) << index;
    }
}

}  // namespace
}  // namespace hollowmere
