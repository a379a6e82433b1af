#include <gmock/gmock.h>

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
                return (Position().x < -60) == intoTheHut && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing();
            },
            20);
        RunFor(0.5f);
    }
    // On the step where the door leaves him, or a little farther from the wall, and that far along it to either side,
    // he turns along the wall with a tap of the key.
    void ExpectAnsweredBesideTheDoor(std::string_view doorId, std::string_view hintId) {
        SCOPED_TRACE(doorId);
        const Ref<Wgo> door = ViewOf(doorId);
        const Vector3 step = RecordOf(doorId)->Position() + Vector3(0, 0, -0.6f);
        const std::string scene = SceneId();
        const std::string light = Light();
        for (const float back : {0.0f, 0.1f, 0.2f}) {
            for (const float aside : {-0.4f, -0.3f, -0.2f, 0.2f, 0.3f, 0.4f}) {
                for (const Vector2 way : {WEST, EAST}) {
                    SCOPED_TRACE(testing::Message() << aside << " m east, " << back << " m back, facing "
                                                    << (way.x < 0 ? "west" : "east"));
                    PlacePlayer(scene, step + Vector3(aside, 0, -back), light);
                    RunFor(0.2f);
                    Face(way);
                    EXPECT_EQ(Target(), door) << "at " << Position().x << ", " << Position().z;
                    EXPECT_THAT(HintOver(door), testing::HasSubstr(Localized(hintId)));
                }
            }
        }
        PlacePlayer(scene, step, light);
        RunFor(0.2f);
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

// A player who has come through a door and shuffles a little to one side of it, turning along the wall, is still at
// that side's door: it answers him as it does face on.
TEST_F(HutWeatherPlayTest, EachSideOfTheDoorAnswersTheKeeperStandingBesideItFacingAlongTheWall) {
    GoThroughTheDoor("hut_door", true);
    ExpectAnsweredBesideTheDoor("hut_door_inside", "hint_door_to_yard");
    GoThroughTheDoor("hut_door_inside", false);
    ExpectAnsweredBesideTheDoor("hut_door", "hint_door_into_hut");
}

}  // namespace
}  // namespace hollowmere
