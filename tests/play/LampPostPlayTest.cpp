#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/WeatherSystem.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// The yard's west lamp post, seen in the morning mist with the keeper beside it or far enough north that only its
// lantern shows at the bottom of the picture: by day, at dusk while its glass starts to glow, and by night.
class LampPostPlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        WeatherSystem::Instance()->SetWeatherState("Mist", true);
        RunFor(4.5f);
        lamp = Scenes::FindObject("LampWest");
        ASSERT_TRUE(lamp);
    }

    // The post's own rim and darkest wood make a thin dark line; a post drawn without its light is dark all over.
    static constexpr int DARK_OF_A_DRAWN_POST = 300;
    static constexpr int DARK_OF_A_BLACK_POST = 1800;
    static constexpr int POST_HEIGHT_IN_PIXELS = 150;  // at 1280x720

    // Counts over the post's column, from its foot to above its lantern, wherever that lies on the picture.
    int DarkPixelsOfThePost(const Picture& picture) const {
        const Ref<Camera> camera = CameraSystem::Instance()->WorldCamera();
        const Vector3 foot = lamp->GetTransform()->Position();
        const Vector3 low = camera->WorldToViewportPoint(foot);
        const int middle = Math::ToInt(low.x * picture.width);
        // A picture's rows count up from the bottom, as the viewport's do.
        const int bottom = std::max(Math::ToInt(low.y * picture.height), 0);
        const int top = std::min(bottom + POST_HEIGHT_IN_PIXELS, picture.height - 1);
        int dark = 0;
        for (int y = bottom; y <= top; ++y) {
            for (int x = middle - 40; x <= middle + 40; ++x) {
                const Color32 pixel = picture.At(x, y);
                if (pixel.r + pixel.g + pixel.b < 100) ++dark;
            }
        }
        return dark;
    }

    void StandAt(Vector3 position) {
        MainGame::GetPlayerController()->SetPosition(position, true, true);
        RunFor(1.0f);
    }

    Ref<SceneObject> lamp;
};

TEST_F(LampPostPlayTest, ThePostKeepsItsOutlineByDayAtDuskAndByNightInTheMiddleAndAtTheEdge) {
    struct Moment {
        const char* name;
        float timeOfDay;
    };
    // At dusk the lantern's glow is just coming on; a moment later it is half lit.
    const Moment moments[] = {{"day", 0.5f}, {"dusk", 0.66f}, {"evening", 0.7f}, {"night", 0.0f}};
    struct Stand {
        const char* name;
        Vector3 fromThePost;
    };
    const Stand stands[] = {{"beside", {1.2f, 0, 0.4f}}, {"north", {5.1f, 0, 4.8f}}};

    const Vector3 foot = lamp->GetTransform()->Position();
    for (const Stand& stand : stands) {
        StandAt(foot + stand.fromThePost);
        for (const Moment& moment : moments) {
            EnvironmentEngine::Instance()->SetTimeOfDay(moment.timeOfDay);
            RunFor(0.2f);
            const Picture picture = Screenshot(Format("lamp_post_{0}_{1}", stand.name, moment.name));
            const int dark = DarkPixelsOfThePost(picture);
            std::printf("%s %s dark %d\n", stand.name, moment.name, dark);
            EXPECT_GT(dark, DARK_OF_A_DRAWN_POST) << stand.name << " at " << moment.name << ": the post is not drawn";
            EXPECT_LT(dark, DARK_OF_A_BLACK_POST) << stand.name << " at " << moment.name << ": the post is black";
        }
    }
}

}  // namespace
}  // namespace hollowmere
