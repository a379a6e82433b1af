#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/ValueType.h"

namespace engine {

class TypeInfo;

// Decides what references in a document mean. A scene derives from it to resolve paths to its own objects.
class ReadContext {
public:
    enum class Origin {
        Authored,  // by a designer: short forms are understood and an unknown field is an error
        Stored,    // by the program, perhaps another version of it: unknown and unsaved fields are ignored
    };

    explicit ReadContext(Origin origin = Origin::Authored) : origin(origin) {}
    virtual ~ReadContext() = default;

    // The context for authored documents whose only references are asset addresses.
    static ReadContext& Default();

    bool IsAuthored() const { return origin == Origin::Authored; }

    // The object that a `Ref` or `Weak` to `type` names. By default the node is an asset's address.
    virtual Ref<Object> Resolve(const Document& reference, const TypeInfo& type);

private:
    Origin origin;
};

// Reads a node into any reflected object, record, collection or plain value. Fields that the node does not mention
// keep their values; collections are replaced. Throws DocumentException with file, line and field.
void ReadInto(const Document& node, ValueView target, ReadContext& context = ReadContext::Default());

// Reads a map into an object or record, leaving out keys that mean something to the caller.
void ReadFields(const Document& map, ValueView target, std::initializer_list<std::string_view> ignoredKeys,
                ReadContext& context = ReadContext::Default());

// T is a value type, a collection or a `Ref`.
template <class T>
T Read(const Document& node, ReadContext& context = ReadContext::Default()) {
    T value{};
    ReadInto(node, value, context);
    return value;
}

// The value under `key`, or the fallback when the map has no such key.
template <class T>
T ReadOr(const Document& map, std::string_view key, T fallback, ReadContext& context = ReadContext::Default()) {
    if (const Document* node = map.Find(key)) ReadInto(*node, fallback, context);
    return fallback;
}

}  // namespace engine
