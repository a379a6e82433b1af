#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/player/PlayerController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/streaming/chunks/BakedChunkableObjectComponent.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"
#include "game/streaming/pools/BakedChunkableObjectPool.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "support/LogCapture.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// The entry scene's decoration spreads over a field four chunks wide and deep around the spawn.
class StreamingPlayTest : public GamePlayTest {
protected:
    void StartAndLiftTheFade() {
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunFor(1);
    }

    static List<Ref<ChunkableObjectComponent>> Decoration() {
        return Scenes::FindComponents<ChunkableObjectComponent>(Inactive::Include);
    }

    static int CountShown() {
        int shown = 0;
        for (const Ref<ChunkableObjectComponent>& plant : Decoration())
            shown += plant->GetSceneObject()->IsActiveSelf();
        return shown;
    }

    static bool IsOnScreen(Vector3 position) {
        const Vector3 viewport = CameraSystem::Instance()->WorldCamera()->WorldToViewportPoint(position);
        return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
    }

    // Decoration and world objects on screen that are not shown, or shown without their parts. A hidden record is
    // meant to show nothing.
    int CountMissingOnScreen() {
        int missing = 0;
        for (const Ref<ChunkableObjectComponent>& plant : Decoration()) {
            const Ref<SceneObject> object = plant->GetSceneObject();
            if (IsOnScreen(object->GetTransform()->Position()) && !object->IsActiveSelf()) ++missing;
        }
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>(Inactive::Include)) {
            if (view->IsHidden()) continue;
            if (IsOnScreen(view->GetTransform()->Position()) && !view->WgoPartsLoaded()) ++missing;
        }
        return missing;
    }

    // World objects shown though streaming holds them out of view, as the parts of a chunk about to come into view
    // may arrive for them.
    static int CountShownOutOfView() {
        return Scenes::FindComponents<Wgo>(Inactive::Include).CountIf([](const Ref<Wgo>& view) {
            const bool held = view->HasAnimationChunkFlag() || view->IsLiftedForMove();
            return !held && !view->IsVisible() && view->GetSceneObject()->IsActiveSelf();
        });
    }

    static int CountViewsWithParts() {
        return Scenes::FindComponents<Wgo>(Inactive::Include).CountIf([](const Ref<Wgo>& view) {
            return view->WgoPartsLoaded();
        });
    }

    // Walks the player at a walker's pace, a little each frame, and checks what the screen shows on the way.
    void WalkBy(Vector3 offset, int& worstMissing, int& mostShown) {
        int shownOutOfView = 0;
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        const Vector3 start = player->GetTransform()->Position();
        constexpr int FRAMES = 240;
        for (int frame = 1; frame <= FRAMES; ++frame) {
            player->GetTransform()->SetPosition(start + offset * (static_cast<float>(frame) / FRAMES));
            Step();
            worstMissing = std::max(worstMissing, CountMissingOnScreen());
            mostShown = std::max(mostShown, CountShown());
            shownOutOfView = std::max(shownOutOfView, CountShownOutOfView());
        }
        EXPECT_EQ(shownOutOfView, 0) << "on the walk by " << offset.x << ", " << offset.z;
    }

    static int CountBakedViews() {
        return Scenes::FindComponents<BakedChunkableObjectComponent>(Inactive::Include).Count();
    }
};

