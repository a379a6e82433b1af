#include "engine/scene/TreeCloner.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// A look of a template that a copy of its parent has not made, or has made only since.
struct HeldPlace {
    Ref<SceneObject> look;   // of the template
    Weak<SceneObject> made;  // its copy, while there is one
    Weak<SceneObject> next;  // the copy of the first sibling after it that was copied with the rest; none at the end
};

using HeldPlaces = std::vector<HeldPlace>;  // in the order of the template's children

// Few objects take part in building when shown, so their records are kept beside them rather than in every object.
struct AwaitedContent {
    std::unordered_set<const SceneObject*> builtWhenShown;              // objects of templates
    std::unordered_set<const SceneObject*> freedWhenHidden;             // objects of templates, built when shown too
    std::unordered_set<const SceneObject*> heldWhenHidden;              // objects of templates, freed when hidden too
    std::unordered_map<const SceneObject*, Ref<SceneObject>> awaiting;  // a copy and its template object
    std::unordered_map<const SceneObject*, Ref<SceneObject>> freeable;  // a built copy of a look freed when hidden
    std::unordered_set<const SceneObject*> hidden;                      // such copies deactivated in this frame
    std::unordered_map<const SceneObject*, HeldPlaces> held;            // by the copy whose children they are

    bool IsEmpty() const { return awaiting.empty() && builtWhenShown.empty() && freeable.empty() && held.empty(); }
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

// Whether a copy of the parent of `original` holds its place instead of copying it.
bool HoldsPlaceOf(const SceneObject& original) {
    return !original.IsActiveSelf() && Records().heldWhenHidden.contains(&original);
}

HeldPlaces* PlacesHeldBy(const SceneObject& holder) {
    AwaitedContent& records = Records();
    const auto found = records.held.find(&holder);
    return found == records.held.end() ? nullptr : &found->second;
}

HeldPlace* PlaceOf(const SceneObject& holder, const Ref<SceneObject>& look) {
    HeldPlaces* places = look ? PlacesHeldBy(holder) : nullptr;
    if (!places) return nullptr;
    const auto found = std::ranges::find_if(*places, [&](const HeldPlace& place) { return place.look == look; });
    return found == places->end() ? nullptr : &*found;
}

// The place of a copy made in a place that its parent holds; none for other objects.
HeldPlace* PlaceMadeAs(const SceneObject& copy) {
    const Ref<Transform> parent = copy.GetTransform()->Parent();
    HeldPlaces* places = parent ? PlacesHeldBy(*parent->GetSceneObject()) : nullptr;
    if (!places) return nullptr;
    const auto found = std::ranges::find_if(*places, [&](const HeldPlace& place) { return place.made.Get() == &copy; });
    return found == places->end() ? nullptr : &*found;
}

std::optional<size_t> ChildIndexOf(const Weak<SceneObject>& sibling, const SceneObject& holder) {
    if (!sibling || sibling->GetTransform()->Parent() != holder.GetTransform()) return std::nullopt;
    return static_cast<size_t>(sibling->GetTransform()->SiblingIndex());
}

// Where the look of a place goes among the children: before the looks made since in later places of its run, and
// before the sibling that followed the run in the template.
size_t ChildIndexFor(const HeldPlaces& places, size_t which, const SceneObject& holder) {
    const Weak<SceneObject>& next = places[which].next;
    for (size_t later = which + 1; later < places.size() && places[later].next == next; ++later) {
        if (const std::optional<size_t> index = ChildIndexOf(places[later].made, holder)) return *index;
    }
    return ChildIndexOf(next, holder).value_or(static_cast<size_t>(holder.GetTransform()->ChildCount()));
}

}  // namespace

void SetBuiltWhenShown(SceneObject& object, bool value) {
    if (value) {
        Records().builtWhenShown.insert(&object);
    } else {
        Records().builtWhenShown.erase(&object);
    }
}

void SetFreedWhenHidden(SceneObject& object, bool value) {
    SetBuiltWhenShown(object, value);
    if (value) {
        Records().freedWhenHidden.insert(&object);
    } else {
        Records().freedWhenHidden.erase(&object);
    }
}

