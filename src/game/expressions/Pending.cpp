/*
 * Defines `MireExpressionContext::From` for a combat entity, whose pointer is not read.
 */
#include "game/expressions/MireExpressionEvaluationScope.h"

namespace hollowmere {

MireExpressionContext MireExpressionContext::From(const ICombatEntity*) {
    PENDING();
    return {};
}

}  // namespace hollowmere
