/*
 * Checks the single pieces of a visual rule without a scene or a record: number comparison, the
 * rule's own flow, the action that shows or hides an object, and the fighting agent condition. A
 * scripted condition and a recording action stand at the two ends of a rule, so what passes
 * between them can be read off directly. Most calls give null as the context, which works because
 * the pieces concerned do not need one.
 */
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "game/fights/agents/FightingAgentCondition.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/rules/ConditionalDrawer.h"
#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"
#include "game/world/objects/rules/ConditionalDrawerRule.h"
#include "game/world/objects/rules/actions/SetActiveActions.h"
#include "game/world/objects/rules/conditions/ItemConditions.h"
#include "game/world/objects/rules/conditions/ObjectStateConditions.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {

// A condition that answers what the test says and counts how often it was asked.
class ScriptedCondition : public ConditionalDrawerConditionBase {
public:
    ConditionalEventType kind = ConditionalEventType::GameResChanged;
    // Validity and result are separate answers: an invalid condition keeps the actions from
    // running, while a false result is passed on to them.
    bool valid = true;
    bool result = true;
    int evaluations = 0;

    ConditionalEventType EventType() const override { return kind; }
    bool IsValid(const Ref<ConditionalDrawerContext>&) override { return valid; }
    bool Evaluate(const Ref<ConditionalDrawerContext>&) override {
        ++evaluations;
        return result;
    }
};

// Remembers every result that reached it.
class RecordingAction : public ConditionalDrawerActionBase {
public:
    // Keeps the outcomes in order, so a test sees both how often the action ran and with what.
    List<bool> results;
    int resets = 0;

    void Execute(const Ref<ConditionalDrawerContext>&, bool conditionMet) override { results.Add(conditionMet); }
    void Reset(const Ref<ConditionalDrawerContext>&) override { ++resets; }
};

REFLECT(ScriptedCondition, ConditionalDrawerConditionBase) {}
REFLECT(RecordingAction, ConditionalDrawerActionBase) {}

