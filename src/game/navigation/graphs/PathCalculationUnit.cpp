/*
 * Gives the unit its path requester on demand: the stored one, else one found on the object, else
 * a newly added one, which is then kept for later calls.
 */
#include "game/navigation/graphs/PathCalculationUnit.h"

#include "engine/navigation/PathRequester.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace hollowmere {

REFLECT(PathCalculationUnit, Behaviour) { FIELD(seeker); }

Ref<PathRequester> PathCalculationUnit::Seeker() {
    if (!seeker) seeker = GetComponent<PathRequester>();
    if (!seeker) seeker = GetSceneObject()->AddComponent<PathRequester>();
    return seeker.Get();
}

}  // namespace hollowmere