// The field is laid out for a 1280x720 window: the view and its margin may hold a third of it. A larger window
// sees more of the world, so the walk is made at that size whatever size the run has chosen.
TEST_F(StreamingPlayTest, WalkingAcrossTheFieldShowsObjectsAndDecorationBeforeTheyAreOnScreen) {
    StartAndLiftTheFade();
    ApplyScreenSize(1280, 720);
    RunFor(1);
    ASSERT_TRUE(ChunkManager::Instance()->IsActive());
    const int total = Decoration().Count();
    ASSERT_GT(total, 100);
    const int shownAtStart = CountShown();
    EXPECT_GT(shownAtStart, 0);
    EXPECT_LT(shownAtStart, total / 3);
    EXPECT_EQ(CountMissingOnScreen(), 0);
    Screenshot("streaming_start");

    const int viewsWithPartsAtStart = CountViewsWithParts();
    EXPECT_GT(viewsWithPartsAtStart, 3);

    int worstMissing = 0;
    int mostShown = 0;
    WalkBy({24, 0, 0}, worstMissing, mostShown);
    EXPECT_EQ(worstMissing, 0);
    EXPECT_LT(mostShown, total / 3);
    // The temple's objects are far behind now, and have given their parts back.
    EXPECT_LT(CountViewsWithParts(), viewsWithPartsAtStart);
    Screenshot("streaming_after_walk");

    WalkBy({-24, 0, 10}, worstMissing, mostShown);
    EXPECT_EQ(worstMissing, 0);

    // Away and back again: the parts come from the pool, and no new ones are made.
    const int partsMade = Scenes::FindComponents<WgoPart>(Inactive::Include).Count();
    WalkBy({24, 0, -10}, worstMissing, mostShown);
    WalkBy({-24, 0, 10}, worstMissing, mostShown);
    EXPECT_EQ(worstMissing, 0);
    EXPECT_EQ(Scenes::FindComponents<WgoPart>(Inactive::Include).Count(), partsMade);
}

TEST_F(StreamingPlayTest, BakedRocksReuseTheirViewsAndGoWithTheirPoint) {
    StartAndLiftTheFade();
    const List<Ref<BakedChunkableObjectComponentData>> shrineRocks =
        Scenes::FindComponent<GameScene>()->bakedChunkableObjectComponentDatas.FindAll(
            [](const Ref<BakedChunkableObjectComponentData>& rock) { return rock->parentGdPointId == "shrine_rocks"; });
    ASSERT_EQ(shrineRocks.Count(), 3);
    const auto countShownRocks = [&] {
        return shrineRocks.CountIf(
            [](const Ref<BakedChunkableObjectComponentData>& rock) { return static_cast<bool>(rock->View()); });
    };

    const Ref<PlayerController> player = MainGame::GetPlayerController();
    player->GetTransform()->SetPosition({10, 0, 4});
    RunFor(2);
    EXPECT_EQ(countShownRocks(), 3);
    const int viewsMade = CountBakedViews();

    int worstMissing = 0;
    int mostShown = 0;
    // The way west passes north of the fallen stones, whose scene would take the camera along.
    for (int trip = 0; trip < 2; ++trip) {
        WalkBy({-30, 0, -2}, worstMissing, mostShown);
        EXPECT_EQ(countShownRocks(), 0);
        WalkBy({30, 0, 2}, worstMissing, mostShown);
        EXPECT_EQ(countShownRocks(), 3);
    }
    EXPECT_EQ(CountBakedViews(), viewsMade);

    const Ref<GDPointData> shrine = MainGame::GetWorldData()->gdPointsData->GetGDPointDataById("shrine_rocks");
    ASSERT_TRUE(shrine);
    shrine->SetEnabled(false);
    EXPECT_EQ(countShownRocks(), 0);
    shrine->SetEnabled(true);
    EXPECT_EQ(countShownRocks(), 3);

    // No other scene uses the rocks, so leaving this one unloads them.
    ReturnToMenu();
    EXPECT_FALSE(BakedChunkableObjectPool::Instance()->HasPool("decoration/baked/rock"));
    EXPECT_EQ(CountBakedViews(), 0);
}

TEST_F(StreamingPlayTest, OnlyTheConsoleWithLittleMemoryMakesTheSavesPartsBeforeShowingIt) {
    StartNewGame();
    const auto continueAndLook = [this] {
        ReturnToMenu();
        const LogCapture capture;
        ContinueGame(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
        return capture.Contains("#time_test# [Ps4SaveViewPoolPrewarm] wgoKeys=");
    };
    EXPECT_FALSE(continueAndLook());
    Application::SetPlatformKind(PlatformKind::PS4);
    EXPECT_TRUE(continueAndLook());
    Application::SetPlatformKind(PlatformKind::Desktop);
}

}  // namespace
}  // namespace hollowmere
