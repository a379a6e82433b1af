#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class ZombieCraftActivity;

// The craft activities that a system runs, at most one for each zombie, found by the zombie's id. The craft system
// keeps those of crafters, gardeners and quarrymen, the conveyors those of their crafters. Both keep it in a list of
// their saved data, which these functions read and change.
using ZombieCraftActivityList = List<Ref<ZombieCraftActivity>>;

// The zombie's activity, or none; an empty entry that a save left is passed over.
Ref<ZombieCraftActivity> FindActivityOfZombie(const ZombieCraftActivityList& activities, const SGuid& zombieId);
// The new activity takes the place of any that the zombie already has.
void ListActivityInPlaceOfOld(ZombieCraftActivityList& activities, const Ref<ZombieCraftActivity>& activity);
// An activity that the zombie already has stays, and the new one is then not listed.
void ListActivityUnlessZombieHasOne(ZombieCraftActivityList& activities, const Ref<ZombieCraftActivity>& activity);
void RemoveActivitiesOfZombie(ZombieCraftActivityList& activities, const SGuid& zombieId);
void RemoveFirstActivityOfZombie(ZombieCraftActivityList& activities, const SGuid& zombieId);
// Runs each activity's step, the last first: an activity may leave the list during its step, and going from the end
// keeps those not yet run in place.
void UpdateActivitiesLastFirst(const ZombieCraftActivityList& activities, float deltaTime);

}  // namespace hollowmere
