#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

namespace singletons {

// The oldest, looking at inactive objects too. The walk asks each component for its type alone and keeps only those
// of `T`: a singleton made when it is first wanted is looked for once the scenes may hold a whole yard.
template <class T>
Ref<T> FindInScenes() {
    return Scenes::FindComponent<T>(Inactive::Include);
}

Ref<SceneObject> CreateHost(const std::type_info& type);

}  // namespace singletons

// A behaviour of which one is reachable through its type. The first to be created registers itself, so an override of
// `OnCreate` calls this one. Singletons of one family share a `Base` that derives from Behaviour.
template <class T, class Base = Behaviour>
class MireSingleton : public Base {
public:
    // Finds one in the loaded scenes, or makes one in the active scene, when none is registered.
    static Ref<T> Instance() {
        if (!instance) instance = singletons::FindInScenes<T>();
        if (!instance) singletons::CreateHost(typeid(T))->template AddComponent<T>();
        return Registered();
    }

    // Never searches or creates: for code that runs while the scenes are being torn down.
    static Ref<T> Registered() { return instance ? Ref<T>(instance) : nullptr; }
    static void SetReference(const Ref<T>& reference) { instance = reference; }

protected:
    void OnCreate() override {
        if (!instance) instance = static_cast<T*>(this);
    }

    static inline Weak<T> instance;
};

}  // namespace MirelightTechnology
