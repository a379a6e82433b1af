/*
 * Takes pictures of the yard on two graphics tiers at noon and at night, and judges them by
 * brightness instead of comparing them with stored images. Show sets the scene and says where a
 * puff of dust lands on the screen; Measure turns the whole picture, and a small crop around the
 * puff, into a mean and a spread. The four shots are taken first and kept by name, because the
 * checks afterwards compare night with noon and one tier with the other.
 */
#include "engine/render/Camera.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// Both numbers are on a scale where black is 0 and white is 1.
struct Brightness {
    float mean = 0;
    float spread = 0;  // the standard deviation, so a flat or empty picture shows as 0
};

// The spread comes from one pass, as the root of the mean square less the squared mean. With half
// the pixels black and half white, the mean is 0.5, the mean square 0.5 and the spread sqrt(0.5 -
// 0.25) = 0.5. On an even picture rounding can push that difference just below zero, which Max
// stops before the root.
Brightness Measure(const Picture& picture) {
    double sum = 0;
    double squares = 0;
    for (const Color32& pixel : picture.pixels) {
        const double grey = (pixel.r * 0.299 + pixel.g * 0.587 + pixel.b * 0.114) / 255;
        sum += grey;
        squares += grey * grey;
    }
    const double count = static_cast<double>(picture.pixels.size());
    const double mean = sum / count;
    return {static_cast<float>(mean), static_cast<float>(std::sqrt(Math::Max(squares / count - mean * mean, 0.0)))};
}

class RenderingLooksPlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunFor(0.5f);
    }

    static Vector3 PlayerPosition() { return MainGame::GetPlayerController()->View()->GetTransform()->Position(); }

    // Sets the tier and the hour, and raises a puff of dust beside the player; returns where it is on the screen.
    Vector2 Show(GraphicsTier tier, float timeOfDay) {
        const Ref<GameSettings> settings = GameSettings::Instance();
        settings->graphicsTier = tier;
        settings->ApplyGraphicsTier(false);
        PlatformFeatures::ReapplyAll();
        EnvironmentEngine::Instance()->SetTimeOfDay(timeOfDay);
        const Vector3 puff = PlayerPosition() + Vector3(0.8f, 0, -0.4f);
        WorldFX::Spawn(puff, "puff_npc");
        RunFor(0.2f);
        // Projected only after the frames above have run, from a point 0.3 above the spawn so that
        // the box sits on the dust and not on the ground.
        const Vector3 onScreen = CameraSystem::WorldToScreenPoint(puff + Vector3(0, 0.3f, 0));
        return {onScreen.x, onScreen.y};
    }
};

TEST_F(RenderingLooksPlayTest, TheYardReadsOnEveryTierByDayAndByNight) {
    struct Shot {
        GraphicsTier tier;
        float timeOfDay;
        const char* name;
    };
    // The cheap tier comes first, so that the game is left as a desktop starts it.
    const Shot SHOTS[] = {{GraphicsTier::Lowest, 0.5f, "looks_yard_lowest_noon"},
                          {GraphicsTier::Lowest, 0.0f, "looks_yard_lowest_night"},
                          {GraphicsTier::High, 0.5f, "looks_yard_high_noon"},
                          {GraphicsTier::High, 0.0f, "looks_yard_high_night"}};
    constexpr int PUFF_BOX = 40;
    OrderedMap<std::string, Brightness> measured;
    OrderedMap<std::string, Brightness> puffs;
    for (const Shot& shot : SHOTS) {
        const Vector2 puff = Show(shot.tier, shot.timeOfDay);
        const Picture picture = Screenshot(shot.name);
        measured.Set(shot.name, Measure(picture));
        // The point is the middle of the box, so a puff at (400, 300) is cropped from (380, 280).
        puffs.Set(shot.name, Measure(picture.Cropped(Math::ToInt(puff.x) - PUFF_BOX / 2,
                                                     Math::ToInt(puff.y) - PUFF_BOX / 2, PUFF_BOX, PUFF_BOX)));
        EXPECT_GT(measured[shot.name].spread, 0.05f) << shot.name << " is flat";
    }
    for (const char* tier : {"high", "lowest"}) {
        const float noon = measured[Format("looks_yard_{0}_noon", tier)].mean;
        const float night = measured[Format("looks_yard_{0}_night", tier)].mean;
        // With a noon mean of 0.40 the night must lie between 0.08 and 0.26.
        EXPECT_LT(night, noon * 0.65f) << tier;
        EXPECT_GT(night, 0.08f) << tier << ": the night still shows the yard";
        // Dust is lit by the world: at night it must not shine out of the dark.
        EXPECT_LT(puffs[Format("looks_yard_{0}_night", tier)].mean, noon) << tier;
    }
    for (const char* hour : {"noon", "night"}) {
        const float high = measured[Format("looks_yard_high_{0}", hour)].mean;
        const float lowest = measured[Format("looks_yard_lowest_{0}", hour)].mean;
        // The tolerance follows the high tier: a mean of 0.40 there allows 0.34 to 0.46 on the
        // lowest.
        EXPECT_NEAR(lowest, high, high * 0.15f) << "the cheap tier keeps the " << hour << "'s look";
    }
}

}  // namespace
}  // namespace hollowmere
