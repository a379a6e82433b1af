#include "engine/scene/SceneElement.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

REFLECT(SceneElement, Object) { SHARED_BY_CLONES(); }

SceneObject& SceneElement::Host() const {
    if (!host) throw NullReferenceException(Format("This {0} belongs to no scene object", TypeOf(*this).Name()));
    return *host;
}

Ref<SceneObject> SceneElement::GetSceneObject() const { return host; }

Ref<Transform> SceneElement::GetTransform() const { return Host().transform; }

const std::string& SceneElement::Name() const { return Host().name; }

void SceneElement::SetName(std::string value) { Host().name = std::move(value); }

// Shows `visit` the components in scope until it answers true.
template <class Visit>
bool SceneObject::Search(Scope scope, Inactive inactive, const Visit& visit) const {
    if (scope != Scope::Parents || inactive == Inactive::Include || activeInHierarchy) {
        for (const Ref<Component>& component : components) {
            if (component && visit(*component)) return true;
        }
    }
    if (scope == Scope::Parents) return transform->parent && transform->parent->host->Search(scope, inactive, visit);
    if (scope == Scope::Self) return false;

    // Going by the children's own flags lets a search see into a template or a tree that is not shown yet.
    for (const Ref<SceneObject>& child : transform->children) {
        if ((child->activeSelf || inactive == Inactive::Include) && child->Search(scope, inactive, visit)) return true;
    }
    return false;
}

Ref<Object> SceneElement::FindFirst(Scope scope, Inactive inactive, Matcher matches) const {
    Component* first = nullptr;
    Host().Search(scope, inactive, [&](Component& component) {
        if (matches(component)) first = &component;
        return first != nullptr;
    });
    return first;
}

SceneElement::Found SceneElement::FindAll(Scope scope, Inactive inactive, Matcher matches) const {
    Found found;
    Host().Search(scope, inactive, [&](Component& component) {
        if (matches(component)) found.emplace_back(&component);
        return false;
    });
    return found;
}

Ref<Component> SceneElement::GetComponent(const TypeInfo& type) const {
    for (const Ref<Component>& component : Host().components) {
        if (component && TypeOf(*component).IsA(type)) return component;
    }
    return {};
}

}  // namespace engine
