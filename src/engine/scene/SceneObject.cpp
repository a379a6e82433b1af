/*
 * Keeps a scene object's components, its activity in the tree and its destruction in step while
 * hooks run and change things. Activity takes two passes: `SpreadActivity` sets the flags of the
 * tree and collects the components concerned, then `FollowActivity` lets each of them react.
 * Destruction builds on this: `DestroyTree` marks the object as dying, which makes the tree
 * inactive, then retires the components, marks the tree destroyed and unlinks it last. `Attach`,
 * `TakeTransform` and `DestroyComponent` change the component list and keep the current transform
 * first.
 */
#include "engine/scene/SceneObject.h"

#include <deque>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TreeCloner.h"

namespace engine {

REFLECT(SceneObject, SceneElement) {
    FIELD(activeSelf).Named("active");
    METHOD(SetActive);
    // Set directly, by an animation or a flow node, it builds what a look awaits as `SetActive` does.
    builder.AddAfterFieldSet([](void* instance) {
        auto& object = *static_cast<SceneObject*>(instance);
        // The field already has its new value here, so `SetActive` would return at once; its steps
        // are repeated instead.
        if (object.activeSelf) BuildAwaitedContent(object);
        object.RefreshActivity();
        if (!object.activeSelf) NoteHidden(object);
    });
}

SceneObject::SceneObject() { host = this; }

SceneObject::~SceneObject() {
    ForgetAwaitedContent(*this);
    // A component may be referenced from elsewhere and outlive the object, so its plain pointer
    // back must not dangle.
    for (const Ref<Component>& component : components) component->host = nullptr;
    if (transform) transform->ReleaseChildren();
}

void SceneObject::Construct(std::string objectName, const Ref<Transform>& parent) {
    name = InternedText(objectName);
    Attach(NewBare<Transform>());
    // Linked before the refresh, because `ParentIsActive` looks at the parent, or at the scene of
    // a root.
    transform->Link(parent ? parent.Get() : nullptr, Scenes::Active().Get());
    RefreshActivity();
    if (parent) parent->host->AnnounceNewChildren();
}

Ref<SceneObject> SceneObject::NewLoose(std::string objectName) {
    Ref<SceneObject> object = NewBare<SceneObject>();
    object->name = InternedText(objectName);
    object->Attach(NewBare<Transform>());
    return object;
}

void SceneObject::SetActive(bool value) {
    if (value == activeSelf) return;
    if (value) BuildAwaitedContent(*this);
    activeSelf = value;
    RefreshActivity();
    if (!value) NoteHidden(*this);
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= LAYER_COUNT) throw ArgumentOutOfRangeException(Format("There is no layer {0}", value));
    if (value == layer) return;
    layer = static_cast<uint8_t>(value);
    TellComponents(&Component::OnLayerChanged);
}

Ref<Scene> SceneObject::GetScene() const { return transform->Root()->host->scene; }

std::string SceneObject::Path() const {
    return transform->parent ? transform->parent->host->Path() + '/' + name.Text() : name.Text();
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsA<Component>() || !type.CanCreate()) {
        throw ArgumentException(Format("{0} is not a component that can be created", type.Name()));
    }
    Ref<Component> component = As<Component>(type.Create());
    Attach(component);
    return component;
}

void SceneObject::Attach(const Ref<Component>& component) {
    if (IsDestroyed()) throw NullReferenceException(Format("The object [{0}] has been destroyed", name.Text()));
    component->host = this;
    ++componentsVersion;
    if (Transform* asTransform = component->AsTransform()) {
        TakeTransform(*asTransform);
    } else {
        components.push_back(component);
    }
    component->OnAttached();
    // On an inactive object the component has to wait until `RefreshActivity` finds the object
    // active.
    if (activeInHierarchy) component->FollowActivity();
}

void SceneObject::TakeTransform(Transform& replacement) {
    components.emplace(components.begin(), &replacement);
    // The new transform is put in charge first, since `DestroyComponent` refuses the one in
    // `transform`. On the very first attachment there is no previous one and nothing to take over.
    Transform* previous = std::exchange(transform, &replacement);
    if (!previous) return;
    replacement.TakePlaceOf(*previous);
    DestroyComponent(*previous);
    replacement.SettleTree();
}

bool SceneObject::ParentIsActive() const {
    // A root counts as active through its scene; the root of a template has none, so nothing in
    // that tree becomes active.
    return transform->parent ? transform->parent->host->activeInHierarchy : scene != nullptr;
}

