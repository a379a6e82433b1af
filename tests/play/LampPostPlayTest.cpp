#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/WeatherSystem.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/world/objects/Object3D.h"
#include "support/game/DrawnOver.h"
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

// The three lamps of the yard and the chapel: walked up to from the north by the keys and let go just behind the post,
// where the lantern hangs over the keeper's face, the post and its lit glass fade; walked away, both are whole again.
class LampPostFadePlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunFor(1.0f);
    }

    static constexpr float JUST_BEHIND = 0.42f;  // from the post's foot to his, where the lantern covers his face
    static constexpr float FADED = 0.9f;

    static Vector3 KeeperAt() { return MainGame::GetPlayerController()->GetTransform()->Position(); }

    // Walks south from behind the lamp until he stands just behind its post, and lets go.
    void WalkInBehind(Vector3 foot) {
        PlacePlayer("RuinedTemple", foot + Vector3(0.15f, 0, 1.3f), "outdoor");
        RunFor(0.5f);
        Steer({0, -1});
        for (int frame = 0; frame < 200 && KeeperAt().z > foot.z + JUST_BEHIND; ++frame) Step();
        Steer({0, 0});
        RunFor(0.6f);
    }

    void WalkAwayNorth() {
        Steer({0, 1});
        RunFor(0.8f);
        Steer({0, 0});
        RunFor(0.6f);
    }

    // The share of the keeper's pixels that the post's and the glass's pictures draw over, with the lamp faded that
    // far.
    float HiddenOfTheKeeperAtFade(const Ref<Object3D>& model, const List<Ref<Renderer>>& pictures, float fade) {
        model->SetTransparencyValue(fade);
        const Ref<PlayerView> keeper = MainGame::GetPlayerController()->View();
        const auto drawFrame = [this] {
            StepAndDraw();
            return Graphics::CaptureScreen();
        };
        // His own pixels only, not the faint change of his shadow on the ground.
        constexpr int LEAST_CHANGE = 32;
        return CoverageOf(FiguresOf(keeper), pictures, drawFrame, std::nullopt, LEAST_CHANGE).Share();
    }

    // How far a picture is drawn faded, as its shader is given it.
    static float DrawnFadeOf(const Ref<SpriteRenderer>& picture) {
        return picture->ValuesOf(0).GetFloat("_TransparencyOcclusionValue");
    }
};

TEST_F(LampPostFadePlayTest, ThePostAndItsLitGlassFadeWhileHeStandsBehindAndComeBackWhenHeLeavesByDayAndByNight) {
    struct Moment {
        const char* name;
        float timeOfDay;
    };
    const Moment moments[] = {{"day", 0.5f}, {"night", 0.0f}};
    const char* lamps[] = {"LampWest", "LampEast", "LampChapel"};
    for (const Moment& moment : moments) {
        EnvironmentEngine::Instance()->SetTimeOfDay(moment.timeOfDay);
        for (const char* name : lamps) {
            SCOPED_TRACE(Format("{0} by {1}", name, moment.name));
            const Ref<SceneObject> lamp = Scenes::FindObject(name);
            ASSERT_TRUE(lamp);
            const Ref<Object3D> model = lamp->GetComponent<Object3D>();
            ASSERT_TRUE(model);
            const Ref<SpriteRenderer> post = lamp->GetComponent<SpriteRenderer>();
            const Ref<SpriteRenderer> glass = lamp->GetTransform()->Find("Lit")->GetComponent<SpriteRenderer>();
            const Vector3 foot = lamp->GetTransform()->Position();

            WalkInBehind(foot);
            Screenshot(Format("lamp_fade_{0}_{1}_behind", name, moment.name));
            const Vector3 stood = KeeperAt();
            EXPECT_GT(stood.z, foot.z) << "he stands behind the post at " << stood.ToString();
            EXPECT_LT(std::abs(stood.x - foot.x), 0.5f) << "he stands behind the post at " << stood.ToString();
            EXPECT_GT(model->TransparencyValue(), FADED) << "at " << stood.ToString();
            EXPECT_GT(DrawnFadeOf(post), FADED) << "the post is drawn whole";
            EXPECT_GT(DrawnFadeOf(glass), FADED) << "the lit glass is drawn whole";
            // The glass still knows that it glows by night only, and keeps its own material.
            const MaterialPropertyBlock& drawn = glass->ValuesOf(0);
            ASSERT_TRUE(drawn.Find("_LightMode")) << "the glass would glow by day as well";
            EXPECT_EQ(drawn.GetFloat("_LightMode"), 0.0f);
            EXPECT_EQ(glass->SharedMaterial()->Name(), "day_night_sprite");

            // Drawn, the faded lamp lets about half the pixels it covers him with through.
            const List<Ref<Renderer>> pictures{post, glass};
            const float hiddenWhole = HiddenOfTheKeeperAtFade(model, pictures, 0);
            const float hiddenFaded = HiddenOfTheKeeperAtFade(model, pictures, 1);
            std::printf("%s %s hidden whole %.3f faded %.3f\n", name, moment.name, hiddenWhole, hiddenFaded);
            EXPECT_GT(hiddenWhole, 0.05f) << "the lamp does not stand in front of him";
            EXPECT_LT(hiddenFaded, hiddenWhole * 0.65f) << "the faded lamp is drawn whole over him";

            WalkAwayNorth();
            EXPECT_GT(KeeperAt().z, foot.z + 0.8f);
            EXPECT_EQ(model->TransparencyValue(), 0.0f) << "at " << KeeperAt().ToString();
            EXPECT_EQ(DrawnFadeOf(post), 0.0f);
            EXPECT_EQ(DrawnFadeOf(glass), 0.0f);

            // In front of the lamp he hides it, and it stays whole.
            PlacePlayer("RuinedTemple", foot + Vector3(0.15f, 0, -0.6f), "outdoor");
            RunFor(0.6f);
            EXPECT_EQ(model->TransparencyValue(), 0.0f) << "in front at " << KeeperAt().ToString();
        }
    }
}

}  // namespace
}  // namespace hollowmere
