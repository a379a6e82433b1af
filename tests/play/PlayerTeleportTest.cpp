/*
 * Drives PlayerController::Teleport in a running game and checks what the player would notice:
 * position, scene, control, fade, loading overlay and sound. The fixture starts a new game and
 * counts the announced arrivals. Most tests hand a made-up target to the call and let frames run
 * until control is back and the screen is clear. One test goes through a real door with the action
 * key instead. Refusals and failures part way are covered too, and there the count of arrivals
 * must not move.
 */
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioMixerStateController.h"
#include "game/environment/WeatherSystem.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/TeleportDataBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/TemporaryListener.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// A place in a scene, or in the current one when the scene is empty.
class TestTeleport : public TeleportDataBase {
public:
    void Construct(Vector3 position, std::string sceneId = {}) {
        destination = position;
        // The parameter hides the member of the same name; without "this->" it would be moved into
        // itself and the member would stay empty.
        this->sceneId = std::move(sceneId);
    }

    std::string GetDestinationId() override { return "test_point"; }
    // A null result stands for a move within the current scene. An id missing from the world data
    // therefore gets a bare record with only its id set: returning the null lookup would turn
    // "Nowhere" into a move in this scene, and no load would fail.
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
        // IsBackInControl needs the fade gone, so one left over from the start of the game would
        // keep the waits from ending.
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        player = MainGame::GetPlayerController();
        // Counting begins after the new game and the placing in the yard, so arrivals announced
        // during those do not count.
        countArrivals.emplace(PlayerController::OnPlayerTeleported, [this] { ++arrivals; });
        RunFor(0.2f);
    }

    // This also holds before a teleport begins, so it proves nothing by itself; the tests check
    // the position, the scene or the arrivals as well.
    bool IsBackInControl() const {
        return player->IsControlsEnabled() && !MireUI::Get<UIFade>()->IsFadeShowing() &&
               !MireUI::Get<UILoadingOverlay>()->IsShown();
    }

    Ref<PlayerController> player;
    int arrivals = 0;
    // Filled in SetUp, once the game runs. Declared after the counter, it is destroyed first, so
    // the listener never writes to a dead member.
    std::optional<TemporaryListener<>> countArrivals;
};

TEST_F(PlayerTeleportTest, WithoutFadeTheMoveInTheSceneIsImmediateAndControlComesBack) {
    const Ref<TestTeleport> target = New<TestTeleport>(Vector3{3, 0, 2});
    target->donNotFade = true;
    target->environmentPreset = "";

    ASSERT_TRUE(PlayerController::Teleport(target));
    // The preset is written into the target during the call, so it is read back from the same
    // object.
    EXPECT_EQ(target->environmentPreset, "outdoor");
    // Control is taken and returned within one call, so only the log can show that it was taken at
    // all. Running frames before these checks would hide a move that came late.
    EXPECT_TRUE(log.Contains("SetControlTakenType:[ByTeleport] isEnabled:[False]"));
    EXPECT_TRUE(IsBackInControl()) << "with no views to wait for, all happens in the call";
    EXPECT_EQ(player->GetPlayerData()->Position(), Vector3(3, 0, 2));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PlayerTeleportTest, AFadedMoveGoesThroughBlack) {
    const Ref<TestTeleport> target = New<TestTeleport>(Vector3{-1, 0, -3});
    bool wasBlackBeforeTheMove = false;
    // Sampled inside the callback, because the fade is gone again once the wait ends. The flag
    // also stays false if the callback never runs.
    target->onDestinationReady = {Unowned, [&] { wasBlackBeforeTheMove = MireUI::Get<UIFade>()->IsFadeShowing(); }};

    PlayerController::Teleport(target);
    RunUntil([&] { return IsBackInControl(); }, 5);

    EXPECT_TRUE(wasBlackBeforeTheMove);
    EXPECT_EQ(player->GetPlayerData()->Position(), Vector3(-1, 0, -3));
}

