/*
 * Takes one object through the whole life of a decoy: a gate is made a decoy by the fight
 * controller, its effects on the gate and on the fighters around it are checked, and then it is
 * turned back. The two biters are alike except for their distance, so the command each holds
 * afterwards shows which of them had to choose again.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshCut.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/DecoyComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

using Priority = MireConsts::Fighting::TargetAttackPriority;

class FightDecoyTest : public FighterFixture {
protected:
    static Ref<FightingGameController> Fights() { return FightingGameController::Instance(); }
};

TEST_F(FightDecoyTest, ADecoyDrawsTheFightersNearItAndTakesNoHarmUntilItIsADecoyNoMore) {
    // The gate stands at the origin, so each biter's x is its distance from it: 3 is inside the
    // five metres, 30 well outside.
    const Ref<Wgo> gate = Fighter("npc_gate", {0, 0, 0})->GetWgo();
    const Ref<FightingAgent> near = Fighter("zmb_biter", {3, 0, 0});
    const Ref<FightingAgent> far = Fighter("zmb_biter", {30, 0, 0});
    AddTarget(near->GetWgo());
    AddTarget(far->GetWgo());
    const Ref<ScriptedCommand> nearCommand = New<ScriptedCommand>();
    const Ref<ScriptedCommand> farCommand = New<ScriptedCommand>();
    near->SetCommand(nearCommand);
    far->SetCommand(farCommand);

    Fights()->AddWgoAsCustomDecoy(gate, false, Priority::Critical);

    EXPECT_TRUE(gate->GetComponentInChildren<DecoyComponent>());
    EXPECT_TRUE(gate->Data()->HpComponent()->IsImmuneToDamage());
    EXPECT_EQ(gate->AttackPriority(), static_cast<int>(Priority::Critical));
    const Ref<NavMeshCut> cut = gate->GetComponent<NavMeshCut>();
    EXPECT_TRUE(FightingGameController::IsRuntimeCustomDecoyNavmeshCut(cut));
    // An assertion, because the next line dereferences the entry.
    ASSERT_TRUE(targets->GetTargetInfo(gate));
    EXPECT_FALSE(targets->GetTargetInfo(gate)->IsPersistent());
    EXPECT_NE(near->CurrentCommand(), nearCommand) << "a fighter within five metres chooses again";
    EXPECT_EQ(far->CurrentCommand(), farCommand);

    Fights()->RemoveWgFromCustomDecoy(gate);
    // Frames are stepped before the checks, so the removal need not be complete when the call
    // returns.
    StepFrames();
    EXPECT_FALSE(targets->GetTargetInfo(gate));
    EXPECT_FALSE(gate->GetComponentInChildren<DecoyComponent>());
    EXPECT_FALSE(gate->GetComponent<NavMeshCut>());
}

}  // namespace
}  // namespace hollowmere
