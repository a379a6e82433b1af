/*
 * Checks how pikemen share the four sides of one target and how the spot they walk to follows that
 * target. Each pikeman gets a modifier that picks a side in OnStart, keeps it up to date in
 * OnUpdate and gives it up in OnFinish or OnReachedDestination. The owners of the sides are kept
 * in a static table by the target's id, so modifiers see each other's choices and tests have to
 * start with the table cleared.
 */
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/attacks/PikeCombatGeometry.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

class SpearDestinationModifierTest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        // The table is static and would otherwise carry sides over from one test to the next.
        SpearDestinationModifier::ClearAttachedEntities();
        target = Fighter("zmb_biter", {});
    }

    // A pike fighter set on the target, with its side chosen.
    Ref<SpearDestinationModifier> Pikeman(Vector3 position) {
        const Ref<FightingAgent> agent = Fighter("npc_guard", position);
        const Ref<ScriptedCommand> chase = New<ScriptedCommand>();
        chase->SetTargetEntity(target->GetWgo());
        // The modifier is given only the agent and learns of the target through the agent's
        // command, so the command must be set before Init and OnStart.
        agent->SetCommand(chase);
        const Ref<SpearDestinationModifier> modifier = New<SpearDestinationModifier>();
        modifier->Init(agent);
        modifier->OnStart();
        reach = PikeCombatGeometry::ApproachDistance(agent);
        return modifier;
    }

    // Taking off the target's position leaves only the side and the distance, for instance (reach,
    // 0, 0) for the side towards +x.
    Vector3 Spot(const Ref<SpearDestinationModifier>& modifier) const {
        return modifier->GetCurrentTargetPosition() - target->GetWgo()->Data()->Position();
    }

    // A target without an entry in the table counts as 0, the same as one whose sides have no
    // owner.
    int OwnedSides() const {
        const auto* sides = SpearDestinationModifier::SidesOf(target->GetWgo()->CombatEntityUID());
        if (!sides) return 0;
        int owned = 0;
        for (const SpearDestinationModifier::SideWithOwner& side : *sides) owned += side.owner.IsEmpty() ? 0 : 1;
        return owned;
    }

    Ref<FightingAgent> target;
    float reach = 0;
};

TEST_F(SpearDestinationModifierTest, PikemenSpreadOverFreeSidesAndAFifthTakesOverTheNearest) {
    const Ref<SpearDestinationModifier> first = Pikeman({3, 0, 0.5f});
    EXPECT_EQ(Spot(first), (Vector3{reach, 0, 0}));
    // The side at +x is taken, and from z = -0.5 the one at -z is nearer than the one at +z. The
    // third, at z = 0.2, gets +z, and the fourth gets what is left.
    const Ref<SpearDestinationModifier> second = Pikeman({3, 0, -0.5f});
    EXPECT_EQ(Spot(second), (Vector3{0, 0, -reach}));
    const Ref<SpearDestinationModifier> third = Pikeman({3, 0, 0.2f});
    EXPECT_EQ(Spot(third), (Vector3{0, 0, reach}));
    const Ref<SpearDestinationModifier> fourth = Pikeman({3, 0, 0});
    EXPECT_EQ(Spot(fourth), (Vector3{-reach, 0, 0}));
    EXPECT_EQ(OwnedSides(), 4);

    // With no side free, the fifth shares the nearest one at +x; the first keeps walking to the
    // same spot although it lost the ownership.
    const Ref<SpearDestinationModifier> fifth = Pikeman({4, 0, 0});
    EXPECT_EQ(Spot(fifth), (Vector3{reach, 0, 0}));
    EXPECT_EQ(Spot(first), (Vector3{reach, 0, 0}));

    for (const auto& done : {first, second, third, fourth, fifth}) done->OnFinish();
    // Once the last one has finished, the whole entry is gone and not just emptied, whichever of
    // them owned a side.
    EXPECT_EQ(SpearDestinationModifier::SidesOf(target->GetWgo()->CombatEntityUID()), nullptr);
}

TEST_F(SpearDestinationModifierTest, TheSpotMovesWithTheTargetAndIsChosenAgainOnceItMovedTooFar) {
    const Ref<SpearDestinationModifier> pike = Pikeman({3, 0, 0});
    const Ref<WgoData> record = target->GetWgo()->Data();
    EXPECT_FLOAT_EQ(pike->CustomDestinationOffset(), 0.1f);

    record->SetPosition({0, 0, 0.35f});
    pike->OnUpdate(0.5f);
    // A drift of 0.35 keeps the old choice, so the remembered position is still the origin, while
    // the spot itself moves along by 0.35.
    EXPECT_EQ(pike->GetDebugInfo().SpearTargetPositionWhenSelected, (Vector3{}));
    EXPECT_EQ(pike->GetCurrentTargetPosition(), (Vector3{reach, 0, 0.35f}));

    record->SetPosition({-4, 0, 0});
    pike->OnUpdate(0.1f);
    EXPECT_EQ(pike->GetDebugInfo().SpearTargetPositionWhenSelected, (Vector3{-4, 0, 0}));
    pike->OnUpdate(0.1f);
    // This second jump is as long as the first, but comes 0.2 s after the last choice instead of
    // 0.6 s, so no new choice is made yet.
    record->SetPosition({-8, 0, 0});
    pike->OnUpdate(0.1f);
    EXPECT_EQ(pike->GetDebugInfo().SpearTargetPositionWhenSelected, (Vector3{-4, 0, 0}));

    pike->OnReachedDestination();
    EXPECT_EQ(OwnedSides(), 0);
}

}  // namespace
}  // namespace hollowmere
