/*
 * Answers small questions about the running save, a craft element and the craft's host, so that
 * the component's steps need not repeat the null checks. A missing save, element, definition or
 * host gives an empty reference or false, with one exception: HasFullProgress reads its element
 * unchecked.
 */
#include "game/crafting/CraftComponentHelpers.h"

#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/ICraftable.h"
#include "game/definitions/CraftDef.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere::CraftComponentHelpers {

Ref<CraftSystemData> Registry() {
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    return save ? save->craftSystemData : nullptr;
}

Ref<KnowledgeSystem> Knowledge() {
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    return save ? save->knowledgeSystem : nullptr;
}

bool IsDestroyCraft(const Ref<CraftElementBase>& element) {
    const Ref<CraftDef> craft = element ? As<CraftDef>(element->Def()) : nullptr;
    return craft && craft->isObjDestroyCraft;
}

bool IsAutomatic(const Ref<CraftElementBase>& element) {
    const Ref<CraftDefBase> definition = element ? element->Def() : nullptr;
    return definition && definition->isAuto;
}

// The element must not be null. Reaching the total is enough: 10 of 10 ticks is full, and so is a
// craft whose total is 0.
bool HasFullProgress(const Ref<CraftElementBase>& element) {
    return element->ProgressTicks() >= element->TotalProgressTicks();
}

Ref<ZombieWgoData> ZombieWorkerOf(const Ref<ICraftable>& host) {
    return host ? As<ZombieWgoData>(host->CraftableAttachedWorker()) : nullptr;
}

bool HasCurrentCrafterOrder(const Ref<ICraftable>& host) {
    const Ref<ZombieWgoData> zombie = ZombieWorkerOf(host);
    return zombie && zombie->CrafterCurrentOrder();
}

}  // namespace hollowmere::CraftComponentHelpers
