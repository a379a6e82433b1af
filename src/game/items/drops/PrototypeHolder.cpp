/*
 * Returns the holder while the weak reference still finds it and builds a new one otherwise, so a
 * holder that was destroyed is replaced on the next call.
 */
#include "game/items/drops/PrototypeHolder.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace hollowmere {

Ref<Transform> EnsurePrototypeHolder(Weak<Transform>& holder, std::string_view name) {
    if (const Ref<Transform> existing = holder.Get()) return existing;
    const Ref<SceneObject> made = New<SceneObject>(std::string(name));
    KeepAcrossScenes(made);
    made->SetActive(false);
    holder = made->GetTransform();
    return made->GetTransform();
}

}  // namespace hollowmere
