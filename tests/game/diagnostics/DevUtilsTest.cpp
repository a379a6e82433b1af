#include "engine/platform/Preferences.h"
#include "game/diagnostics/DevUtils.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

using DevUtilsTest = SceneTest;

// Before a resolution is chosen the world is drawn pixel for pixel, until a developer turns the native camera off.
TEST_F(DevUtilsTest, TheNativeCameraDecidesThePixelSizeUntilADeveloperTurnsItOff) {
    EXPECT_TRUE(DevUtils::IsNativeCameraInUse());
    EXPECT_EQ(DevUtils::PixelSize(), 1);

    Preferences::SetInt("native_camera_disable", 1);
    EXPECT_FALSE(DevUtils::IsNativeCameraInUse());
    EXPECT_EQ(DevUtils::PixelSize(), 2);
}

}  // namespace
}  // namespace hollowmere
