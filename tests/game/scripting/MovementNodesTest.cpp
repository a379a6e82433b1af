/*
 * Drives a villager's record with small flow graphs written as YAML text, then checks which steps
 * the flow reached and what became of the record. Start runs a graph through the
 * GlobalScriptsManager and puts the villager into the variable that the nodes read; the test then
 * fires an event by name and, where a walk takes time, advances the movement itself. Heard nodes
 * append to the shared list `passed`, so its order is the order in which the ports fired.
 */
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/world/data/WgoData.h"
#include "support/game/NavigationSceneTest.h"

namespace hollowmere {
namespace {

List<std::string> passed;

// Notes that the flow came by.
class Heard final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const auto text = AddValueInput<std::string>("Text");
        // The port is captured by copy because the local is gone once RegisterPorts returns; its
        // value is read anew each time the flow arrives.
        AddAction([=] { passed.Add(text.Value()); });
    }
};
REFLECT(Heard, HMCustomFlowNode) {}

// Scripts that walk, stop and turn a villager of the temple, whose record the variable "villager" holds.
class MovementNodesTest : public NavigationSceneTest {
protected:
    void SetUp() override {
        NavigationSceneTest::SetUp();
        passed.Clear();
        New<SceneObject>("Scripts")->AddComponent<GlobalScriptsManager>();
        villager = Scene("temple")->AddWgoData("villager", {0, 0, 0});
        // "well" lies four units from the villager and "here" right under it, so one walk takes
        // time and the other has no length.
        AddWaypoint("well", 1, {0, 0, 4}, "temple");
        AddWaypoint("here", 2, {0, 0, 0}, "temple");
    }

    const char* BalanceRows() const override {
        return "itemDefs: [{id: empty}, {id: inventory}]\nwgoDefs: [{id: villager}]";
    }

    // The variable is set only after the graph has started, so the flows here begin with OnEvent;
    // a step run from OnStart would find no villager yet.
    Ref<GlobalFlowScript> Start(const std::string& flows) {
        GlobalScriptsManager::RunFlowScript(Read<Ref<FlowGraph>>(ParseYaml("flows: " + flows, "walks.yaml")));
        const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();
        host->Runner()->Variables()->Set("villager", FlowValue::Of(villager));
        return host;
    }

    // `more` lands inside the node's settings and must bring its own leading comma. Doubled braces
    // are literal braces to Format.
    static std::string GoTo(const std::string& point, const std::string& more = {}) {
        return Format(
            "Flow_GoTo: {{WgoData: {{variable: villager}}, gdPointId: {0}, navigation: Direct{1}, "
            "OnFinish: [Heard: finished]}}, Heard: out",
            point, more);
    }

    Ref<WgoData> villager;
};

TEST_F(MovementNodesTest, AWalkToWhereTheWalkerStandsFinishesBeforeOutAndMeasuresNothing) {
    // The stale 7 proves that the walk writes the 0, which a record without the value might show
    // as well.
    villager->SetGameRes("lastGoToPathLength", 7);
    Start("[[OnEvent: go, " + GoTo("here", ", returnPathLength: true") + "]]")->FireEvent("go");
    EXPECT_EQ(passed, (List<std::string>{"finished", "out"}));
    EXPECT_EQ(villager->GetGameRes("lastGoToPathLength"), 0);
}

TEST_F(MovementNodesTest, AWalkWithoutNavigationFailsAtOnce) {
    log.ExpectError("cannot start path with movement type");
    Start(
        "[[OnEvent: go, Flow_GoTo: {WgoData: {variable: villager}, gdPointId: well, navigation: None, "
        "OnFinish: [Heard: finished]}, Heard: out]]")
        ->FireEvent("go");
    // A walk that cannot start still leaves through OnFinish, so a script that waits there goes
    // on.
    EXPECT_EQ(passed, (List<std::string>{"finished", "out"}));
}

TEST_F(MovementNodesTest, OnlyTheLastOfTwoWalksReportsItsArrival) {
    const Ref<GlobalFlowScript> host = Start(R"([
        [OnEvent: first, {Flow_GoTo: {WgoData: {variable: villager}, gdPointId: well, navigation: Direct,
                          OnFinish: [Heard: first]}}],
        [OnEvent: second, {Flow_GoTo: {WgoData: {variable: villager}, gdPointId: well, navigation: Direct,
                           OnFinish: [Heard: second]}}]])");
    host->FireEvent("first");
    // The second walk starts before the first has moved at all; it takes over the villager, and
    // the first one's OnFinish is dropped for good.
    host->FireEvent("second");
    Walk(villager->GetMovementComponent());
    EXPECT_EQ(passed, (List<std::string>{"second"}));
    EXPECT_EQ(villager->Position(), Vector3(0, 0, 4));
}

TEST_F(MovementNodesTest, AStoppedWalkNeverFinishesAndTheWalkerStandsStill) {
    const Ref<GlobalFlowScript> host = Start(R"([
        [OnEvent: go, {Flow_GoTo: {WgoData: {variable: villager}, gdPointId: well, navigation: Direct,
                       OnFinish: [Heard: finished]}}],
        [OnEvent: stop, {Flow_StopGoTo: {WgoData: {variable: villager}}},
         {Flow_IsMovingByMovementComponent: {WgoData: {variable: villager},
          '<color=green>✔</color>': [Heard: moving], '<color=red>✘</color>': [Heard: still]}}]])");
    host->FireEvent("go");
    StepFrames();
    // One step of movement puts the walk under way, so the stop meets a moving villager.
    game->movementSystem->CustomUpdate(FRAME_SECONDS);
    host->FireEvent("stop");
    // Movement is driven on after the stop, so a walk that had only been paused would show up
    // here.
    Walk(villager->GetMovementComponent(), 5);
    EXPECT_EQ(passed, (List<std::string>{"still"}));
    EXPECT_NE(villager->Position(), Vector3(0, 0, 4));
}

TEST_F(MovementNodesTest, TurningARecordTowardsAPointTakesItsGroundPlane) {
    Start(
        "[[OnEvent: go, Flow_SetDirection: {WgoData: {variable: villager}, setDirectionToPos: true, "
        "lookAtPos: [3, 0, -4]}]]")
        ->FireEvent("go");
    // The x and z of the point become the x and y of the direction. The villager stands at the
    // origin, so (3, 0, -4) gives (3, -4), not scaled to length one.
    EXPECT_EQ(villager->direction->Value(), Vector2(3, -4));
}

}  // namespace
}  // namespace hollowmere
