/*
 * Walks the keeper in and out of the hut in the rain and checks when drops show on the world
 * camera's lens. The single test is one sequence in which each step starts from the state the last
 * one left. Rain() sets the weather and DropsOnTheLens() reads the camera effect, so what joins
 * them is the game's own code.
 */
#include "engine/render/Camera.h"
#include "engine/render/post/PostProcessing.h"
#include "game/environment/WeatherSystem.h"
#include "game/rendering/camera/CameraSystem.h"
#include "support/game/KeeperPlayTest.h"

namespace hollowmere {
namespace {

// The keeper goes in and out of the hut by its door while the weather does as it likes outside.
class HutWeatherPlayTest : public KeeperPlayTest {
protected:
    void SetUp() override {
        KeeperPlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        RunUntil(HasControl, 5);
    }

    static void Rain(bool falls) {
        WeatherSystem::Instance()->SetWeatherState(falls ? "Rain" : WeatherSystem::CLEAN_WEATHER_NAME, true);
    }

    // Drops on the lens are all the rain that is drawn.
    static bool DropsOnTheLens() {
        const Ref<LensRain> lens = CameraSystem::Instance()->WorldCamera()->GetComponent<LensRain>();
        return lens && lens->IsEnabled() && lens->IsImageEffectActive();
    }

    void GoThroughTheDoor(std::string_view doorId, bool intoTheHut) {
        WalkUpTo(doorId);
        PressInteraction();
        RunUntil(
            [&] {
                // A position of x below -60 counts as inside the hut. Control must be back and the
                // fade gone as well, or the checks could run halfway through the door.
                return (Position().x < -60) == intoTheHut && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing();
            },
            20);
        RunFor(0.5f);
    }
};

TEST_F(HutWeatherPlayTest, TheRainStaysOutsideTheHutHoweverItComesAndIsThereAgainOutside) {
    Rain(true);
    RunFor(3);
    ASSERT_TRUE(DropsOnTheLens()) << "it rains in the yard";

    GoThroughTheDoor("hut_door", true);
    EXPECT_EQ(Light(), "indoor");
    EXPECT_FALSE(DropsOnTheLens()) << "walking in out of the rain";
    Look("hut_while_it_rains");

    // Stopping and restarting the rain covers weather that begins indoors, not just rain carried
    // in from the yard.
    Rain(false);
    RunFor(3);
    Rain(true);
    RunFor(3);
    EXPECT_FALSE(DropsOnTheLens()) << "a new rain while the keeper is inside";

    GoThroughTheDoor("hut_door_inside", false);
    EXPECT_EQ(Light(), "outdoor");
    EXPECT_TRUE(DropsOnTheLens()) << "out again into the rain";
    Look("yard_in_the_rain");
}

}  // namespace
}  // namespace hollowmere
