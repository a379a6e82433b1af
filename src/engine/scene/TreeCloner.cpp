#include "engine/scene/TreeCloner.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Few objects take part in building when shown, so their records are kept beside them rather than in every object.
struct AwaitedContent {
    std::unordered_set<const SceneObject*> builtWhenShown;              // objects of templates
    std::unordered_set<const SceneObject*> freedWhenHidden;             // objects of templates, built when shown too
    std::unordered_map<const SceneObject*, Ref<SceneObject>> awaiting;  // a copy and its template object
    std::unordered_map<const SceneObject*, Ref<SceneObject>> freeable;  // a built copy of a look freed when hidden
    std::unordered_set<const SceneObject*> hidden;                      // such copies deactivated in this frame

    bool IsEmpty() const { return awaiting.empty() && builtWhenShown.empty() && freeable.empty(); }
};

AwaitedContent& Records() {
    static auto* records = new AwaitedContent;  // never freed: objects let go of their records while the program ends
    return *records;
}

// The template object whose content a copy of `original` is to wait for, if it is to wait.
Ref<SceneObject> AwaitedOriginal(const SceneObject& original, bool isRoot) {
    const AwaitedContent& records = Records();
    if (const auto awaited = records.awaiting.find(&original); awaited != records.awaiting.end())
        return awaited->second;
    const bool waits = !isRoot && !original.IsActiveSelf() && records.builtWhenShown.contains(&original);
    return waits ? Ref<SceneObject>(const_cast<SceneObject*>(&original)) : nullptr;
}

// The template object of a copy of `original` that is built but may give its content back; none if it may not.
Ref<SceneObject> FreeableOriginal(const SceneObject& original, bool isRoot) {
    const AwaitedContent& records = Records();
    if (isRoot) return nullptr;
    if (const auto built = records.freeable.find(&original); built != records.freeable.end()) return built->second;
    const bool freeable = records.freedWhenHidden.contains(&original);
    return freeable ? Ref<SceneObject>(const_cast<SceneObject*>(&original)) : nullptr;
}

}  // namespace

void SetBuiltWhenShown(SceneObject& object, bool value) {
    if (value) {
        Records().builtWhenShown.insert(&object);
    } else {
        Records().builtWhenShown.erase(&object);
    }
}

bool IsBuiltWhenShown(const SceneObject& object) { return Records().builtWhenShown.contains(&object); }

void SetFreedWhenHidden(SceneObject& object, bool value) {
    SetBuiltWhenShown(object, value);
    if (value) {
        Records().freedWhenHidden.insert(&object);
    } else {
        Records().freedWhenHidden.erase(&object);
    }
}

bool IsFreedWhenHidden(const SceneObject& object) { return Records().freedWhenHidden.contains(&object); }

bool IsAwaitingContent(const SceneObject& object) { return Records().awaiting.contains(&object); }

void BuildAwaitedContent(SceneObject& copy) {
    AwaitedContent& records = Records();
    const auto awaited = records.awaiting.find(&copy);
    if (awaited == records.awaiting.end()) return;
    const Ref<SceneObject> original = awaited->second;
    records.awaiting.erase(awaited);
    if (records.freedWhenHidden.contains(original.Get())) records.freeable.emplace(&copy, original);

    TreeCloner::FillIn(copy, *original);
}

void NoteHidden(const SceneObject& object) {
    AwaitedContent& records = Records();
    if (records.freeable.contains(&object)) records.hidden.insert(&object);
}

void FreeHiddenContent() {
    AwaitedContent& records = Records();
    if (records.hidden.empty()) return;
    const std::unordered_set<const SceneObject*> hidden = std::move(records.hidden);
    records.hidden.clear();
    for (const SceneObject* object : hidden) {
        const auto built = records.freeable.find(object);
        if (built == records.freeable.end() || object->IsActiveSelf() || object->IsDestroyed()) continue;
        const Ref<SceneObject> original = built->second;
        records.freeable.erase(built);
        auto& copy = const_cast<SceneObject&>(*object);
        Guarded([&] { TreeCloner::Empty(copy); });
        records.awaiting.emplace(&copy, original);
    }
}

void ForgetAwaitedContent(const SceneObject& object) {
    AwaitedContent& records = Records();
    if (records.IsEmpty()) return;
    records.awaiting.erase(&object);
    records.builtWhenShown.erase(&object);
    records.freedWhenHidden.erase(&object);
    records.freeable.erase(&object);
    records.hidden.erase(&object);
}

// Takes a built copy back to its transform alone. Its content is destroyed at once, as it is inactive and no hook of it
// is due, so that the copy can be built again within the next frame.
void TreeCloner::Empty(SceneObject& copy) {
    for (const Ref<SceneObject>& child : std::vector(copy.transform->children)) DestroyNow(child);
    for (const Ref<Component>& component : std::vector(copy.components)) {
        if (component.Get() != copy.transform) DestroyNow(component);
    }
}

void TreeCloner::FillIn(SceneObject& copy, const SceneObject& original) {
    TreeCloner cloner;
    cloner.MapAncestors(original, copy);
    cloner.CopyComponents(original, copy);
    cloner.CopyChildren(original, copy);
    cloner.CopyFields();
    for (const Ref<SceneObject>& child : copy.transform->children) child->transform->SettleTree();
}

