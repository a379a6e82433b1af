/*
 * Finds, adds, removes and steps activities in a list owned by the caller, matching them by zombie
 * id. Both ways of adding keep to one activity for each zombie; they differ in whether the old or
 * the new one stays.
 */
#include "game/zombies/ZombieCraftActivityList.h"

#include "game/zombies/ZombieCraftActivity.h"

namespace hollowmere {

namespace {

// Holds the id by reference, so the predicate must be used up within the call that makes it.
auto OfZombie(const SGuid& zombieId) {
    return [&zombieId](const Ref<ZombieCraftActivity>& activity) {
        return activity && activity->zombieUniqueId == zombieId;
    };
}

}  // namespace

Ref<ZombieCraftActivity> FindActivityOfZombie(const ZombieCraftActivityList& activities, const SGuid& zombieId) {
    return activities.Find(OfZombie(zombieId));
}

void ListActivityInPlaceOfOld(ZombieCraftActivityList& activities, const Ref<ZombieCraftActivity>& activity) {
    if (!activity) return;
    RemoveActivitiesOfZombie(activities, activity->zombieUniqueId);
    activities.Add(activity);
}

void ListActivityUnlessZombieHasOne(ZombieCraftActivityList& activities, const Ref<ZombieCraftActivity>& activity) {
    if (!activity || activities.Any(OfZombie(activity->zombieUniqueId))) return;
    activities.Add(activity);
}

void RemoveActivitiesOfZombie(ZombieCraftActivityList& activities, const SGuid& zombieId) {
    activities.RemoveAll(OfZombie(zombieId));
}

void RemoveFirstActivityOfZombie(ZombieCraftActivityList& activities, const SGuid& zombieId) {
    const int index = activities.FindIndex(OfZombie(zombieId));
    if (index >= 0) activities.RemoveAt(index);
}

void UpdateActivitiesLastFirst(const ZombieCraftActivityList& activities, float deltaTime) {
    for (int i = activities.Count() - 1; i >= 0; --i) {
        // A step may remove several entries: if the list shrinks from 5 to 2 during index 4,
        // indexes 3 and 2 are passed over.
        if (i >= activities.Count()) continue;
        if (const Ref<ZombieCraftActivity> activity = activities[i]) activity->Update(deltaTime);
    }
}

}  // namespace hollowmere