// The whole tree has its new flags before the first hook runs.
void SceneObject::RefreshActivity() {
    Components affected;
    SpreadActivity(ParentIsActive(), affected);
    FollowActivity(affected);
}

void SceneObject::SpreadActivity(bool parentActive, Components& affected) {
    const bool active = parentActive && activeSelf && !dying;
    // An unchanged flag ends the walk, since the flags below depend on this one: switching off a
    // child of an inactive parent gives false again and affects no component.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const Ref<Component>& component : components) affected.push_back(component);
    for (const Ref<SceneObject>& child : transform->children) child->SpreadActivity(active, affected);
}

void SceneObject::FollowActivity(const Components& affected) {
    for (const Ref<Component>& component : affected) component->FollowActivity();
}

void SceneObject::TellComponents(void (Component::*notification)()) {
    // By index, since a hook may add or remove components, which would invalidate iterators.
    for (size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        Guarded([&] { (component.*notification)(); });
    }
}

void SceneObject::AnnounceNewParent() {
    if (!activeInHierarchy) return;
    TellComponents(&Component::OnParentChanged);
    for (size_t index = 0; index < transform->children.size(); ++index) transform->children[index]->AnnounceNewParent();
}

void SceneObject::AnnounceNewChildren() {
    if (activeInHierarchy) TellComponents(&Component::OnChildrenChanged);
}

// A hook may still move a descendant to safety, until that one's own turn to be retired has come.
void SceneObject::DestroyTree() {
    if (dying) return;
    dying = true;
    // With `dying` set the tree turns inactive here, while it is still linked to its parent for
    // the hooks to see.
    RefreshActivity();
    RetireTree();
    MarkTreeDestroyed();

    Transform* formerParent = transform->parent;
    transform->Unlink();
    if (formerParent) formerParent->host->AnnounceNewChildren();
}

void SceneObject::RetireTree() {
    dying = true;
    // Both loops walk copies of the lists, since hooks may change them; a child that was moved
    // away before its turn is not retired.
    for (const Ref<Component>& component : Components(components)) component->Retire();
    for (const Ref<SceneObject>& child : std::vector(transform->children)) {
        if (child->transform->parent == transform) child->RetireTree();
    }
}

void SceneObject::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const Ref<Component>& component : components) component->MarkDestroyed();
    for (const Ref<SceneObject>& child : transform->children) child->MarkTreeDestroyed();
}

void SceneObject::DestroyComponent(Component& component) {
    if (&component == transform) {
        Log::Error("The transform of [{0}] can't be destroyed without its object", Path());
        return;
    }
    if (component.dying) return;
    component.Retire();
    component.MarkDestroyed();
    component.KeepFormerHost();
    ++componentsVersion;
    // Comes last, because the list may hold the only reference that keeps the component alive.
    std::erase_if(components, [&](const Ref<Component>& candidate) { return candidate.Get() == &component; });
}

SceneElement::Found SceneObject::Receivers(Matcher matches, Inactive inactive) const {
    Found receivers;
    GatherReceivers(matches, inactive, receivers);
    return receivers;
}

void SceneObject::GatherReceivers(Matcher matches, Inactive inactive, Found& receivers) const {
    for (const Ref<Component>& component : components) {
        if (matches(*component) && component->Listens(inactive)) receivers.push_back(component);
    }
}

// The receivers are gathered before the first is called, since a call may add or take away components. Contacts
// notify about a thousand times a frame, so the lists keep their room for the next notification at the same depth
// of notifications within notifications; each is emptied as its notification ends.
bool SceneObject::NotifyMatching(Matcher matches, Inactive inactive, const std::function<void(Object&)>& call) {
    thread_local std::deque<Found> listsByDepth;
    thread_local size_t depth = 0;
    if (depth == listsByDepth.size()) listsByDepth.emplace_back();
    // Outer notifications keep references to their lists while a nested one adds another; a deque
    // leaves these valid when it grows at the end, a vector would not. A notification from within
    // a first one has depth 1 and uses the second list.
    Found& receivers = listsByDepth[depth];
    ++depth;
    const ScopeGuard done([&receivers] {
        receivers.clear();
        --depth;
    });

    GatherReceivers(matches, inactive, receivers);
    for (const Ref<Object>& receiver : receivers) {
        if (receiver) Guarded([&] { call(*receiver); });
    }
    // The result is worked out before the guard's destructor empties the list.
    return !receivers.empty();
}

}  // namespace engine
