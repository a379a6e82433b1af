/*
 * Plays cinematics in a freshly started game and checks what remains once they end, are skipped or
 * fail to load. Display gives the manager a callback that raises completions, and the tests wait
 * on that count or on CanSkipNow, with a time limit, before they look at the camera, the bloom and
 * the fade.
 */
#include "engine/animation/TimelineDirector.h"
#include "engine/render/post/PostProcessing.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/cinematics/CinematicsScene.h"
#include "game/rendering/cinematics/CinematicsSceneDisplayManager.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

constexpr const char* CINEMATIC = "cin_tower_nightfall";

class CinematicsPlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        StartNewGame();
        // Clears the fade at once, so that a fade still showing after a skipped scene can only
        // come from the cinematic.
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunFor(0.5f);
        manager = CinematicsSceneDisplayManager::Instance();
    }

    void Display(std::string id) {
        // Counting, where a flag would do for one call, lets a second completion of the same scene
        // show up as 2.
        manager->DisplayCinematicsScene(std::move(id), {Unowned, [this] { ++completions; }});
    }

    static CameraType LiveCamera() { return CameraSystem::Instance()->ActiveCameraController()->GetCameraType(); }
    static bool IsBloomOn() {
        const Ref<PostProcessVolume> volume = CameraSystem::Instance()->GetMainCamera()->GetPostProcessVolume();
        return volume->Profile()->Find<Bloom>()->enabled;
    }

    Ref<CinematicsSceneDisplayManager> manager;
    int completions = 0;
};

TEST_F(CinematicsPlayTest, ACinematicPlaysThroughTheCinematicsCameraAndGivesTheWorldBack) {
    EXPECT_EQ(CinematicsSceneDisplayManager::AddressOf(CINEMATIC),
              "Assets/_Scenes/Cinematics/tower/cin_tower_nightfall.prefab");
    Display(CINEMATIC);
    RunUntil([&] { return manager->CanSkipNow(); }, 3);
    EXPECT_EQ(LiveCamera(), CameraType::Cinematics);
    EXPECT_FALSE(IsBloomOn());
    RunFor(1);
    Screenshot("cinematic_tower_nightfall");

    RunUntil([&] { return completions > 0; }, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LiveCamera(), CameraType::Main);
    EXPECT_EQ(CameraSystem::Instance()->ActiveCameraController()->Target(),
              MainGame::GetPlayerController()->View()->GetTransform());
    EXPECT_TRUE(IsBloomOn());
    EXPECT_FALSE(manager->ShownScene());
    // Inactive objects are included, so a scene that was merely hidden and not removed fails here.
    EXPECT_FALSE(manager->GetComponentInChildren<CinematicsScene>(Inactive::Include));
    // Leaves time for a late second callback; the count must still be 1.
    RunFor(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(CinematicsPlayTest, SkippingEndsTheSceneAsItsEndWould) {
    Display(CINEMATIC);
    RunUntil([&] { return manager->CanSkipNow(); }, 3);
    RunFor(0.5f);
    EXPECT_TRUE(manager->Cancel());
    // No frame runs between the two calls, so the second one meets an ending already under way and
    // is refused.
    EXPECT_FALSE(manager->Cancel());
    RunUntil([&] { return completions > 0; }, 3);
    EXPECT_EQ(LiveCamera(), CameraType::Main);
    EXPECT_FALSE(MireUI::Get<UIFade>()->IsFadeShowing());
}

TEST_F(CinematicsPlayTest, AMissingSceneFadesBackAndLetsTheScriptGoOn) {
    log.ExpectError("Failed to load prefab: Assets/_Scenes/Cinematics/tower/cin_tower_missing.prefab");
    Display("cin_tower_missing");
    RunUntil([&] { return completions > 0; }, 3);
    EXPECT_EQ(LiveCamera(), CameraType::Main);

    log.ExpectError("Failed to display cinematics scene: id is null or empty");
    Display("");
    // An empty id completes nothing: after a full second the count is still the 1 left by the
    // missing scene.
    RunFor(1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace hollowmere
