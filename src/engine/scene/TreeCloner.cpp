#include "engine/scene/TreeCloner.h"

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

// Fields are copied once every part has its counterpart, so that references can point anywhere in the tree.
TreeCloner::TreeCloner(const SceneObject& original) {
    root = CopyStructure(original);
    for (const Pair& pair : components) context.Copy(*pair.original, *pair.copy);
}

Ref<SceneObject> TreeCloner::CopyStructure(const SceneObject& original) {
    Ref<SceneObject> copy = NewBare<SceneObject>();
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    context.Map(original, *copy);

    copy->components.reserve(original.components.size());
    for (const Ref<Component>& component : original.components) {
        const Ref<Component> componentCopy = NewCounterpart(*component);
        copy->Attach(componentCopy);
        context.Map(*component, *componentCopy);
    }

    copy->transform->children.reserve(original.transform->children.size());
    for (const Ref<SceneObject>& child : original.transform->children) {
        CopyStructure(*child)->transform->Link(copy->transform, nullptr);
    }
    return copy;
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
