/*
 * Climbs a ladder built by hand in the yard of a new game and checks where the climb starts, holds
 * and ends. SetUp puts the player in the yard, builds the ladder from two trigger boxes and lets
 * the game run briefly. The first test walks into the bottom box to find the ladder; the other
 * tests in the yard hand it to the climb controller and force the climbing state. The last test
 * needs no game and calls the controller's static geometry directly.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundController.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/SSM.h"
#include "game/player/ladder/Ladder.h"
#include "game/player/ladder/LadderClimbController.h"
#include "game/player/states/FreePlayerState.h"
#include "game/player/states/LadderPlayerState.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// A ladder from the ground up to a ledge two units high, two units behind the player's start.
class PlayerLadderTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        player = MainGame::GetPlayerController();
        ladder = BuildLadder();
        RunFor(0.2f);
    }

    // Both points are world positions, although the leaving point is a child of the edge: the
    // top's {0, 2, 1.6} is the very spot where the climbing test expects the player. The edge's
    // own transform serves as its start point.
    static Ref<LadderEdgePart> BuildEdge(const Ref<SceneObject>& root, LadderEdgePart::Part part, Vector3 start,
                                         Vector3 leave) {
        const Ref<SceneObject> edgeObject =
            New<SceneObject>(part == LadderEdgePart::Part::Bot ? "Bot" : "Top", root->GetTransform());
        edgeObject->GetTransform()->SetPosition(start);
        const Ref<BoxCollider> box = edgeObject->AddComponent<BoxCollider>();
        // Centred on its edge, the bottom box reaches from z 0.7 to 1.3, so the leaving point at
        // 0.6 lies outside it.
        box->SetSize({0.6f, 0.4f, 0.6f});
        box->SetTrigger(true);
        const Ref<LadderEdgePart> edge = edgeObject->AddComponent<LadderEdgePart>();
        edge->part = part;
        edge->startPoint = edgeObject->GetTransform();
        const Ref<SceneObject> leavePoint = New<SceneObject>("Leave", edgeObject->GetTransform());
        leavePoint->GetTransform()->SetPosition(leave);
        edge->tpPoint = leavePoint->GetTransform();
        return edge;
    }

    Ref<Ladder> BuildLadder() {
        const Ref<SceneObject> root = New<SceneObject>("Ladder");
        const Ref<Ladder> built = root->AddComponent<Ladder>();
        bottom = BuildEdge(root, LadderEdgePart::Part::Bot, {0, 0, 1}, {0, 0, 0.6f});
        top = BuildEdge(root, LadderEdgePart::Part::Top, {0, 2, 1.2f}, {0, 2, 1.6f});
        // The top goes first here, against the order in which the edges are built.
        built->SetParts(top, bottom);
        return built;
    }

    Vector3 Position() const { return player->PhysicalBody()->Rb()->Position(); }
    bool IsClimbing() const { return Is<LadderPlayerState>(player->Ssm()->CurState()); }

    // The ladder is handed over before the state is entered, because entering already moves the
    // player onto its nearest edge, with no step in between.
    void StartClimbing() {
        player->GetLadderClimbController()->SetLadderUnderInteraction(ladder);
        player->Ssm()->ForceEnterState<LadderPlayerState>();
    }

    Ref<PlayerController> player;
    Ref<Ladder> ladder;
    Ref<LadderEdgePart> bottom;
    Ref<LadderEdgePart> top;
};

TEST_F(PlayerLadderTest, WalkingIntoTheBottomEdgeFindsTheLadder) {
    HoldKey(KeyCode::W);
    RunUntil([&] { return player->GetLadderClimbController()->CanUse(); }, 2);
    ReleaseKey(KeyCode::W);
    EXPECT_EQ(player->GetLadderClimbController()->LadderUnderInteraction(), ladder);
}

TEST_F(PlayerLadderTest, UpClimbsToTheTopAndTheInteractionKeyStepsOffThereByKeysAndByPad) {
    ConnectPad();
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "keys");
        usesPad = pad;
        // The first pass ends up at the top. Without this the second climb would start on the top
        // edge, which would then be the nearest.
        PlacePlayerInTheYard();
        RunFor(0.2f);
        StartClimbing();
        EXPECT_TRUE(IsClimbing());
        EXPECT_FALSE(player->IsControlsEnabled());
        EXPECT_EQ(Position(), Vector3(0, 0, 1)) << "the climb starts on the nearest edge";

        Steer({0, 1});
        // The way is about 2.01 units long. Steering on for all three seconds also shows that the
        // climb stops at the edge instead of running past it.
        RunFor(3);
        Steer({0, 0});
        EXPECT_LT(Vector3::Distance(Position(), Vector3(0, 2, 1.2f)), 0.01f) << "and holds at the top";
        EXPECT_TRUE(IsClimbing()) << "without leaving by itself";

        pad ? PressButton(PadButton::South) : PressKey(KeyCode::E);
        Step();
        EXPECT_FALSE(IsClimbing());
        EXPECT_LT(Vector2::Distance({Position().x, Position().z}, {0, 1.6f}), 0.01f) << "on the top's leaving point";
        EXPECT_GT(Position().y, 1.9f);
        EXPECT_TRUE(player->IsControlsEnabled());
    }
}

TEST_F(PlayerLadderTest, OneClimbingStepSoundsOnceHoweverOftenItsEventComes) {
    StartClimbing();
    Steer({0, 1});
    RunFor(0.4f);
    Steer({0, 0});
    const auto steps = [] {
        return MireAudio::Instance()
            ->ActiveSources()
            .FindAll([](const Ref<SoundController>& sound) { return sound->id == "ladder_climb"; })
            .Count();
    };
    // Counted after the climb, which may have sounded steps of its own. The two events then come
    // without a step of the game between them.
    const int before = steps();
    const Ref<PlayerAnimation> animation = player->View()->GetPlayerAnimation();
    animation->OnClimbStep();
    animation->OnClimbStep();
    EXPECT_EQ(steps(), before + 1);
}

TEST_F(PlayerLadderTest, UpAndDownTogetherClimbUp) {
    StartClimbing();
    HoldKey(KeyCode::W);
    HoldKey(KeyCode::S);
    RunFor(0.5f);
    // The climb starts at height 0, where two keys that cancelled each other would have left the
    // player.
    EXPECT_GT(Position().y, 0.3f);
}

TEST_F(PlayerLadderTest, TheInteractionKeyHalfwayUpDoesNotLeaveTheLadder) {
    StartClimbing();
    HoldKey(KeyCode::W);
    // Has to end between the edges: at the top the same key would step off.
    RunFor(0.8f);
    ReleaseKey(KeyCode::W);
    PressKey(KeyCode::E);
    Step();
    EXPECT_TRUE(IsClimbing());
}

TEST(LadderGeometry, AStepGoesTowardsItsTargetAndStaysOnTheSegment) {
    EXPECT_EQ(LadderClimbController::ClimbDelta({0, 0, 0}, {0, 2, 0}, 0.5f), Vector3(0, 0.5f, 0));
    // Only 0.1 is left to the target, so the step of 0.5 is cut to that.
    EXPECT_EQ(LadderClimbController::ClimbDelta({0, 1.9f, 0}, {0, 2, 0}, 0.5f), Vector3(0, 0.1f, 0));
    // On the target there is no direction left to go, and the step is zero.
    EXPECT_EQ(LadderClimbController::ClimbDelta({0, 2, 0}, {0, 2, 0}, 0.5f), Vector3::ZERO);
    EXPECT_EQ(LadderClimbController::ClimbDelta({0, 0, 0}, {0, 2, 0}, 0), Vector3::ZERO);
    // Each axis is held between the two ends, whichever of them is larger there: x 1 becomes 0.2,
    // y 3 becomes 2 and z -1 becomes 0.
    EXPECT_EQ(LadderClimbController::ClampToLadderSegment({1, 3, -1}, {0, 2, 0.5f}, {0.2f, 0, 0}), Vector3(0.2f, 2, 0));
}

}  // namespace
}  // namespace hollowmere
