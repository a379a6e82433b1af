#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeAnswers.h"
#include "engine/reflect/Reflected.h"

namespace engine {

class Component;
class SceneObject;
class Transform;
class TypeInfo;

// Whether a search looks at inactive objects: going down, those switched off below its start; going up or through all
// scenes, those not active in the hierarchy. Disabled behaviours are always found.
enum class Inactive { Skip, Include };

// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

// What a scene object and its components have in common: each can stand for the object in searches.
//
// The `T` of a search is a component type, a base of one or an interface. Searches start with the object itself;
// those in children go depth first in sibling order.
class SceneElement : public Object {
public:
    Ref<SceneObject> GetSceneObject() const;
    Ref<Transform> GetTransform() const;

    // The name of the scene object.
    const std::string& Name() const;
    void SetName(std::string value);

    template <class T>
    Ref<T> GetComponent() const {
        return As<T>(FindFirst(Scope::Self, Inactive::Include, Matches<T>));
    }

    // The object itself is looked at even when it is inactive.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return As<T>(FindFirst(Scope::Children, inactive, Matches<T>));
    }

    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return As<T>(FindFirst(Scope::Parents, inactive, Matches<T>));
    }

    template <class T>
    List<Ref<T>> GetComponents() const {
        return CastAll<T>(FindAll(Scope::Self, Inactive::Include, Matches<T>));
    }

    template <class T>
    List<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(FindAll(Scope::Children, inactive, Matches<T>));
    }

    template <class T>
    List<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(FindAll(Scope::Parents, inactive, Matches<T>));
    }

    // For types known only at run time.
    Ref<Component> GetComponent(const TypeInfo& type) const;

protected:
    // The scene object. Throws when it has been freed, or when a component was never added to one.
    SceneObject& Host() const;
    // Asks memory for whether the scene object is active, for a walk over many components that would otherwise wait
    // for each.
    void PrefetchHost() const;

private:
    REFLECTED(SceneElement);
    friend class Component;
    friend class SceneObject;
    friend class Scenes;
    friend class Transform;

    enum class Scope { Self, Children, Parents };
    using Matcher = bool (*)(const Object&);
    using Found = std::vector<Ref<Object>>;

    template <class T>
    static bool Matches(const Object& component) {
        return CachedCast<T>(component) != nullptr;
    }

    template <class T>
    static List<Ref<T>> CastAll(const Found& found) {
        List<Ref<T>> result;
        for (const Ref<Object>& component : found) result.Add(As<T>(component));
        return result;
    }

    Ref<Object> FindFirst(Scope scope, Inactive inactive, Matcher matches) const;
    Found FindAll(Scope scope, Inactive inactive, Matcher matches) const;

    SceneObject* host = nullptr;  // cleared by the scene object when it is freed
};

}  // namespace engine