namespace {

using Op = ComparisonOperator;

// Builds the smallest complete rule; a test may add further actions to it.
Ref<ConditionalDrawerRule> RuleOf(const Ref<IConditionalDrawerCondition>& condition,
                                  const Ref<IConditionalDrawerAction>& action) {
    const Ref<ConditionalDrawerRule> rule = New<ConditionalDrawerRule>();
    rule->condition = condition;
    rule->actions.Add(action);
    return rule;
}

TEST(VisualRuleComparisonTest, RangesIncludeTheEndsTheyNameAndFloatsAreEqualWithinAMillionth) {
    struct Case {
        float value;
        Op op;
        float target;
        float target2;
        bool expected;
    };
    // Equality allows a difference in proportion to the size of the numbers. At 1000 a millionth
    // part is 0.001, so 1000.0005 still counts as equal; at 1 it is 0.000001, so 1.00001 does not.
    // A range given backwards, 5 to 2, contains nothing, because 3 is not at least 5. An operator
    // outside the enum gives false even though the value equals both targets.
    const List<Case> cases = {
        {2, Op::Between, 2, 5, true},
        {5, Op::Between, 2, 5, true},
        {2, Op::BetweenExcludeLeft, 2, 5, false},
        {5, Op::BetweenExcludeLeft, 2, 5, true},
        {5, Op::BetweenExcludeRight, 2, 5, false},
        {2, Op::BetweenExcludeBoth, 2, 5, false},
        {5, Op::BetweenExcludeBoth, 2, 5, false},
        {3, Op::Between, 5, 2, false},
        {1000.0005f, Op::Equal, 1000, 0, true},
        {1.00001f, Op::Equal, 1, 0, false},
        {0, Op::Equal, 0, 0, true},
        {1, Op::Less, 2, 0, true},
        {2, Op::LessOrEqual, 2, 0, true},
        {2, Op::Greater, 2, 0, false},
        {2, Op::GreaterOrEqual, 2, 0, true},
        {2, static_cast<Op>(42), 2, 2, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(Format("{} {} {} {}", each.value, each.op, each.target, each.target2));
        EXPECT_EQ(ConditionalDrawerConditionBase::CompareValues(each.value, each.op, each.target, each.target2),
                  each.expected);
        const int asInt = Math::ToInt(each.value);
        // Rows with a whole value are run again through the integer overload, which must agree
        // with the float one. Equal is left out, since its rows are about the float tolerance.
        if (static_cast<float>(asInt) == each.value && each.op != Op::Equal) {
            EXPECT_EQ(ConditionalDrawerConditionBase::CompareValues(asInt, each.op, Math::ToInt(each.target),
                                                                    Math::ToInt(each.target2)),
                      each.expected);
        }
    }
}

TEST(VisualRuleTest, AnInvalidConditionLeavesTheActionsAloneAndAValidOneReachesThemOnBothOutcomes) {
    const Ref<ScriptedCondition> condition = New<ScriptedCondition>();
    const Ref<RecordingAction> action = New<RecordingAction>();
    const Ref<ConditionalDrawerRule> rule = RuleOf(condition, action);
    // An empty entry among the actions must be passed over, in evaluation as well as in the reset
    // at the end.
    rule->actions.Add(nullptr);

    rule->Evaluate(nullptr);
    condition->result = false;
    rule->Evaluate(nullptr);
    // Three evaluations have run by the check below, but the invalid one adds no entry, so the
    // list holds just the first two outcomes.
    condition->valid = false;
    rule->Evaluate(nullptr);
    EXPECT_EQ(action->results, (List<bool>{true, false}));

    // A rule without a condition reports no event type and runs nothing, so the count stays at 2.
    rule->condition = nullptr;
    rule->Evaluate(nullptr);
    EXPECT_EQ(rule->EventType(), ConditionalEventType::None);
    EXPECT_EQ(action->results.Count(), 2);
    // Reset does not depend on the condition: it still reaches the action although the condition
    // is gone.
    rule->Reset(nullptr);
    EXPECT_EQ(action->resets, 1);
}

TEST(VisualRuleTest, SetActiveShowsItsTargetByTheResultOrAgainstIt) {
    const Ref<SceneObject> target = New<SceneObject>("Smoke");
    const Ref<SetActiveAction> shows = New<SetActiveAction>();
    shows->target = target;
    // An unmet condition hides the target, and the same result with the logic inverted shows it.
    shows->Execute(nullptr, false);
    EXPECT_FALSE(target->IsActiveSelf());
    shows->invertLogic = true;
    shows->Execute(nullptr, false);
    EXPECT_TRUE(target->IsActiveSelf());
    shows->defaultActiveState = false;
    // Reset applies the default state as it stands. The logic is still inverted here, and false
    // nevertheless hides the target.
    shows->Reset(nullptr);
    EXPECT_FALSE(target->IsActiveSelf());
}

TEST(VisualRuleTest, TheFightingAgentConditionFollowsTheContextsFlagAndWakesOnTheAgentsSetUp) {
    struct Case {
        std::string_view yaml;
        bool agentActive;
        bool expected;
    };
    // The first two rows leave out the condition type, which then means "is active". Each kind is
    // tried against both values of the flag, so a condition that ignored the context would fail.
    const Case cases[] = {
        {"{type: FightingAgentCondition}", true, true},
        {"{type: FightingAgentCondition}", false, false},
        {"{type: FightingAgentCondition, conditionType: IsNotActive}", true, false},
        {"{type: FightingAgentCondition, conditionType: IsNotActive}", false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.yaml);
        // Reading through the interface lets the type in the YAML choose the class, as it does for
        // a rule's condition.
        const auto condition = Read<Ref<IConditionalDrawerCondition>>(ParseYaml(each.yaml));
        // Stops the test here if another class or nothing was made, before the pointer is used
        // below.
        ASSERT_TRUE(Is<FightingAgentCondition>(condition));
        EXPECT_EQ(condition->EventType(), ConditionalEventType::FightingAgentChanged);
        const Ref<ConditionalDrawerContext> context = New<ConditionalDrawerContext>();
        // The flag is the only thing set on the context, so the answer must come from it alone.
        context->SetIsFightingAgentActive(each.agentActive);
        EXPECT_EQ(condition->Evaluate(context), each.expected);
    }
}

}  // namespace
}  // namespace hollowmere
