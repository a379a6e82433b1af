/*
 * Forwards routine calls to one shared behaviour, which is looked for in the scenes first and
 * created only when none is found.
 */
#include "game/foundation/RoutineManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/foundation/MireReflection.h"
#include "game/foundation/PersistentService.h"

namespace MirelightTechnology {

REFLECT(RoutineManager, Behaviour) {}

Ref<RoutineManager> RoutineManager::Instance() {
    // Weak, so that after the service is destroyed the next call finds or makes another.
    static Weak<RoutineManager> instance;
    if (!instance) instance = Scenes::FindComponent<RoutineManager>();
    if (!instance) instance = CreatePersistentService<RoutineManager>(MireReflection::FullName(typeid(RoutineManager)));
    return instance;
}

RoutineHandle RoutineManager::StartEnumerator(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }

// Stopping goes through `Instance` too, so this and `StopAll` create the service when there is
// none.
void RoutineManager::StopEnumerator(RoutineHandle routine) { Instance()->StopRoutine(routine); }

void RoutineManager::StopAll() { Instance()->StopAllRoutines(); }

}  // namespace MirelightTechnology
