#include "engine/input/KeyCode.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/building/BuildMoveHelper.h"
#include "game/crafting/CraftComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/rules/ConditionalDrawer.h"
#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"
#include "game/world/objects/rules/ConditionalDrawerRule.h"
#include "support/game/BuildDeskPlayTest.h"

namespace hollowmere {

// A rule on craft status that counts how often it is asked.
class CraftStatusCountingCondition : public ConditionalDrawerConditionBase {
public:
    int evaluations = 0;

    ConditionalEventType EventType() const override { return ConditionalEventType::CraftStatusChanged; }
    bool IsValid(const Ref<ConditionalDrawerContext>&) override { return true; }
    bool Evaluate(const Ref<ConditionalDrawerContext>&) override {
        ++evaluations;
        return false;
    }
};

REFLECT(CraftStatusCountingCondition, ConditionalDrawerConditionBase) {}

namespace {

// The yard's tool rack serves the workbench. Its looks may follow the bench's crafts, and a move of the bench (which
// takes the rack along) must neither leave them following while both are carried nor lose or double that link.
class BuildMoveRulesPlayTest : public BuildDeskPlayTest {
protected:
    void SetUp() override {
        BuildDeskPlayTest::SetUp();
        rack = PlacedRecordOf("tool_rack");
        ASSERT_TRUE(rack);
        ASSERT_TRUE(rack->WorkbenchParents().Contains(YardWorkbench()->UniqueId()));
        const Ref<WgoPart> part = ViewOf("tool_rack")->MainWgoPart();
        ASSERT_TRUE(part);
        const Ref<ConditionalDrawer> drawer = part->GetSceneObject()->AddComponent<ConditionalDrawer>();
        const Ref<ConditionalDrawerRule> rule = New<ConditionalDrawerRule>();
        counter = New<CraftStatusCountingCondition>();
        rule->condition = counter;
        drawer->AddRule(rule);
        drawer->Init(part);
        drawer->SubscribeToParentCraftStatusChanged(rack);
    }

    // How often the rack's rule answered one change of the bench's craft status.
    int EvaluationsOnABenchCraftChange() const {
        const int before = counter->evaluations;
        YardWorkbench()->GetCraftComponent()->OnStatusChanged(CraftComponentStatus::Started);
        return counter->evaluations - before;
    }

    void LiftTheBench() {
        ChooseModeAtDesk(BuildingDef::BuildingMode::Move);
        PointAt(WORKBENCH_SPOT);
        Click();
        ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
        ASSERT_TRUE(BuildMoveHelper::IsLifted(rack->UniqueId()));
    }

    Ref<WgoData> rack;
    Ref<CraftStatusCountingCondition> counter;
};

TEST_F(BuildMoveRulesPlayTest, TheRacksLooksIgnoreTheBenchsCraftsWhileCarriedAndFollowThemAgainOncePlaced) {
    ASSERT_EQ(EvaluationsOnABenchCraftChange(), 1);
    LiftTheBench();
    EXPECT_EQ(EvaluationsOnABenchCraftChange(), 0) << "the carried rack still follows the bench";
    PointAt(FREE_SPOT);
    Click();
    ASSERT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_EQ(EvaluationsOnABenchCraftChange(), 1) << "the placed rack follows the bench not once";
}

TEST_F(BuildMoveRulesPlayTest, ACancelledMoveLeavesTheRackFollowingTheBenchOnce) {
    LiftTheBench();
    Click(KeyCode::Mouse1);
    ASSERT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_EQ(EvaluationsOnABenchCraftChange(), 1);
}

}  // namespace
}  // namespace hollowmere