TEST_F(PlayerTeleportTest, ATeleportIntoAnotherSceneArrivesBehindTheOverlayAndCallsBackAfterIt) {
    const std::string from = player->GetPlayerData()->currentGameSceneId;
    // Picks a scene the player is not in: from "Prison" he goes to "NorthRuinedTemple", from
    // anywhere else to "Prison".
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

// Breaks off where it is first asked for the spot to arrive at.
class ThrowingTeleport : public TestTeleport {
public:
    Vector3 GetPosition() override { throw std::runtime_error("the spot is gone"); }
};

struct FailedTeleportCase {
    const char* name;
    // Builds the target only when its case runs, since the scene to avoid depends on where the
    // player is by then.
    std::function<Ref<TeleportDataBase>(std::string currentScene)> target;
    const char* error;
};

TEST_F(PlayerTeleportTest, AFailedTeleportGivesControlScreenAndSoundBackWithoutArriving) {
    const FailedTeleportCase cases[] = {
        {"a scene that cannot be loaded",
         [](std::string) { return Ref<TeleportDataBase>(New<TestTeleport>(Vector3{5, 0, 5}, "Nowhere")); }, "Nowhere"},
        {"a step that throws in this scene",
         [](std::string) { return Ref<TeleportDataBase>(New<ThrowingTeleport>(Vector3{}, "")); }, "the spot is gone"},
        {"a step that throws behind another scene's overlay",
         [](std::string current) {
             return Ref<TeleportDataBase>(
                 New<ThrowingTeleport>(Vector3{}, current == "Prison" ? "NorthRuinedTemple" : "Prison"));
         },
         "the spot is gone"},
    };
    for (const FailedTeleportCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        log.ExpectError(failure.error);
        // Taken afresh for each case: all share one player, and a case that breaks off may leave
        // him elsewhere.
        const Vector3 start = player->GetPlayerData()->Position();
        const int arrivalsBefore = arrivals;

        PlayerController::Teleport(failure.target(player->GetPlayerData()->currentGameSceneId));
        RunUntil([&] { return IsBackInControl(); }, 20);

        EXPECT_EQ(arrivals, arrivalsBefore) << "no arrival is announced";
        EXPECT_NE(WeatherSystem::Instance()->GetAudioMixerStateController()->ActiveLayer(),
                  AudioMixerSnapshotLayer::NotDirectlyInGame);
        // Only the scene that fails to load must leave him where he stood; the throwing cases make
        // no claim about the position. The string_view compares the text, where two plain char
        // pointers would compare addresses.
        if (std::string_view(failure.error) == "Nowhere") EXPECT_EQ(player->GetPlayerData()->Position(), start);
    }
}

// The cellar's door leads out into the yard of another scene, as a new game's first steps do.
TEST_F(PlayerTeleportTest, TheCellarDoorFadesShowsTheOverlayAndArrivesInTheYardWithItsViews) {
    PlacePlayer("Prison", {90.32f, 0, 5.5f}, "indoor");
    player->PhysicalBody()->SetFacingDirection({0, 1});
    // The interaction component needs frames to pick up the door he now faces.
    RunFor(0.3f);
    const Ref<Wgo> door = player->GetPlayerInteractionComponent()->WgoUnderInteraction();
    ASSERT_TRUE(door && door->Data());
    EXPECT_EQ(door->Data()->id, "prison_door");

    bool screenWentBlack = false, overlayShowed = false, controlWasTaken = false;
    PressKey(KeyCode::E);
    RunUntil(
        [&] {
            // Fade, overlay and lost control come and go during the wait, so each is gathered
            // frame by frame. The scene is checked before IsBackInControl, which may still hold
            // before the door has answered the key.
            screenWentBlack |= MireUI::Get<UIFade>()->IsFadeShowing();
            overlayShowed |= MireUI::Get<UILoadingOverlay>()->IsShown();
            controlWasTaken |= !player->IsControlsEnabled();
            return player->GetPlayerData()->currentGameSceneId == "RuinedTemple" && IsBackInControl();
        },
        20);

    EXPECT_TRUE(screenWentBlack);
    EXPECT_TRUE(overlayShowed);
    EXPECT_TRUE(controlWasTaken);
    EXPECT_EQ(arrivals, 1);
    const Vector3 arrival = player->GetPlayerData()->Position();
    List<std::string> viewsAround;
    for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
        const bool isNear = Vector3::Distance(view->GetTransform()->Position(), arrival) < 8;
        // A view counts only if it has data, is active and lies less than 8 from the arrival, so a
        // door that is hidden or far off does not pass.
        if (view->Data() && view->IsActiveAndEnabled() && isNear) viewsAround.Add(view->Data()->id);
    }
    EXPECT_TRUE(viewsAround.Contains("temple_door")) << "the yard's side of the door is there on arrival";
    EXPECT_TRUE(viewsAround.Contains("kiln"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "trying to load already loading or loaded GameScene"))
        << "the yard stays loaded under the cellar: it is not asked for again";
    EXPECT_NE(WeatherSystem::Instance()->GetAudioMixerStateController()->ActiveLayer(),
              AudioMixerSnapshotLayer::NotDirectlyInGame);
    RunFor(1.0f);
    Screenshot("teleport_cellar_door_arrival");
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
    // No frames run after the call, so control is checked just as the refusal left it.
    EXPECT_FALSE(PlayerController::Teleport(New<Refusing>()));
    EXPECT_TRUE(player->IsControlsEnabled());
}

}  // namespace
}  // namespace hollowmere
