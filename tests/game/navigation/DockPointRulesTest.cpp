/*
 * Checks that conditional drawer rules react to workers taking and leaving a bench's dock points.
 * The bench gets its two dock points from a baked collection written as content, and DrawerOnBench
 * builds a view, a part and a drawer whose rules come from the test as YAML. Results are seen from
 * outside, either in the static list of DockNotingAction or through the worker's animation event.
 * Initialising the drawer already runs the rules once, so occupancy set before it counts too.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/rules/ConditionalDrawer.h"
#include "game/world/objects/rules/ConditionalDrawerActionBase.h"
#include "support/game/NavigationSceneTest.h"

namespace hollowmere {

// Remembers each result that reached it.
class DockNotingAction : public ConditionalDrawerActionBase {
public:
    // The drawer makes the action from YAML and the test holds no reference to it, so the results
    // are static. All tests of the process share the list, which is why SetUp clears it.
    static inline List<bool> results;

    void Execute(const Ref<ConditionalDrawerContext>&, bool conditionMet) override { results.Add(conditionMet); }
};

// The rules name the action by its type, so it has to be known to reflection before a drawer is
// read from YAML.
REFLECT(DockNotingAction, ConditionalDrawerActionBase) {}

namespace {

// A bench with two places for workers, and a worker.
class DockPointRulesTest : public NavigationSceneTest {
protected:
    const char* BalanceRows() const override {
        return "itemDefs: [{id: empty}, {id: inventory}]\nwgoDefs: [{id: bench}, {id: helper}]";
    }

    void SetUp() override {
        NavigationSceneTest::SetUp();
        // The order of dockPoints gives the index that Dock takes: 0 faces Up at z = -1, and 1
        // faces Left at x = 1.
        WriteContent("WgoPartBakedDataCollection.yaml", R"(
type: WgoPartBakedDataCollection
dataList:
  - id: bench
    pointsList: [{hash: 16336, dockPoints: [{position: [0, 0, -1], direction: Up}, {position: [1, 0, 0], direction: Left}]}]
)");
        // The reference is set before the bench is added, so that the bench's part data can find
        // its dock points.
        WgoPartBakedDataCollection::SetReference(Assets::LoadByTypeName<WgoPartBakedDataCollection>());
        bench = Scene("temple")->AddWgoData("bench", {0, 0, 0});
        worker = Scene("temple")->AddWgoData("helper", {3, 0, 0});
        DockNotingAction::results.Clear();
    }

    // The order matters: the view gets its data first, then the part is tied to the view, and only
    // then does the drawer start on the part, because its rules ask about the bench behind it.
    Ref<ConditionalDrawer> DrawerOnBench(std::string_view rulesYaml) {
        const Ref<Wgo> view = New<SceneObject>("Bench")->AddComponent<Wgo>();
        view->SetData(bench);
        // Format turns doubled braces into single ones, so only the {} after rules is filled in.
        const Ref<SceneObject> partObject =
            Spawn(Format("{{WgoPart: {{}}, ConditionalDrawer: {{rules: {}}}}}", rulesYaml));
        const Ref<WgoPart> part = partObject->GetComponent<WgoPart>();
        part->Init(view);
        const Ref<ConditionalDrawer> drawer = partObject->GetComponent<ConditionalDrawer>();
        drawer->Init(part);
        return drawer;
    }

    Ref<DockPointData> Dock(int index) const { return bench->MainWgoPartData()->GetDockPointByIndex(index); }

    Ref<WgoData> bench;
    Ref<WgoData> worker;
};

TEST_F(DockPointRulesTest, AnEventOnlyOccupancyRuleHoldsOnlyWhenAnOccupancyEventAsks) {
    DrawerOnBench(
        "[{condition: {type: DockPointStatusChangedCondition, eventOnly: true}, "
        "actions: [{type: DockNotingAction}]}]");
    ASSERT_TRUE(Dock(0));
    Dock(0)->Occupy(worker->UniqueId());
    Dock(0)->UnOccupy();
    // The first false comes from Init, when no event is asking; taking the place then gives true
    // and leaving it gives false.
    EXPECT_EQ(DockNotingAction::results, List<bool>({false, true, false}));
}

TEST_F(DockPointRulesTest, WorkersAtTheDockPointsPlayTheStateWhileTheRuleHolds) {
    List<AnimationState> states;
    worker->OnAnimationStateSet.Add(Unowned, [&](AnimationState state) { states.Add(state); });
    // The worker stands at the dock before the drawer exists, so the rules find him there on their
    // first run. The listener is added earlier still, in order to miss no state.
    Dock(1)->Occupy(worker->UniqueId());
    const Ref<ConditionalDrawer> drawer = DrawerOnBench(
        "[{condition: {type: DockPointStatusChangedCondition}, "
        "actions: [{type: SetOccupiedDockPointsWgoAnimationStateAction, animationState: WorkHands}]},"
        " {condition: {type: TakenDockPointChangedCondition, takenDockPointParentWgoId: bench}, "
        "actions: [{type: SetOccupiedDockPointsWgoAnimationStateAction, animationState: WorkHands}]}]");
    // The rules run in the order they are listed and reach the same worker: the first holds and
    // sets WorkHands, and the second, which does not hold, sets him back to Idle.
    EXPECT_EQ(states, List<AnimationState>({AnimationState::WorkHands, AnimationState::Idle}))
        << "the second rule fails: the bench stands at no dock point";
}

}  // namespace
}  // namespace hollowmere
