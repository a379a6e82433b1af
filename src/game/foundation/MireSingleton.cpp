/*
 * Supplies the untyped steps behind the singleton templates: a fresh host object named after the
 * wanted type, and the load of a configuration asset by its type's own name.
 */
#include "game/foundation/MireSingleton.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/foundation/MireReflection.h"
#include "game/foundation/MireSingletonSO.h"

namespace MirelightTechnology::singletons {

Ref<SceneObject> CreateHost(const std::type_info& type) {
    return New<SceneObject>(Format("{0} Instance", MireReflection::FullName(type)));
}

Ref<Object> LoadConfiguration(const std::type_info& type) {
    const TypeInfo& wanted = TypeOf(type);
    return Assets::Load(wanted.Name(), wanted);
}

}  // namespace MirelightTechnology::singletons
