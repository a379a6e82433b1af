/*
 * Checks the walk command that Event_03_GoToDir gives a fighter. The destination is the fighter's
 * position plus the direction times the distance, and every command brings a destination modifier
 * of its own. Only the command's values are examined; no frame is stepped and nobody walks.
 */
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/scripting/Event_03_GoToDir.h"
#include "game/world/objects/Wgo.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class ScriptedFighterTest : public engine::SceneTest {
protected:
    // A fighter standing at the given place.
    static Ref<FightingAgent> FighterAt(Vector3 position) {
        const Ref<SceneObject> body = New<SceneObject>("Fighter");
        body->GetTransform()->SetPosition(position);
        const Ref<FightingAgent> agent = body->AddComponent<FightingAgent>();
        // The agent has to be told of its world object, since GetCommand gives no command to an
        // agent without one.
        agent->SetWgo(body->AddComponent<Wgo>());
        return agent;
    }
};

TEST_F(ScriptedFighterTest, WalksTheDistanceAlongTheDirectionFromWhereItStands) {
    struct Case {
        Vector3 start;
        Vector3 direction;
        float distance;
        Vector3 destination;
    };
    // The direction is used at its full length: (1, 1, 1) plus 0.5 times (2, 0, 1) is (2, 1, 1.5).
    // A distance of 0 still yields a command, and -2 walks backwards, from x 4 to x 2.
    for (const Case& c : List<Case>{
             {{0, 0, 0}, {1, 0, 0}, 5, {5, 0, 0}},
             {{2, 0, -3}, {0, 0, -1}, 1.5f, {2, 0, -4.5f}},
             {{1, 1, 1}, {2, 0, 1}, 0.5f, {2, 1, 1.5f}},
             {{4, 0, 4}, {1, 0, 0}, 0, {4, 0, 4}},
             {{4, 0, 4}, {1, 0, 0}, -2, {2, 0, 4}},
         }) {
        const Ref<Event_03_GoToDir> ai = New<Event_03_GoToDir>();
        ai->Direction = c.direction;
        ai->Distance = c.distance;
        const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(ai->GetCommand(FighterAt(c.start), nullptr));
        ASSERT_TRUE(walk);
        EXPECT_EQ(walk->CustomPosition(), c.destination) << c.distance;
        EXPECT_TRUE(walk->DestinationModifier());
    }
}

TEST_F(ScriptedFighterTest, EachCommandGetsItsOwnDestinationModifier) {
    const Ref<Event_03_GoToDir> ai = New<Event_03_GoToDir>();
    const Ref<FightingAgent> agent = FighterAt({});
    const Ref<MobCommandGoTo> first = As<MobCommandGoTo>(ai->GetCommand(agent, nullptr));
    const Ref<MobCommandGoTo> second = As<MobCommandGoTo>(ai->GetCommand(agent, nullptr));
    // The references are compared, so even the same event and the same fighter must not share one
    // modifier between two commands.
    EXPECT_NE(first->DestinationModifier(), second->DestinationModifier());
}

TEST_F(ScriptedFighterTest, AFighterWithoutAWorldObjectGetsNoCommand) {
    const Ref<Event_03_GoToDir> ai = New<Event_03_GoToDir>();
    log.ExpectError("Event_03_GoToDir: the fighter has no world object to walk from");
    EXPECT_FALSE(ai->GetCommand(New<SceneObject>("Loose")->AddComponent<FightingAgent>(), nullptr));
    log.ExpectError("Event_03_GoToDir: the fighter has no world object to walk from");
    // A null fighter is handled like one without a world object: the same error and no command.
    EXPECT_FALSE(ai->GetCommand(nullptr, nullptr));
}

}  // namespace
}  // namespace hollowmere
