/*
 * Loads YAML files as templates, parses templates from text and keeps the register of template
 * keys. Both ways of making a template create an empty one first and let `TemplateReader` fill in
 * its tree. `ViewAs` then lets callers ask for the template itself, its root object or a component
 * of the root.
 */
#include "engine/scene/Template.h"

#include "engine/assets/AssetLoader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "engine/scene/TemplateReader.h"

namespace engine {

namespace {

class TemplateLoader final : public AssetLoader {
public:
    TemplateLoader() : AssetLoader({".yaml"}) {}

    bool Accepts(const AssetFile& file) const override { return file.DeclaredType() == nullptr; }

    // Which components the root has is only known after loading; an interface may belong to any of them.
    bool Gives(const AssetFile& file, const TypeInfo& type) const override {
        return TypeOf<Template>().IsA(type) || type.IsA<SceneElement>() || !type.IsA<Object>();
    }

    Ref<Asset> Load(AssetFile& file) const override {
        const Ref<Template> loaded = New<Template>();
        file.Publish(loaded);
        TemplateReader::Read(file.Yaml(), file.Name(), *loaded);
        return loaded;
    }
};

const TemplateLoader TEMPLATE_LOADER;

std::vector<const TemplateKey*>& RegisteredKeys() {
    // Built on first use, so that keys defined as static objects elsewhere can register in
    // whatever order they are initialized.
    static std::vector<const TemplateKey*> keys;
    return keys;
}

}  // namespace

REFLECT(Template, Asset) {}

Ref<Template> Template::Parse(std::string_view yaml, std::string rootName) {
    const Ref<Template> parsed = New<Template>();
    parsed->SetName(rootName);
    TemplateReader::Read(ParseYaml(yaml), std::move(rootName), *parsed);
    return parsed;
}

Ref<Object> Template::ViewAs(const TypeInfo& type) {
    if (Ref<Object> self = Asset::ViewAs(type)) return self;
    if (!root) return {};
    if (TypeOf<SceneObject>().IsA(type)) return root;
    return root->GetComponent(type);
}

void Template::OnDisable() { DestroyNow(root); }

TemplateKey::TemplateKey(std::string_view key, TypeGetter componentType, Reader read)
    : key(key), componentType(componentType), read(read) {
    // The register keeps the address, so a key must stay in place for as long as `Find` is used;
    // of two equal keys the first registered wins.
    RegisteredKeys().push_back(this);
}

const TemplateKey* TemplateKey::Find(std::string_view key) {
    for (const TemplateKey* candidate : RegisteredKeys()) {
        if (candidate->key == key) return candidate;
    }
    return nullptr;
}

}  // namespace engine