bool IsFreedWhenHidden(const SceneObject& object) { return Records().freedWhenHidden.contains(&object); }

void SetHeldWhenHidden(SceneObject& object, bool value) {
    SetFreedWhenHidden(object, value);
    if (value) {
        Records().heldWhenHidden.insert(&object);
    } else {
        Records().heldWhenHidden.erase(&object);
    }
}

bool IsHeldWhenHidden(const SceneObject& object) { return Records().heldWhenHidden.contains(&object); }

Ref<SceneObject> FindLookInPlace(const SceneObject& holder, const Ref<SceneObject>& look) {
    const HeldPlace* place = PlaceOf(holder, look);
    return place ? Ref<SceneObject>(place->made) : look;
}

Ref<SceneObject> MakeLookInPlace(SceneObject& holder, const Ref<SceneObject>& look) {
    HeldPlace* place = PlaceOf(holder, look);
    if (!place) return look;
    if (place->made) return place->made;
    const HeldPlaces& places = *PlacesHeldBy(holder);
    const size_t index = ChildIndexFor(places, static_cast<size_t>(place - places.data()), holder);
    const Ref<SceneObject> made = TreeCloner::MakeInPlace(holder, *look, index);
    place->made = made;
    return made;
}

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
        if (PlaceMadeAs(copy)) {
            Guarded([&] { DestroyNow(Ref<SceneObject>(&copy)); });
            continue;
        }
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
    records.heldWhenHidden.erase(&object);
    records.freeable.erase(&object);
    records.hidden.erase(&object);
    records.held.erase(&object);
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

// The looks whose places the copy holds are left out, and each learns the sibling copied after it.
void TreeCloner::CopyChildren(const SceneObject& original, SceneObject& copy) {
    HeldPlaces places;
    size_t placesWithoutNext = 0;
    const std::vector<Ref<SceneObject>>& originals = original.transform->children;
    // Room for the children copied now and for one look made in a place later, as a copy shows one at a time.
    const auto held =
        std::ranges::count_if(originals, [](const Ref<SceneObject>& child) { return HoldsPlaceOf(*child); });
    copy.transform->children.reserve(originals.size() - static_cast<size_t>(held) + (held > 0 ? 1 : 0));
    for (const Ref<SceneObject>& child : originals) {
        if (HoldsPlaceOf(*child)) {
            places.push_back({.look = child});
            continue;
        }
        const Ref<SceneObject> childCopy = CopyStructure(*child, false);
        childCopy->transform->Link(copy.transform, nullptr);
        for (; placesWithoutNext < places.size(); ++placesWithoutNext) places[placesWithoutNext].next = childCopy;
    }
    if (!places.empty()) Records().held.emplace(&copy, std::move(places));
    CopyHeldPlaces(original, copy);
}

// A copy of a copy holds the same places, with the counterparts of what the original made in them.
void TreeCloner::CopyHeldPlaces(const SceneObject& original, const SceneObject& copy) {
    const HeldPlaces* originalPlaces = PlacesHeldBy(original);
    if (!originalPlaces) return;
    const auto counterpart = [this](const Weak<SceneObject>& object) {
        return object ? Weak<SceneObject>(static_cast<SceneObject*>(context.CopyOf(*object))) : Weak<SceneObject>();
    };
    HeldPlaces places;
    for (const HeldPlace& place : *originalPlaces) {
        places.push_back({.look = place.look, .made = counterpart(place.made), .next = counterpart(place.next)});
    }
    Records().held.emplace(&copy, std::move(places));
}

// The copy of a template's look, made as its transform alone that waits for the rest, as the child at `index`.
Ref<SceneObject> TreeCloner::MakeInPlace(SceneObject& holder, const SceneObject& look, size_t index) {
    TreeCloner cloner;
    const Ref<SceneObject> made = cloner.CopyStructure(look, false);
    std::vector<Ref<SceneObject>>& siblings = holder.transform->children;
    siblings.emplace(siblings.begin() + static_cast<std::ptrdiff_t>(index), made);
    made->transform->parent = holder.transform;
    made->transform->SettleTree();
    holder.AnnounceNewChildren();
    return made;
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
