#include <unordered_set>

#include "engine/reflect/AssetResolver.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/TreeCloner.h"

namespace engine {
namespace {

std::unordered_set<const TypeInfo*>& TypesSharedWhereUnchanged() {
    static auto* types = new std::unordered_set<const TypeInfo*>;  // never freed, like the types themselves
    return *types;
}

// Whether a reference to `target` would change in the copy: it names something that is copied, or an object that the
// copy would own one of its own of. Only what is shared anyway (scene elements outside the tree, assets) stays.
bool ChangesInCopy(const CloneContext& context, const Object* target) {
    if (!target) return false;
    return context.CopyOf(*target) != nullptr || !IsShared(*target);
}

bool ChangesInCopy(const CloneContext& context, ConstValueView value) {
    switch (value.Kind()) {
        case ValueKind::Ref:
        case ValueKind::Weak: return ChangesInCopy(context, value.Target());
        case ValueKind::Record:
            value.Type().Class().NotifyBeforeFieldsRead(value.Address());
            for (const FieldInfo& field : value.Type().Class().Fields()) {
                if (ChangesInCopy(context, field.In(value.Address()))) return true;
            }
            return false;
        case ValueKind::Optional:
        case ValueKind::List:
        case ValueKind::Array:
            for (int index = 0; index < value.Count(); ++index) {
                if (ChangesInCopy(context, value.At(index))) return true;
            }
            return false;
        case ValueKind::Set:
        case ValueKind::Map:
            for (int index = 0; index < value.Count(); ++index) {
                if (ChangesInCopy(context, value.KeyAt(index))) return true;
                if (value.Kind() == ValueKind::Map && ChangesInCopy(context, value.At(index))) return true;
            }
            return false;
        case ValueKind::Bool:
        case ValueKind::Integer:
        case ValueKind::Enum:
        case ValueKind::Float:
        case ValueKind::Text:
        case ValueKind::Document: return false;
    }
    return false;
}

}  // namespace

void ShareWhereUnchanged(const TypeInfo& type) { TypesSharedWhereUnchanged().insert(&type); }

// A tree's parts are all mapped before any field is copied, so whether a reference names one of them is known here.
bool TreeCloneContext::Shares(const Object& object) {
    if (CloneContext::Shares(object)) return true;
    if (!TypesSharedWhereUnchanged().contains(&TypeOf(object))) return false;
    return !ChangesInCopy(*this, ConstValueView(object));
}

}  // namespace engine
