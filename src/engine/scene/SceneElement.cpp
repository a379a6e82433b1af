#include "engine/scene/SceneElement.h"

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

REFLECT(SceneElement, Object) { SHARED_BY_CLONES(); }

SceneObject& SceneElement::Host() const {
    if (!host) throw NullReferenceException(Format("This {0} belongs to no scene object", TypeOf(*this).Name()));
    return *host;
}

void SceneElement::PrefetchHost() const {
    if (host) __builtin_prefetch(&host->activeInHierarchy);
}

Ref<SceneObject> SceneElement::GetSceneObject() const { return host; }

Ref<Transform> SceneElement::GetTransform() const { return Host().transform; }

const std::string& SceneElement::Name() const { return Host().name.Text(); }

void SceneElement::SetName(std::string value) { Host().SetName(value); }

namespace {

// One answer to "is a component of this type a T?", where `isA` stands for the T.
struct KnownMatch {
    const std::type_info* type = nullptr;
    bool (*isA)(const Object&) = nullptr;
    bool answer = false;
};

constexpr int KNOWN_MATCH_BITS = 9;
constexpr std::size_t KNOWN_MATCH_SLOTS = std::size_t{1} << KNOWN_MATCH_BITS;

// Whether a component is of the type a search asks for depends on its type alone, so answers are kept per type: a
// search looks at many components, and a cast that fails walks all the bases of the component's type. A slot holds
// the last question that fell on it; another question there is answered by the cast again. One table a thread, so
// that a job searching components needs no lock.
bool MatchesByType(const Object& component, bool (*isA)(const Object&)) {
    thread_local std::array<KnownMatch, KNOWN_MATCH_SLOTS> known;
    const std::type_info* type = &typeid(component);
    const std::uint64_t key =
        (reinterpret_cast<std::uintptr_t>(type) >> 3) ^ (reinterpret_cast<std::uintptr_t>(isA) << 7);
    KnownMatch& slot = known[(key * 0x9E3779B97F4A7C15ULL) >> (64 - KNOWN_MATCH_BITS)];
    if (slot.type != type || slot.isA != isA) slot = {type, isA, isA(component)};
    return slot.answer;
}

}  // namespace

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
        if (MatchesByType(component, matches)) first = &component;
        return first != nullptr;
    });
    return first;
}

SceneElement::Found SceneElement::FindAll(Scope scope, Inactive inactive, Matcher matches) const {
    Found found;
    Host().Search(scope, inactive, [&](Component& component) {
        if (MatchesByType(component, matches)) found.emplace_back(&component);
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
