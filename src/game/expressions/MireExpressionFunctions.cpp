/*
 * Adds the game's own functions to the language that rules are written in, by handing one
 * `FunctionContext` in turn to helpers that cover areas such as items, crafting, quests, fights
 * and movement. `MireExpression::SharedContext` runs this once, on first use, and keeps the filled
 * context for the rest of the program. `CheckExpressionInit` passes that same context to the rules
 * it parses, so a group of functions added here reaches them all.
 */
#include "game/expressions/MireExpression.h"
#include "game/expressions/functions/CarriedItemFunctions.h"
#include "game/expressions/functions/EnvironmentAndInterfaceFunctions.h"
#include "game/expressions/functions/FightFunctions.h"
#include "game/expressions/functions/InventoryFunctions.h"
#include "game/expressions/functions/KnowledgeAndCraftFunctions.h"
#include "game/expressions/functions/MovementFunctions.h"
#include "game/expressions/functions/PlayerFunctions.h"
#include "game/expressions/functions/ProgressionFunctions.h"
#include "game/expressions/functions/SpawningFunctions.h"
#include "game/expressions/functions/TownAndZoneFunctions.h"
#include "game/expressions/functions/TutorialAndMachineFunctions.h"
#include "game/expressions/functions/ValueFunctions.h"
#include "game/expressions/functions/WindowFunctions.h"
#include "game/expressions/functions/WorkerFunctions.h"
#include "game/expressions/functions/WorldObjectEventFunctions.h"
#include "game/expressions/functions/WorldObjectFunctions.h"
#include "game/expressions/functions/WorldObjectParameterFunctions.h"

namespace hollowmere {

// Runs while the static in `SharedContext` is still being initialised. A helper called here must
// therefore not validate or evaluate a rule that still needs parsing: that would enter
// `SharedContext` again on the same thread, which the language leaves undefined.
void MireExpression::RegisterCustomFunctions(FunctionContext& functions) {
    RegisterValueFunctions(functions);
    RegisterWorldObjectEventFunctions(functions);
    RegisterCarriedItemFunctions(functions);
    RegisterPlayerFunctions(functions);
    RegisterInventoryFunctions(functions);
    RegisterWorldObjectFunctions(functions);
    RegisterStationWindowFunctions(functions);
    RegisterKnowledgeFunctions(functions);
    RegisterVendorAndCraftFunctions(functions);
    RegisterTechWindowFunctions(functions);
    RegisterProgressionFunctions(functions);
    RegisterWorldObjectParameterFunctions(functions);
    RegisterSpawningFunctions(functions);
    RegisterWorldObjectPerkFunctions(functions);
    RegisterTownAndZoneFunctions(functions);
    RegisterOtherWorldObjectFunctions(functions);
    RegisterGardenAndZoneFunctions(functions);
    RegisterQuestFunctions(functions);
    RegisterTutorialAndMachineFunctions(functions);
    RegisterEnvironmentAndInterfaceFunctions(functions);
    RegisterFightFunctions(functions);
    RegisterWorkerFunctions(functions);
    RegisterVillageFunctions(functions);
    RegisterMovementFunctions(functions);
    RegisterPlayerValueScalingFunctions(functions);
}

}  // namespace hollowmere