// Fields are copied once every part has its counterpart, so that references can point anywhere in the tree.
TreeCloner::TreeCloner(const SceneObject& original) {
    root = CopyStructure(original, true);
    CopyFields();
}

void TreeCloner::CopyFields() {
    for (const Pair& pair : components) context.Copy(*pair.original, *pair.copy);
    components.clear();
}

Ref<SceneObject> TreeCloner::CopyStructure(const SceneObject& original, bool isRoot) {
    Ref<SceneObject> copy = NewBare<SceneObject>();
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    context.Map(original, *copy);

    if (Ref<SceneObject> awaited = AwaitedOriginal(original, isRoot)) {
        const Ref<Component> pose = NewCounterpart(*original.transform);
        copy->Attach(pose);
        context.Map(*original.transform, *pose);
        Records().awaiting.emplace(copy.Get(), std::move(awaited));
        return copy;
    }
    if (Ref<SceneObject> freeable = FreeableOriginal(original, isRoot))
        Records().freeable.emplace(copy.Get(), std::move(freeable));
    CopyComponents(original, *copy);
    CopyChildren(original, *copy);
    return copy;
}

// A copy that has its transform already gets the others.
void TreeCloner::CopyComponents(const SceneObject& original, SceneObject& copy) {
    const bool hasTransform = copy.transform != nullptr;
    copy.components.reserve(original.components.size());
    for (const Ref<Component>& component : original.components) {
        if (hasTransform && component.Get() == original.transform) continue;
        const Ref<Component> componentCopy = NewCounterpart(*component);
        copy.Attach(componentCopy);
        context.Map(*component, *componentCopy);
    }
}

void TreeCloner::CopyChildren(const SceneObject& original, SceneObject& copy) {
    copy.transform->children.reserve(original.transform->children.size());
    for (const Ref<SceneObject>& child : original.transform->children) {
        CopyStructure(*child, false)->transform->Link(copy.transform, nullptr);
    }
}

// The objects above a look and their components stand in the same places in the copy as in the template, unless
// something was added to the copy since; those that do are what the look may name.
void TreeCloner::MapAncestors(const SceneObject& original, const SceneObject& copy) {
    const SceneObject* originalLevel = &original;
    const SceneObject* copyLevel = &copy;
    while (originalLevel && copyLevel) {
        context.Map(*originalLevel, const_cast<SceneObject&>(*copyLevel));
        const size_t shared = std::min(originalLevel->components.size(), copyLevel->components.size());
        for (size_t index = 0; index < shared; ++index) {
            const Component& originalPart = *originalLevel->components[index];
            Component& copyPart = *copyLevel->components[index];
            if (typeid(originalPart) == typeid(copyPart)) context.Map(originalPart, copyPart);
        }
        originalLevel = Parent(*originalLevel);
        copyLevel = Parent(*copyLevel);
    }
}

const SceneObject* TreeCloner::Parent(const SceneObject& object) {
    const Transform* parent = object.transform->parent;
    return parent ? parent->GetSceneObject().Get() : nullptr;
}

Ref<Component> TreeCloner::NewCounterpart(const Component& original) {
    if (typeid(original) == typeid(Transform)) return CopyPose(static_cast<const Transform&>(original));

    const TypeInfo& type = TypeOf(original);
    if (!type.CanCreate())
        throw InvalidOperationException(Format("{0} needs a REFLECT block to be cloned", type.Name()));
    const Ref<Component> copy = static_cast<Component*>(type.Create().Get());
    components.push_back({&original, copy.Get()});
    return copy;
}

// Half of all components are plain transforms, which makes them worth a way around reflection.
Ref<Transform> TreeCloner::CopyPose(const Transform& original) {
    const Ref<Transform> copy = NewBare<Transform>();
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    return copy;
}

Ref<SceneElement> TreeCloner::CopyOf(const SceneElement& original) const {
    return static_cast<SceneElement*>(context.CopyOf(original));
}

void TreeCloner::Place(const Transform& original, const Placement& placement) {
    Transform& transform = *root->transform;
    const Ref<Transform>& parent = placement.parent;
    transform.Link(parent ? parent.Get() : nullptr, Scenes::Active().Get());
    transform.SettleTree();

    if (placement.keep == Keep::World) {
        transform.SetPositionAndRotation(original.Position(), original.Rotation());
        transform.SetWorldScale(original.WorldScale());
    }
    if (placement.position) transform.SetPosition(*placement.position);
    if (placement.rotation) transform.SetRotation(*placement.rotation);

    root->RefreshActivity();
    if (parent) parent->GetSceneObject()->AnnounceNewChildren();
}

Ref<SceneElement> InstantiateElement(const Ref<SceneElement>& original, const Placement& placement) {
    if (!original) throw ArgumentException("There is nothing to instantiate");
    TreeCloner cloner(*original->GetSceneObject());
    cloner.Place(*original->GetTransform(), placement);
    return cloner.CopyOf(*original);
}

}  // namespace engine
