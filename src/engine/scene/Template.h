#pragma once

#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Document;
class ReadContext;

// An object tree outside any scene, where no hook runs. It may be changed like any other tree, and later copies show
// the change. Code seldom names this class: a template loads as its root `SceneObject`, or as a component of that.
class Template final : public Asset {
public:
    // From text instead of a file. Throws DocumentException.
    static Ref<Template> Parse(std::string_view yaml, std::string rootName = "Template");

    const Ref<SceneObject>& Root() const { return root; }
    Ref<Object> ViewAs(const TypeInfo& type) override;

private:
    REFLECTED(Template);
    friend class TemplateReader;

    void OnDisable() override;

    Ref<SceneObject> root;
};

// A lower-case key of templates that stands for a component. It registers itself, so define it as a static object:
//
//     const TemplateKey RECT_KEY("rect", TypeOf<RectTransform>);
//
// The key's value is read like the component's fields (READ_WITH gives it short forms), or by `read` if there is one.
struct TemplateKey {
    using TypeGetter = const TypeInfo& (*)();
    using Reader = void (*)(Component& component, const Document& value, ReadContext& context);

    TemplateKey(std::string_view key, TypeGetter componentType, Reader read = nullptr);

    static const TemplateKey* Find(std::string_view key);

    std::string_view key;
    TypeGetter componentType;
    Reader read;
};

}  // namespace engine
