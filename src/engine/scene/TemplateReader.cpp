/*
 * Builds the object tree of a template from its YAML document in two passes. The first,
 * `BuildObject`, goes down the document, creates objects and components, sets simple properties
 * and queues component fields, removals and new names. The second, `ReadAllFields`, reads the
 * queued fields once the whole tree stands, so that a reference can lead to an object that comes
 * later in the document. Removals and then renamings follow, because until then paths go by the
 * original names. `current` tells `Resolve` where the paths in the fields being read start.
 */
#include "engine/scene/TemplateReader.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TreeCloner.h"

namespace engine {

namespace {

// These are read out of turn, or by the object's parent.
bool IsStructuralKey(std::string_view key) {
    return key == "extends" || key == "remove" || key == "children" || key == "name" || key == "siblingIndex";
}

void ExpectMap(const Document& node) {
    if (!node.IsMap() && !node.IsNull()) node.Fail("expected a mapping");
}

const TypeInfo& ComponentTypeOf(const Document& entry) {
    const TypeInfo* type = FindType(entry.Key(), TypeOf<Component>());
    if (!type) entry.Fail("there is no such component or template key");
    if (!type->CanCreate()) entry.Fail("this component is abstract");
    return *type;
}

Ref<Component> FindExact(const SceneObject& object, const TypeInfo& type, int ordinal) {
    // An entry for a base type of the present transform means that transform. Other components
    // must match exactly, and `ordinal` counts down only on a match: with 1, the first match makes
    // it 0 and the second is returned.
    if (TypeOf(*object.GetTransform()).IsA(type)) return object.GetTransform();
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (&TypeOf(*component) == &type && ordinal-- == 0) return component;
    }
    return {};
}

// "Path" or "Path:Component".
struct Reference {
    std::string_view path;
    const TypeInfo* component = nullptr;
};

Reference SplitReference(const Document& node) {
    const std::string_view text = node.AsText();
    // The last colon divides: `Arm/Hand:Light` gives the path `Arm/Hand` and the component
    // `Light`.
    const size_t colon = text.rfind(':');
    if (colon == text.npos) return {text};
    const TypeInfo* component = FindType(text.substr(colon + 1), TypeOf<Component>());
    if (!component) node.Fail(Format("there is no component '{0}'", text.substr(colon + 1)));
    return {text.substr(0, colon), component};
}

Ref<Object> Pick(const Ref<SceneObject>& object, const TypeInfo* namedComponent, const TypeInfo& wanted) {
    if (namedComponent) {
        const Ref<Component> component = object->GetComponent(*namedComponent);
        return component && TypeOf(*component).IsA(wanted) ? component : nullptr;
    }
    if (TypeOf<SceneObject>().IsA(wanted)) return object;
    return object->GetComponent(wanted);
}

}  // namespace

void TemplateReader::Read(const Document& document, std::string rootName, Template& target) {
    target.root = SceneObject::NewLoose(std::move(rootName));
    TemplateReader reader;
    // The document counts as its own first base, so that an `extends` leading back to it is
    // caught.
    reader.bases.push_back(&document);
    reader.BuildObject(document, {target.root, target.root});
    reader.NoteName(document, target.root);
    reader.ReadAllFields();

    for (const Ref<Object>& element : reader.removed) DestroyNow(element);
    for (const Renaming& renaming : reader.renamings) renaming.object->SetName(renaming.name);
    target.root->transform->SettleTree();
}

void TemplateReader::BuildObject(const Document& node, const Site& site) {
    ExpectMap(node);
    // The base comes first, so that this node's entries find and override what it made, and
    // `remove` can name inherited parts.
    if (const Document* base = node.Find("extends")) BuildBase(*base, site.object);
    if (const Document* removals = node.Find("remove")) {
        if (!removals->IsList()) removals->Fail("expected a list of children and components");
        for (const Document& name : *removals) NoteRemoval(name, *site.object);
    }
    for (const Document& entry : node) {
        if (!IsStructuralKey(entry.Key()) && !ReadProperty(entry, *site.object)) BuildComponents(entry, site);
    }
    BuildChildren(node["children"], site);
}

void TemplateReader::BuildBase(const Document& address, const Ref<SceneObject>& object) {
    const AssetFile* file = AssetFile::Find(address.AsText(), TypeOf<Template>());
    if (!file) address.Fail(Format("there is no template '{0}'", address.AsText()));
    const Document& base = file->Yaml();
    // `bases` holds only the documents being built around this one: if A extends B and a child in
    // B extends A, the list is A, B and A is refused, while two siblings may share a base.
    if (std::ranges::count(bases, &base) > 0) address.Fail(Format("'{0}' contains itself", address.AsText()));

    bases.push_back(&base);
    // The object becomes the file root as well, so that paths with a leading slash in the base
    // start here and not at the root of the extending document.
    BuildObject(base, {object, object});
    bases.pop_back();
}

void TemplateReader::BuildChildren(const Document& children, const Site& site) {
    ExpectMap(children);
    Transform& parent = *site.object->transform;
    const bool mayInherit = parent.ChildCount() > 0;  // spares a scene of thousands a search for each

    for (const Document& node : children) {
        const Ref<Transform> inherited = mayInherit ? parent.Find(node.Key()) : nullptr;
        // A key with slashes can only reach down to an inherited object; a new child can't have
        // such a name.
        if (!inherited && node.Key().find('/') != std::string::npos) node.Fail("no inherited object has this path");
        const Ref<SceneObject> child = inherited ? inherited->GetSceneObject() : SceneObject::NewLoose(node.Key());
        if (!inherited) child->transform->Link(&parent, nullptr);

        BuildObject(node, {child, site.fileRoot});
        NoteName(node, child);
        if (const Document* index = node.Find("siblingIndex")) child->transform->SetSiblingIndex(index->AsInt());
    }
}

