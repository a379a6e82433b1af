#pragma once

#include <string>
#include <vector>

#include "engine/reflect/DocumentReader.h"
#include "engine/scene/Template.h"

namespace engine {

// Builds a template from its document. All objects and components are made before any field is read, so a path can
// lead anywhere in the tree. A file that extends another is laid over the objects that the other has made.
class TemplateReader final : private ReadContext {
public:
    // Throws DocumentException. The document must outlive the call.
    static void Read(const Document& document, std::string rootName, Template& target);

private:
    // The object that a node describes, and the one that `/` means in the node's file.
    struct Site {
        Ref<SceneObject> object;
        Ref<SceneObject> fileRoot;
    };

    struct UnreadFields {
        Ref<Component> component;
        const Document* fields;
        Site site;
        TemplateKey::Reader read;
    };

    struct Renaming {
        Ref<SceneObject> object;
        std::string name;
    };

    void BuildObject(const Document& node, const Site& site);
    void BuildBase(const Document& address, const Ref<SceneObject>& object);
    void BuildChildren(const Document& children, const Site& site);
    void BuildComponents(const Document& entry, const Site& site);
    void AddFields(const Document& fields, const TypeInfo& type, int ordinal, const Site& site,
                   TemplateKey::Reader read);
    void NoteName(const Document& node, const Ref<SceneObject>& object);
    void NoteRemoval(const Document& name, SceneObject& object);
    static bool ReadProperty(const Document& entry, SceneObject& object);

    void ReadAllFields();
    Ref<Object> Resolve(const Document& reference, const TypeInfo& type) override;
    Ref<SceneObject> FindObject(std::string_view path) const;

    std::vector<const Document*> bases;  // the files being extended at the moment, to catch a circle
    std::vector<UnreadFields> unread;
    std::vector<Ref<Object>> removed;
    std::vector<Renaming> renamings;
    Site current;  // of the fields being read
};

}  // namespace engine
