#include "game/expressions/MireExpression.h"
#include "game/expressions/functions/ProgressionFunctions.h"
#include "game/expressions/functions/ValueFunctions.h"
#include "game/expressions/functions/WorldObjectEventFunctions.h"

namespace hollowmere {

void MireExpression::RegisterCustomFunctions(FunctionContext& functions) {
    RegisterValueFunctions(functions);
    RegisterWorldObjectEventFunctions(functions);
    RegisterProgressionFunctions(functions);
    RegisterPlayerValueScalingFunctions(functions);
}

}  // namespace hollowmere