void TemplateReader::BuildComponents(const Document& entry, const Site& site) {
    // A template key wins over a component type of the same name.
    if (const TemplateKey* key = TemplateKey::Find(entry.Key())) {
        AddFields(entry, key->componentType(), 0, site, key->read);
        return;
    }
    const TypeInfo& type = ComponentTypeOf(entry);
    if (!entry.IsList()) {
        AddFields(entry, type, 0, site, nullptr);
        return;
    }
    // If the object has inherited one such component, entry 0 overrides it and entry 1 adds a
    // second.
    for (int ordinal = 0; ordinal < entry.Count(); ++ordinal)
        AddFields(entry.At(ordinal), type, ordinal, site, nullptr);
}

void TemplateReader::AddFields(const Document& fields, const TypeInfo& type, int ordinal, const Site& site,
                               TemplateKey::Reader read) {
    Ref<Component> component = FindExact(*site.object, type, ordinal);
    if (!component) component = site.object->AddComponent(type);
    // Only the address of the fields is kept, so their document must outlive `ReadAllFields`. A
    // base's entries are queued before those of the node that extends it, so the latter are read
    // later and win.
    unread.push_back({component, &fields, site, read});
}

void TemplateReader::NoteName(const Document& node, const Ref<SceneObject>& object) {
    if (const Document* name = node.Find("name")) renamings.push_back({object, name->AsText()});
}

// Sets activity and layer directly, without the notifications of `SetActive` and `SetLayer`.
// Returns false for an unknown key, which the caller then takes for a component.
bool TemplateReader::ReadProperty(const Document& entry, SceneObject& object) {
    const std::string& key = entry.Key();
    Transform& transform = *object.transform;
    if (key == "position") {
        ReadInto(entry, transform.localPosition);
    } else if (key == "rotation") {
        ReadInto(entry, transform.localRotation);
    } else if (key == "scale") {
        ReadInto(entry, transform.localScale);
    } else if (key == "active") {
        object.activeSelf = entry.AsBool();
    } else if (key == "builtWhenShown") {
        SetBuiltWhenShown(object, entry.AsBool());
    } else if (key == "freedWhenHidden") {
        SetFreedWhenHidden(object, entry.AsBool());
    } else if (key == "heldWhenHidden") {
        SetHeldWhenHidden(object, entry.AsBool());
    } else if (key == "tag") {
        object.SetTag(entry.AsText());
    } else if (key == "layer") {
        const int layer = entry.AsInt();
        if (layer < 0 || layer >= SceneObject::LAYER_COUNT) entry.Fail("expected a layer from 0 to 31");
        object.layer = static_cast<uint8_t>(layer);
    } else {
        return false;
    }
    transform.Invalidate();
    return true;
}

// What is removed stays until the fields are read, so that an inherited reference to it ends as none.
void TemplateReader::NoteRemoval(const Document& name, SceneObject& object) {
    const Ref<Transform> child = object.transform->Find(name.AsText());
    // A child takes precedence over a component of the same name; the object itself and what lies
    // outside it don't count as children.
    if (child && child != object.transform && child->IsChildOf(object.transform)) {
        removed.push_back(child->GetSceneObject());
        return;
    }
    const TypeInfo* type = FindType(name.AsText(), TypeOf<Component>());
    const Ref<Component> component = type ? object.GetComponent(*type) : nullptr;
    if (!component) name.Fail(Format("there is no child or component '{0}' to remove", name.AsText()));
    removed.push_back(component);
}

void TemplateReader::ReadAllFields() {
    for (const UnreadFields& entry : unread) {
        if (!entry.component) continue;
        current = entry.site;
        if (entry.read) {
            entry.read(*entry.component, *entry.fields, *this);
        } else {
            ReadInto(*entry.fields, *entry.component, *this);
        }
    }
}

Ref<Object> TemplateReader::Resolve(const Document& reference, const TypeInfo& type) {
    if (type.IsA<Asset>() || reference.AsText().empty()) return ReadContext::Resolve(reference, type);

    const auto [path, component] = SplitReference(reference);
    const Ref<SceneObject> object = FindObject(path);
    // A path in the tree wins over an asset of the same name; the asset is also tried when the
    // object exists but lacks the wanted component.
    if (Ref<Object> found = object ? Pick(object, component, type) : nullptr) return found;
    if (Assets::Exists(reference.AsText(), type)) return ReadContext::Resolve(reference, type);

    if (object) reference.Fail(Format("'{0}' has no {1}", path, (component ? *component : type).Name()));
    reference.Fail(Format("'{0}' is neither a path from [{1}] nor an asset", path, current.object->Path()));
}

Ref<SceneObject> TemplateReader::FindObject(std::string_view path) const {
    // `/Body/Arm` starts at the file root and `Body/Arm` at the object whose fields are being
    // read.
    const bool fromRoot = path.starts_with('/');
    const Ref<SceneObject>& start = fromRoot ? current.fileRoot : current.object;
    const Ref<Transform> found = start->transform->Find(path.substr(fromRoot ? 1 : 0));
    return found ? found->GetSceneObject() : nullptr;
}

}  // namespace engine
