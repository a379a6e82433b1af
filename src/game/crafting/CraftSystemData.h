#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/zombies/ZombieCraftActivityList.h"

namespace hollowmere {

class CraftComponent;
class WorldData;
class ZombieHPActivity;
class ZombieWgoData;

// The crafts that are running in the current game, and the work of zombies on stations and plots. The craft list
// is not saved: each station keeps its own queue, and the list is gathered again from the world after loading.
// A zombie has at most one activity of each kind.
class CraftSystemData : public Object {
public:
    const List<Ref<CraftComponent>>& ActiveCrafts() const { return activeCrafts; }
    void AddCraftObject(const Ref<CraftComponent>& craftComponent);
    void RemoveCraftObject(const Ref<CraftComponent>& craftComponent);
    void RestoreActiveCrafts(const Ref<WorldData>& worldData);

    const ZombieCraftActivityList& ZombieCraftActivities() const { return zombieCraftActivities; }
    const List<Ref<ZombieHPActivity>>& ZombieHPActivities() const { return zombieHPActivities; }
    void AddWorker(const Ref<ZombieCraftActivity>& craftActivity);
    void RemoveWorker(const Ref<ZombieCraftActivity>& craftActivity);
    void AddHPWorker(const Ref<ZombieHPActivity>& hpActivity);
    void RemoveHPWorker(const Ref<ZombieHPActivity>& hpActivity);
    // Only the list entry goes, also a missing one that a save left; nothing is told.
    void RemoveHPActivityAt(int index) { zombieHPActivities.RemoveAt(index); }
    // None when the zombie has no such activity.
    Ref<ZombieCraftActivity> TryGetCraftActivity(const Ref<ZombieWgoData>& zombie) const;
    Ref<ZombieHPActivity> TryGetHPActivity(const Ref<ZombieWgoData>& zombie) const;

private:
    REFLECTED(CraftSystemData);

    List<Ref<CraftComponent>> activeCrafts;
    ZombieCraftActivityList zombieCraftActivities;
    List<Ref<ZombieHPActivity>> zombieHPActivities;
};

}  // namespace hollowmere
