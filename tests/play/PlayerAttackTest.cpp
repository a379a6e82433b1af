#include "engine/animation/Animator.h"
#include "engine/input/KeyCode.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/attacks/SwordAttackEmulationComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/player/AttackPlayerStates.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/SSM.h"
#include "game/player/states/FreePlayerState.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The attack states entered as the input handler enters them, in the yard of a new game.
class PlayerAttackTest : public YardPlayTest {
protected:
    Ref<SSM> Machine() const { return player->Ssm(); }
    Ref<PlayerPhysicalBody> Body() const { return player->PhysicalBody(); }
    Ref<PlayerData> Record() const { return player->GetPlayerData(); }
};

TEST_F(PlayerAttackTest, TheGuardedStanceWalksAtHalfSpeedKeepingItsFacingUntilTheFocusIsLetGo) {
    Body()->SetFacingDirection({1, 0});
    HoldKey(KeyCode::Mouse1);
    Step();
    Machine()->ForceEnterState<AttackSwordFocusedPlayerState>();
    EXPECT_EQ(Machine()->GetState<AttackSwordFocusedPlayerState>()->FocusedDirection(), Direction::Right);
    EXPECT_FLOAT_EQ(Body()->SpeedMultiplier(), 0.5f);

    const float startX = Record()->Position().x;
    HoldKey(KeyCode::A);
    RunFor(1);
    EXPECT_LT(Record()->Position().x, startX - 0.3f) << "the stance walks";
    EXPECT_GT(Record()->GetDirection().x, 0) << "walking left still faces right";
    EXPECT_TRUE(Is<AttackSwordFocusedPlayerState>(Machine()->CurState()));
    Screenshot("player_sword_stance_walking_back");

    ReleaseKey(KeyCode::Mouse1);
    ReleaseKey(KeyCode::A);
    RunFor(0.1f);
    EXPECT_TRUE(Is<FreePlayerState>(Machine()->CurState()));
    EXPECT_FLOAT_EQ(Body()->SpeedMultiplier(), 1);
    HoldKey(KeyCode::A);
    RunFor(0.5f);
    EXPECT_LT(Record()->GetDirection().x, 0) << "out of the stance the player turns again";
}

TEST_F(PlayerAttackTest, AStandingSwingDashesAlongTheFacingAndLeavingItGivesTheControlBack) {
    // A step north of the kitchen range's back, which reaches into the yard's middle where the keeper is put.
    player->SetPosition({0, 0, 0.15f}, true, true);
    RunFor(0.2f);
    Body()->SetFacingDirection({0, -1});
    const Vector3 start = Record()->Position();
    Machine()->ForceEnterState<AttackSwordPlayerState>();
    EXPECT_FALSE(player->IsControlEnabledByType(TakenControlType::ByAttack));
    RunFor(0.4f);
    EXPECT_LT(Record()->Position().z, start.z - 0.05f) << "the dash goes the way the player faces";
    EXPECT_NEAR(Record()->Position().x, start.x, 0.02f);

    HoldKey(KeyCode::Mouse1);
    Step();
    Machine()->ForceEnterState<AttackSwordFocusedPlayerState>();
    EXPECT_TRUE(player->IsControlEnabledByType(TakenControlType::ByAttack));
}

// The bow layer plays its single shot, and the state ends with it, well before the second after which a shot that
// never started would be given up.
TEST_F(PlayerAttackTest, AShotEndsWithItsAnimation) {
    Machine()->ForceEnterState<AttackBowDefaultPlayerState>();
    RunFor(0.2f);
    EXPECT_TRUE(Is<AttackBowDefaultPlayerState>(Machine()->CurState()));
    EXPECT_TRUE(player->GetComponentInChildren<Animator>()->GetCurrentStateInfo(12).IsName("Single Shot"));
    RunFor(0.5f);
    EXPECT_TRUE(Is<FreePlayerState>(Machine()->CurState()));
}

TEST_F(PlayerAttackTest, ABowDrawnByTheMouseListensToTheRightButtonAloneAndForgetsTheMouseOnLeaving) {
    const Ref<AttackBowFocusedPlayerState> stance = Machine()->GetState<AttackBowFocusedPlayerState>();
    HoldKey(KeyCode::Mouse1);
    Step();
    stance->SetEnteredByMouse(true);
    Machine()->ForceEnterState<AttackBowFocusedPlayerState>();
    RunFor(0.3f);
    EXPECT_TRUE(Is<AttackBowFocusedPlayerState>(Machine()->CurState())) << "the focus key is not needed";
    EXPECT_FLOAT_EQ(Body()->SpeedMultiplier(), 0.5f);

    ReleaseKey(KeyCode::Mouse1);
    RunFor(0.1f);
    EXPECT_TRUE(Is<FreePlayerState>(Machine()->CurState()));
    EXPECT_FALSE(stance->EnteredByMouse());
    EXPECT_FLOAT_EQ(Body()->SpeedMultiplier(), 1);
}

// A scripted scene swings the keeper's sword through its animation alone.
TEST_F(PlayerAttackTest, AnEmulatedSwingPlaysTheSwordClipAndCallsBackWhenItIsOver) {
    const Ref<SwordAttackEmulationComponent> emulation =
        Body()->GetSceneObject()->AddComponent<SwordAttackEmulationComponent>();
    emulation->Init(player->GetAttackComponent(), player->View()->GetPlayerAnimation());
    int finished = 0;
    emulation->PerformAttack(Callback<>(Unowned, [&] { ++finished; }));
    EXPECT_TRUE(emulation->IsAttacking());
    emulation->PerformAttack(Callback<>(Unowned, [&] { finished += 10; }));  // one swing at a time
    Step(3);
    EXPECT_EQ(player->View()->GetPlayerAnimation()->GetAnimator()->GetCurrentStateInfo(11).name, "Swing");
    RunUntil([&] { return finished > 0; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(emulation->IsAttacking());
}

// A fight that ends takes the keeper's weapon away, here while he still holds the right button in the stance that
// faces the pointer: walking on without a weapon, he faces his way again.
TEST_F(PlayerAttackTest, AWeaponPutAwayInTheMouseStanceLeavesTheKeeperFacingHisWalk) {
    player->GetAttackComponent()->EquipWeapon(ItemType::Sword);
    const Vector3 pointer = CameraSystem::WorldToScreenPoint(Record()->Position() + Vector3(3, 0, 0));
    MoveMouse({pointer.x, pointer.y});
    HoldKey(KeyCode::Mouse1);
    RunFor(0.2f);
    ASSERT_TRUE(Is<AttackSwordFocusedPlayerState>(Machine()->CurState())) << "the right button takes the stance";
    ASSERT_GT(player->View()->GetAnimationDirection().x, 0.9f) << "facing the pointer";

    player->GetAttackComponent()->UnequipWeapon();
    RunFor(0.1f);
    ReleaseKey(KeyCode::Mouse1);
    HoldKey(KeyCode::A);
    RunFor(0.5f);
    EXPECT_LT(player->View()->GetAnimationDirection().x, -0.9f) << "walking left he faces left";
}

}  // namespace
}  // namespace hollowmere
