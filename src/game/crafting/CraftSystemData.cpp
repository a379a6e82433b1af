/*
 * Keeps the running crafts and the zombies' work in lists that other code fills and reads. Work is
 * matched by the zombie's id, so new work of a kind takes the place of that zombie's old entry.
 * Crafts are added and removed one by one, or gathered whole from a world.
 */
#include "game/crafting/CraftSystemData.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieCraftActivityList.h"
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// activeCrafts has no FIELD here, so code that goes by the reflected fields does not see it;
// RestoreActiveCrafts fills it instead.
REFLECT(CraftSystemData, Object) {
    FIELD(zombieCraftActivities);
    FIELD(zombieHPActivities);
}

void CraftSystemData::AddCraftObject(const Ref<CraftComponent>& craftComponent) {
    activeCrafts.AddUnique(craftComponent);
}

void CraftSystemData::RemoveCraftObject(const Ref<CraftComponent>& craftComponent) {
    activeCrafts.Remove(craftComponent);
}

// Clearing first means that a null world leaves the list empty and a second call does not double
// the entries.
void CraftSystemData::RestoreActiveCrafts(const Ref<WorldData>& worldData) {
    activeCrafts.Clear();
    if (!worldData) return;
    for (const Ref<GameSceneData>& scene : worldData->gameSceneDataList) {
        if (!scene) continue;
        for (const Ref<WgoData>& wgoData : scene->wgoDataList) {
            const Ref<CraftComponent> craft = wgoData ? wgoData->CraftComponentIfMade() : nullptr;
            if (craft && craft->ShouldRegisterInCraftSystem()) activeCrafts.Add(craft);
        }
    }
}

void CraftSystemData::AddWorker(const Ref<ZombieCraftActivity>& craftActivity) {
    ListActivityInPlaceOfOld(zombieCraftActivities, craftActivity);
}

// Goes by the zombie's id, so a different activity object of the same zombie is removed too;
// RemoveHPWorker looks for the given object itself.
void CraftSystemData::RemoveWorker(const Ref<ZombieCraftActivity>& craftActivity) {
    if (craftActivity) RemoveActivitiesOfZombie(zombieCraftActivities, craftActivity->zombieUniqueId);
}

// The activity must not be null, since its id is read before anything else. Null entries already
// in the list stay where they are.
void CraftSystemData::AddHPWorker(const Ref<ZombieHPActivity>& hpActivity) {
    const SGuid zombieId = hpActivity->zombieUniqueId;
    zombieHPActivities.RemoveAll(
        [&](const Ref<ZombieHPActivity>& activity) { return activity && activity->zombieUniqueId == zombieId; });
    zombieHPActivities.Add(hpActivity);
}

void CraftSystemData::RemoveHPWorker(const Ref<ZombieHPActivity>& hpActivity) { zombieHPActivities.Remove(hpActivity); }

Ref<ZombieCraftActivity> CraftSystemData::TryGetCraftActivity(const Ref<ZombieWgoData>& zombie) const {
    return zombie ? FindActivityOfZombie(zombieCraftActivities, zombie->UniqueId()) : nullptr;
}

Ref<ZombieHPActivity> CraftSystemData::TryGetHPActivity(const Ref<ZombieWgoData>& zombie) const {
    if (!zombie) return nullptr;
    return zombieHPActivities.Find([&](const Ref<ZombieHPActivity>& activity) {
        return activity && activity->zombieUniqueId == zombie->UniqueId();
    });
}

}  // namespace hollowmere
