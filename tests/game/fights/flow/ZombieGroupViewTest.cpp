#include <gtest/gtest.h>

#include "game/fights/flow/ZombieGroupViewController.h"

namespace hollowmere {
namespace {

// What a developer's grid of enemies has to be: each enemy on a place of its own, none touching another, the whole
// behind and to the left of the corner it is spawned at, and about as deep as it is wide.
TEST(ZombieGroupViewTest, AGridOfAnySizeStandsBehindAndLeftOfItsCornerWithNoTwoEnemiesTouching) {
    const Vector3 corner{10, 1, 5};
    const float diameter = 2 * ZombieGroupViewController::ZOMBIE_RADIUS;
    for (int count : {1, 2, 3, 4, 10, 25, 26}) {
        SCOPED_TRACE(count);
        float width = 0;
        float depth = 0;
        List<Vector3> placed;
        for (int index = 0; index < count; ++index) {
            const Vector3 position = ZombieGroupViewController::GridPosition(corner, index, count);
            EXPECT_FLOAT_EQ(position.y, corner.y);
            EXPECT_LE(position.x, corner.x);
            EXPECT_GE(position.z, corner.z);
            for (const Vector3& other : placed)
                EXPECT_GT(Vector3::Distance(position, other), diameter) << "enemy " << index;
            width = std::max(width, corner.x - position.x);
            depth = std::max(depth, position.z - corner.z);
            placed.Add(position);
        }
        EXPECT_EQ(ZombieGroupViewController::GridPosition(corner, 0, count), corner)
            << "the first stands on the corner";
        EXPECT_LE(depth, width + diameter) << "no deeper than wide";
        EXPECT_LE(width, std::sqrt(static_cast<float>(count)) * diameter * 1.2f) << "as compact as a square";
    }
}

}  // namespace
}  // namespace hollowmere
