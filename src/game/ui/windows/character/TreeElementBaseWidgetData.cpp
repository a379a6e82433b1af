/*
 * Registers the tree node's data with reflection, listing none of its fields.
 */
#include "game/ui/windows/character/TreeElementBaseWidgetData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/TechDef.h"
#include "game/progression/QuestData.h"

namespace hollowmere {

REFLECT(TreeElementBaseWidgetData, MireWidgetDataBase) {}

}  // namespace hollowmere
