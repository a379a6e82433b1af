#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/TeleportDataBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// A place in a scene, or in the current one when the scene is empty.
class TestTeleport : public TeleportDataBase {
public:
    void Construct(Vector3 position, std::string sceneId = {}) {
        destination = position;
        this->sceneId = std::move(sceneId);
    }

    std::string GetDestinationId() override { return "test_point"; }
    Ref<GameSceneData> GetDestinationSceneData() override {
        if (sceneId.empty()) return {};
        const Ref<GameSceneData> known = MainGame::GetWorldData()->GetGameSceneDataById(sceneId);
        if (known) return known;
        const Ref<GameSceneData> unknown = New<GameSceneData>();
        unknown->id = sceneId;
        return unknown;
    }
    Vector3 GetPosition() override { return destination; }

    Vector3 destination;
    std::string sceneId;
};

class PlayerTeleportTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        player = MainGame::GetPlayerController();
        PlayerController::OnPlayerTeleported.Add(Unowned, [this] { ++arrivals; });
        RunFor(0.2f);
    }

    bool IsBackInControl() const {
        return player->IsControlsEnabled() && !MireUI::Get<UIFade>()->IsFadeShowing() &&
               !MireUI::Get<UILoadingOverlay>()->IsShown();
    }

    Ref<PlayerController> player;
    int arrivals = 0;
};

TEST_F(PlayerTeleportTest, WithoutFadeTheMoveInTheSceneIsImmediateAndControlComesBack) {
    const Ref<TestTeleport> target = New<TestTeleport>(Vector3{3, 0, 2});
    target->donNotFade = true;
    target->environmentPreset = "";

    ASSERT_TRUE(PlayerController::Teleport(target));
    EXPECT_EQ(target->environmentPreset, "outdoor");
    EXPECT_TRUE(log.Contains("SetControlTakenType:[ByTeleport] isEnabled:[False]"));
    EXPECT_TRUE(IsBackInControl()) << "with no views to wait for, all happens in the call";
    EXPECT_EQ(player->GetPlayerData()->Position(), Vector3(3, 0, 2));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PlayerTeleportTest, AFadedMoveGoesThroughBlack) {
    const Ref<TestTeleport> target = New<TestTeleport>(Vector3{-1, 0, -3});
    bool wasBlackBeforeTheMove = false;
    target->onDestinationReady = {Unowned, [&] { wasBlackBeforeTheMove = MireUI::Get<UIFade>()->IsFadeShowing(); }};

    PlayerController::Teleport(target);
    RunUntil([&] { return IsBackInControl(); }, 5);

    EXPECT_TRUE(wasBlackBeforeTheMove);
    EXPECT_EQ(player->GetPlayerData()->Position(), Vector3(-1, 0, -3));
}

TEST_F(PlayerTeleportTest, ATeleportIntoAnotherSceneArrivesBehindTheOverlayAndCallsBackAfterIt) {
    const std::string from = player->GetPlayerData()->currentGameSceneId;
    const std::string to = from == "Prison" ? "NorthRuinedTemple" : "Prison";
    const Ref<TestTeleport> target = New<TestTeleport>(Vector3{1, 0, 1}, to);
    bool overlayWasHiddenAtTheCall = false;
    target->onGameSceneLoaded = {Unowned,
                                 [&] { overlayWasHiddenAtTheCall = !MireUI::Get<UILoadingOverlay>()->IsShown(); }};

    PlayerController::Teleport(target);
    RunUntil([&] { return IsBackInControl(); }, 20);

    EXPECT_EQ(player->GetPlayerData()->currentGameSceneId, to);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(overlayWasHiddenAtTheCall);
}

TEST_F(PlayerTeleportTest, ASceneThatCannotBeLoadedGivesTheControlBackWithoutArriving) {
    log.ExpectError("Nowhere");
    const Vector3 start = player->GetPlayerData()->Position();
    const std::string sceneId = player->GetPlayerData()->currentGameSceneId;
    const Ref<TestTeleport> target = New<TestTeleport>(Vector3{5, 0, 5}, "Nowhere");

    PlayerController::Teleport(target);
    RunUntil([&] { return IsBackInControl(); }, 10);

    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(player->GetPlayerData()->Position(), start);
    EXPECT_EQ(player->GetPlayerData()->currentGameSceneId, sceneId);
}

TEST_F(PlayerTeleportTest, ARefusingTargetStartsNothing) {
    log.ExpectError("no way there");
    class Refusing : public TestTeleport {
    public:
        bool CanTeleport(std::string& error) override {
            error = "no way there";
            return false;
        }
    };
    EXPECT_FALSE(PlayerController::Teleport(New<Refusing>()));
    EXPECT_TRUE(player->IsControlsEnabled());
}

}  // namespace
}  // namespace hollowmere
