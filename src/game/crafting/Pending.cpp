/*
 * Registers ReservoirView with no reflected fields and gives it an Init that ignores its argument
 * and only invokes PENDING().
 */
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystem.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/ReservoirView.h"

namespace hollowmere {

REFLECT(ReservoirView, Behaviour) {}

void ReservoirView::Init(const Ref<Wgo>&) { PENDING(); }

}  // namespace hollowmere
