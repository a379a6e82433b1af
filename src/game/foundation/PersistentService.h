#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// A behaviour on an object of its own that outlives the scenes.
template <class T>
Ref<T> CreatePersistentService(std::string name) {
    const Ref<SceneObject> host = New<SceneObject>(std::move(name));
    KeepAcrossScenes(host);
    return host->AddComponent<T>();
}

}  // namespace MirelightTechnology
