#pragma once

#include "engine/reflect/Reflected.h"
#include "game/world/objects/rules/IConditionalDrawerAction.h"
#include "game/world/objects/rules/IConditionalDrawerCondition.h"

namespace hollowmere {

// One visual rule: a condition and the actions that follow its result. In a part template:
//
//     ConditionalDrawer:
//       rules:
//         - condition: {type: CraftStatusCondition, expectedStatus: Started}
//           actions:
//             - {type: SetActiveAction, target: Smoke}
class ConditionalDrawerRule : public Object {
public:
    Ref<IConditionalDrawerCondition> condition;  // without one the rule never runs
    List<Ref<IConditionalDrawerAction>> actions;

    ConditionalEventType EventType() const;
    // Hands the result to every action; an invalid condition reaches none of them.
    void Evaluate(const Ref<ConditionalDrawerContext>& context);
    void Reset(const Ref<ConditionalDrawerContext>& context);

private:
    REFLECTED(ConditionalDrawerRule);
};

}  // namespace hollowmere
