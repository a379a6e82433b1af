#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/InternedText.h"
#include "engine/core/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// A named node of a scene or a template, and the holder of its components.
class SceneObject final : public SceneElement {
public:
    static constexpr int LAYER_COUNT = 32;

    SceneObject();
    ~SceneObject() override;

    // `New<SceneObject>("Name")` is an active object at the origin of the active scene, or of the given parent.
    void Construct(std::string objectName = "SceneObject", const Ref<Transform>& parent = {});

    bool IsActiveSelf() const { return activeSelf; }
    // Never true in a template.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    // The hooks of the whole tree run inside this call, parents first.
    void SetActive(bool value);

    int Layer() const { return layer; }
    void SetLayer(int value);

    void SetName(std::string_view value) { name = InternedText(value); }

    const std::string& Tag() const { return tag.Text(); }
    void SetTag(std::string_view value) { tag = InternedText(value); }

    // None for a part of a template.
    Ref<Scene> GetScene() const;

    // Names from the root down, joined by slashes.
    std::string Path() const;

    // On an active object the creation and enabling hooks run inside this call. A kind of `Transform` takes the place
    // of the present one and inherits its pose, parent and children.
    template <class T>
    Ref<T> AddComponent() {
        Ref<T> component = NewBare<T>();
        Attach(component);
        return component;
    }
    Ref<Component> AddComponent(const TypeInfo& type);

    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    // In the order they were added, after the transform. For walks that leave the object as it is.
    std::span<const Ref<Component>> AllComponents() const { return components; }
    // Changes whenever a component comes or goes, so that what is sorted out of the components can tell it is stale.
    uint32_t ComponentsVersion() const { return componentsVersion; }

    // Calls every component that implements `Interface`, each under a guard of its own, and says whether there was
    // one. This is how contacts and pointer events arrive. `Inactive::Include` also reaches disabled behaviours and
    // the components of an inactive object.
    template <class Interface, class Call>
    bool Notify(const Call& call, Inactive inactive = Inactive::Skip) {
        return NotifyMatching(Matches<Interface>, inactive,
                              [&call](Object& component) { call(*CachedCast<Interface>(component)); });
    }

    // Whether `Notify` would reach anybody.
    template <class Interface>
    bool Handles() const {
        return !Receivers(Matches<Interface>, Inactive::Skip).empty();
    }

private:
    REFLECTED(SceneObject);
    friend class TreeCloner;
    friend class Component;
    friend class Scene;
    friend class SceneElement;
    friend class Scenes;
    friend class TemplateReader;
    friend class Transform;
    friend void DestroyNow(const Ref<Object>& target);

    using Components = std::vector<Ref<Component>>;

    static Ref<SceneObject> NewLoose(std::string objectName);

    void Attach(const Ref<Component>& component);
    void TakeTransform(Transform& replacement);

    void RefreshActivity();
    void SpreadActivity(bool parentActive, Components& affected);
    bool ParentIsActive() const;
    static void FollowActivity(const Components& affected);

    void TellComponents(void (Component::*notification)());
    void AnnounceNewParent();
    void AnnounceNewChildren();

    void DestroyTree();
    void DestroyComponent(Component& component);
    void RetireTree();
    void MarkTreeDestroyed();

    template <class Visit>
    bool Search(Scope scope, Inactive inactive, const Visit& visit) const;
    Found Receivers(Matcher matches, Inactive inactive) const;
    void GatherReceivers(Matcher matches, Inactive inactive, Found& receivers) const;
    bool NotifyMatching(Matcher matches, Inactive inactive, const std::function<void(Object&)>& call);

    // Shared with the template and every other copy: a yard holds hundreds of thousands of scene objects, and few
    // names among them.
    InternedText name;
    InternedText tag;
    Components components;  // the transform comes first
    Transform* transform = nullptr;
    Scene* scene = nullptr;  // set on roots only
    uint32_t rootSlot = 0;   // index in that scene's roots
    uint32_t componentsVersion = 0;
    uint8_t layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
};

// Destroys a scene object with its children, one component, or an asset, at the end of the frame or of the first frame
// after `delay` scaled seconds. Harmless for none and for what is destroyed already.
void Destroy(const Ref<Object>& target, float delay = 0);
void DestroyNow(const Ref<Object>& target);

// Lets the whole tree to which the element belongs outlive the scene it was made in.
void KeepAcrossScenes(const Ref<SceneElement>& element);

// Where `Instantiate` puts the copy.
struct Placement {
    Ref<Transform> parent;
    Keep keep = Keep::Local;
    std::optional<Vector3> position;  // in the world
    std::optional<Quaternion> rotation;
};

Ref<SceneElement> InstantiateElement(const Ref<SceneElement>& original, const Placement& placement);

// Copies the tree of a template or of a live object, given by the object or by one of its components, and returns the
// counterpart of `original` with its hooks already run. The copy has the same name. References into the tree are
// remapped, plain records are copied, and assets and outside objects are shared.
template <class T, class Link>
Ref<T> Instantiate(const Handle<T, Link>& original, const Ref<Transform>& parent = {}, Keep keep = Keep::Local) {
    return As<T>(InstantiateElement(original, {.parent = parent, .keep = keep}));
}

template <class T, class Link>
Ref<T> Instantiate(const Handle<T, Link>& original, Vector3 position, Quaternion rotation,
                   const Ref<Transform>& parent = {}) {
    return As<T>(InstantiateElement(original, {.parent = parent, .position = position, .rotation = rotation}));
}

}  // namespace engine
