/*
 * Ties one worker to one object by their ids and keeps weak pointers to both as caches. Construct
 * fills ids and caches together; later GetWgoData and Zombie look a record up by id whenever its
 * cache is empty. The active flag is separate from this and tells listeners when it changes.
 */
#include "game/zombies/ZombieWorkActivity.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"
#include "game/items/SerializedItemProperty.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ZombieWorkActivity, Object) {
    FIELD(oneTickAnimationProgress);
    FIELD(wgoUniqueId);
    FIELD(zombieUniqueId);
}

void ZombieWorkActivity::Construct(Ref<WgoData> wgo, Ref<ZombieWgoData> worker) {
    wgoData = wgo;
    zombie = worker;
    wgoUniqueId = wgo ? wgo->UniqueId() : SGuid{};
    zombieUniqueId = worker ? worker->UniqueId() : SGuid{};
}

void ZombieWorkActivity::SetIsActive(bool value) {
    if (isActive == value) return;
    // Stored before the event is raised, so a listener that calls IsActive sees the new state.
    isActive = value;
    OnActiveStateChanged();
}

Ref<WgoData> ZombieWorkActivity::GetWgoData() {
    // A failed search leaves the cache empty, so the next call searches again.
    if (!wgoData) wgoData = WgoDataHelpers::FindWgo(wgoUniqueId);
    return wgoData;
}

Ref<ZombieWgoData> ZombieWorkActivity::Zombie() {
    if (zombie) return zombie;
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    if (save && save->zombieSystemData) zombie = save->zombieSystemData->GetZombie(zombieUniqueId);
    // Second try, for when there is no running save or its registry gave nothing; an empty id
    // skips this search.
    if (!zombie && !zombieUniqueId.IsEmpty()) zombie = As<ZombieWgoData>(WgoDataHelpers::FindWgo(zombieUniqueId));
    return zombie;
}

bool ZombieWorkActivity::IsEnoughDurability(const Ref<Item>& tool) {
    const auto wear = tool->GetProperty<DurabilitySerializedItemProperty>();
    // The comparison is strict: if a use takes 5, a tool with 5 left is refused and one with 6
    // passes.
    return !wear || wear->Durability() > tool->Definition()->durDecreaseOnUse;
}

bool ZombieWorkActivity::IsEnoughEnergy(const Ref<Item>&, float) { return true; }

void ZombieWorkActivity::ConsumeEnergy(const Ref<Item>&, float) {}

float ZombieWorkActivity::GetEnergyCostPerTick(const Ref<Item>&) { return 0; }

bool ZombieWorkActivity::CanChangeInsanity(const Ref<Item>&, float) { return true; }

void ZombieWorkActivity::ChangeInsanity(const Ref<Item>&, float) {}

float ZombieWorkActivity::GetInsanityCostPerTick(const Ref<Item>&) { return 0; }

}  // namespace hollowmere
