#include "game/expressions/MireExpression.h"
#include "game/expressions/functions/CarriedItemFunctions.h"
#include "game/expressions/functions/InventoryFunctions.h"
#include "game/expressions/functions/PlayerFunctions.h"
#include "game/expressions/functions/ProgressionFunctions.h"
#include "game/expressions/functions/ValueFunctions.h"
#include "game/expressions/functions/WorldObjectEventFunctions.h"
#include "game/expressions/functions/WorldObjectFunctions.h"

namespace hollowmere {

void MireExpression::RegisterCustomFunctions(FunctionContext& functions) {
    RegisterValueFunctions(functions);
    RegisterWorldObjectEventFunctions(functions);
    RegisterCarriedItemFunctions(functions);
    RegisterPlayerFunctions(functions);
    RegisterInventoryFunctions(functions);
    RegisterWorldObjectFunctions(functions);
    RegisterProgressionFunctions(functions);
    RegisterPlayerValueScalingFunctions(functions);
}

}  // namespace hollowmere
