/*
 * Loads the game balance, walks everything reachable from it by reflection and validates each rule
 * that has an expression. The collector gathers the rules first, and the test then goes through
 * its list.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/ValueType.h"
#include "game/definitions/GameBalance.h"
#include "game/expressions/MireExpression.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// Every rule that a value owns, however deep, each once.
class RuleCollector {
public:
    // Records and collections lead back here for each field or element, references by way of their
    // target; plain values end the walk.
    void Visit(ConstValueView value) {
        switch (value.Kind()) {
            case ValueKind::Record: return VisitFields(value);
            case ValueKind::Optional:
            case ValueKind::List:
            case ValueKind::Array:
            case ValueKind::Map: return VisitElements(value);
            case ValueKind::Ref: return VisitOwned(value.Target());
            default: return;
        }
    }

    List<Ref<MireExpression>> rules;

private:
    void VisitFields(ConstValueView record) {
        for (const FieldInfo& field : record.Type().Class().Fields()) Visit(field.In(record.Address()));
    }

    void VisitElements(ConstValueView collection) {
        // Without an element type there is nothing to view the elements as.
        if (!collection.Type().element) return;
        for (int index = 0; index < collection.Count(); ++index) Visit(collection.At(index));
    }

    void VisitOwned(Object* object) {
        // An object is marked as seen before its fields are visited, so that objects referring to
        // each other cannot loop forever.
        if (!object || !seen.insert(object).second) return;
        if (const Ref<MireExpression> rule = As<MireExpression>(object)) rules.Add(rule);
        Visit(ConstValueView(*object));
    }

    std::unordered_set<const Object*> seen;
};

class BalanceRules : public SceneTest {};

TEST_F(BalanceRules, EveryShippedRuleParses) {
    GameBalance::LoadGameBalance();
    RuleCollector collector;
    collector.Visit(ConstValueView(*GameBalance::Me()));
    int checked = 0;
    for (const Ref<MireExpression>& rule : collector.rules) {
        if (!rule->HasExpression()) continue;
        rule->ValidateExpression("A shipped rule");
        ++checked;
    }
    // A walk that found few or no rules would otherwise pass unnoticed.
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace hollowmere
