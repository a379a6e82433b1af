/*
 * Swings the keeper's sword at enemies that take no action, and tells from their hit points whom
 * the blade reached. The fixture arms him, fills his stamina and finds the blade's hit box; each
 * test then spawns its targets around him and sets which way he faces. Place and facing decide
 * each blow. Waits follow the player's attack state or a loss of hit points more than fixed times,
 * so a swing may take as long as it needs.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/attacks/SwordHitBox.h"
#include "game/fights/agents/debug/DevTestAgentsController.h"
#include "game/player/AttackPlayerStates.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/SSM.h"
#include "game/player/StaminaSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// Never gives a command and keeps no state, so one instance can serve all the agents a test
// spawns.
class IdleAI : public AgentAI {
public:
    Ref<MobCommand> GetCommand(const Ref<FightingAgent>&, const PotentialTargets&) override { return nullptr; }
};

// The keeper swings his sword at zombies that stand still beside him in the yard of a new game.
class SwordFightPlayTest : public YardPlayTest {
protected:
    void SetUp() override {
        YardPlayTest::SetUp();
        player->GetAttackComponent()->EquipWeapon(ItemType::Sword);
        // As a fight begins: out of one the keeper's stamina neither fills nor comes back.
        player->GetPlayerData()->staminaSystem->SetMax();
        // The blade's object is inactive outside a swing, so the search has to include inactive
        // ones.
        blade = player->GetComponentInChildren<SwordHitBox>(Inactive::Include);
        ASSERT_TRUE(blade);
    }

    // The offset is along the world's axes from the keeper's position, whichever way he faces. A
    // failed spawn comes back as null, so tests assert the result before using it.
    Ref<FightingAgent> Zombie(Vector3 offset, std::string id = "zmb_biter") {
        const Vector3 at = player->GetPlayerData()->Position() + offset;
        const Ref<FightingAgent> agent = DevTestAgentsController::Instance()->SpawnTestAgent(std::move(id), at, idle);
        if (agent) agent->GetWgo()->SetIsActiveCombatant(true);
        return agent;
    }

    static int HpOf(const Ref<FightingAgent>& agent) { return agent->GetWgo()->Data()->HpComponent()->Hp(); }
    static int MaxHpOf(const Ref<FightingAgent>& agent) { return agent->GetWgo()->Data()->HpComponent()->MaxHpValue(); }

    bool BladeIsOut() const { return blade->GetSceneObject()->IsActiveSelf(); }

    // One swing with the attack key, to its end.
    void Swing() {
        PressKey(KeyCode::Space);
        // The first wait is needed because the attack state may not have begun right after the
        // press; the second wait alone could then end at once, before the swing.
        RunUntil([&] { return Is<AttackSwordDefaultPlayerState>(player->Ssm()->CurState()); });
        RunUntil([&] { return !Is<AttackSwordDefaultPlayerState>(player->Ssm()->CurState()); });
    }

    Ref<AgentAI> idle = New<IdleAI>();
    Ref<SwordHitBox> blade;
};

TEST_F(SwordFightPlayTest, ASwingStrikesTheZombieInFrontOfTheKeeperAndNotTheOneBehindHim) {
    // Both zombies stand 0.6 away on opposite sides, so facing alone decides which one is struck.
    player->PhysicalBody()->SetFacingDirection({1, 0});
    const Ref<FightingAgent> front = Zombie({0.6f, 0, 0});
    const Ref<FightingAgent> behind = Zombie({-0.6f, 0, 0});
    ASSERT_TRUE(front && behind);
    Step(2);
    EXPECT_FALSE(BladeIsOut()) << "the blade strikes nothing before the swing";
    const float stamina = player->GetPlayerData()->GetRes("stamina");

    PressKey(KeyCode::Space);
    bool bladeWasOut = false;
    RunUntil([&] {
        // Remembers that the blade was out in any frame, as it may be put away again by the time
        // the loop ends.
        bladeWasOut = bladeWasOut || BladeIsOut();
        return HpOf(front) < MaxHpOf(front);
    });
    EXPECT_TRUE(bladeWasOut);
    EXPECT_LT(player->GetPlayerData()->GetRes("stamina"), stamina) << "a swing costs stamina";
    // Kept to compare half a second later: a second hit from the same swing would lower it
    // further.
    const int struck = HpOf(front);
    Screenshot("sword_swing_strikes_a_zombie");

    RunFor(0.5f);
    EXPECT_FALSE(BladeIsOut()) << "the blade is put away with the swing";
    EXPECT_EQ(HpOf(front), struck) << "one swing strikes once";
    EXPECT_EQ(HpOf(behind), MaxHpOf(behind));
}

// The door that the carrier holds before him stops a blow from the front; from behind, facing as he does, the blade
// passes by the door to his body.
TEST_F(SwordFightPlayTest, ADoorCarrierBlocksASwingFromTheFrontAndIsHurtFromBehind) {
    const Ref<FightingAgent> carrier = Zombie({0, 0, 1}, "zmb_door_carrier");
    ASSERT_TRUE(carrier);
    carrier->SetFacingDirection({0, 1}, true);
    const Vector3 at = carrier->GetWgo()->Data()->Position();  // where the ground let him stand

    // The carrier faces +z, so this spot is before his door, and the keeper turns to -z to meet
    // him.
    player->SetPosition(at + Vector3(0, 0, 0.9f));
    player->PhysicalBody()->SetFacingDirection({0, -1});
    Step(2);
    Swing();
    EXPECT_EQ(HpOf(carrier), MaxHpOf(carrier)) << "the door takes the blow";

    player->SetPosition(at - Vector3(0, 0, 0.6f));
    player->PhysicalBody()->SetFacingDirection({0, 1});
    // Sets the facing again, so that a turn made during the first swing cannot bring the door
    // round to the keeper.
    carrier->SetFacingDirection({0, 1}, true);
    Step(2);
    Swing();
    EXPECT_LT(HpOf(carrier), MaxHpOf(carrier)) << "struck in the back";
}

TEST_F(SwordFightPlayTest, WithAPadTheKeeperTurnsWithTheStickAndSwingsWithTheTrigger) {
    // Starts with his back to the zombie, so a hit shows that the stick turned him.
    player->PhysicalBody()->SetFacingDirection({1, 0});
    const Ref<FightingAgent> left = Zombie({-0.65f, 0, 0});
    ASSERT_TRUE(left);
    ConnectPad();
    MoveLeftStick({-1, 0});
    RunFor(0.1f);
    MoveLeftStick({0, 0});
    Step(2);
    EXPECT_LT(player->GetPlayerData()->GetDirection().x, 0) << "the stick turned him";

    HoldButton(PadButton::RightTrigger);  // a trigger is pulled over a few frames
    Step(2);
    ReleaseButton(PadButton::RightTrigger);
    RunUntil([&] { return HpOf(left) < MaxHpOf(left); });
}

TEST_F(SwordFightPlayTest, TheNextSwingStrikesTheSameZombieAgain) {
    player->PhysicalBody()->SetFacingDirection({0, 1});
    const Ref<FightingAgent> front = Zombie({0, 0, 0.6f});
    ASSERT_TRUE(front);
    Step(2);
    int before = HpOf(front);
    // The count is taken anew after each swing ends, so the second pass needs a further loss. If a
    // blow took 3 of 10, the passes would wait for less than 10 and then less than 7.
    for (int swing = 1; swing <= 2; swing++) {
        PressKey(KeyCode::Space);
        RunUntil([&] { return HpOf(front) < before; });
        RunUntil([&] { return !Is<AttackSwordDefaultPlayerState>(player->Ssm()->CurState()); });
        before = HpOf(front);
    }
}

}  // namespace
}  // namespace hollowmere
