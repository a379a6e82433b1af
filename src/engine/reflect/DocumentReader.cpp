/*
 * Fills reflected C++ values from Document nodes. Reading descends recursively, and the kind of
 * the target, not that of the node, chooses how each node is read. Faults in a document are raised
 * on the node concerned, so the message carries its file and line. The ReadContext handed along
 * decides what a reference stands for and whether unknown or unsaved fields are an error, accepted
 * or passed over. A record is notified only after its fields are read, so records and owned
 * objects inside it hear of it first.
 */
#include "engine/reflect/DocumentReader.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/reflect/AssetResolver.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

using Keys = std::initializer_list<std::string_view>;

// `class` can never be the name of a field, so it serves where `type` is one.
constexpr std::string_view CLASS_KEY = "class";
constexpr std::string_view TYPE_KEY = "type";

// A null node passes too and counts as a list without entries.
void ExpectList(const Document& node) {
    if (!node.IsList() && !node.IsNull()) node.FailExpecting("a list");
}

void ReadInteger(const Document& node, ValueView target) {
    // AsInt64 cannot express numbers above 9223372036854775807, so unsigned 64-bit targets take
    // another route. The cast keeps the bits: 18446744073709551615 is handed on as -1.
    const bool isUnsigned64 = !target.Type().isSigned && target.Type().size == sizeof(uint64_t);
    const int64_t value = isUnsigned64 ? static_cast<int64_t>(node.AsUInt64()) : node.AsInt64();
    // Checked before storing, so that 300 for an 8-bit field is reported at its line instead of
    // losing its upper bits.
    if (!target.CanHold(value)) node.Fail(Format("{} is out of range", value));
    target.SetInteger(value);
}

int64_t EnumeratorOf(const Document& node, const EnumInfo& names) {
    int64_t value = 0;
    if (names.TryParse(node.AsText(), value)) return value;
    // Only a failed lookup gets here; the message lists the valid names so that the document can
    // be corrected from it.
    std::string choices;
    for (const EnumEntry& entry : names.entries) choices += Format("{}{}", choices.empty() ? "" : ", ", entry.name);
    node.Fail(Format("'{}' is no {} ({})", node.AsText(), names.name, choices));
}

void ReadEnum(const Document& node, ValueView target) {
    // A number is taken as the raw value. It needs no table of names, so this works for an enum
    // without REFLECT_ENUM as well.
    if (node.IsNumber()) return ReadInteger(node, target);
    const EnumInfo* names = EnumInfo::Find(*target.Type().id);
    if (!names) node.Fail(Format("{} has no REFLECT_ENUM", Demangle(target.Type().id->name())));
    // A flags enum may also be given as a single name. A list for any other enum fails in AsText,
    // which takes scalars only.
    if (!names->isFlags || !node.IsList()) return target.SetInteger(EnumeratorOf(node, *names));

    // Names are combined with OR: flags of value 1 and 4 give 5, a repeated name changes nothing,
    // and an empty list gives 0.
    int64_t flags = 0;
    for (const Document& flag : node) flags |= EnumeratorOf(flag, *names);
    target.SetInteger(flags);
}

void ReadTextForm(const Document& node, ValueView target, const TypeInfo::TextForm& form) {
    try {
        form.parse(target.Address(), node.AsText());
    } catch (const std::exception& error) {
        // The parser does not know where its text came from; failing through the node adds the
        // place.
        node.Fail(error.what());
    }
}

bool HasShortForm(const TypeInfo& type) { return type.GetShortFormReader() || type.ShortFormField(); }

// The entry that names the class of the object described by a map, if there is one.
const Document* FindClassEntry(const Document& node, const TypeInfo& declared) {
    if (const Document* entry = node.Find(CLASS_KEY)) return entry;
    const Document* entry = node.Find(TYPE_KEY);
    if (!entry || !declared.FindField(TYPE_KEY)) return entry;
    // Here `type` is also a field of the declared class. It names the class only if the declared
    // one cannot be created itself, and ReadOwnedObject then leaves it out of the fields;
    // otherwise it is read as the field.
    return !declared.CanCreate() && entry->IsText() ? entry : nullptr;
}

const TypeInfo& NamedClass(const Document& entry, const TypeInfo& declared) {
    if (const TypeInfo* type = FindType(entry.AsText(), declared)) return *type;
    entry.Fail(Format("there is no {} called '{}'", declared.Name(), entry.AsText()));
}

class Reader {
public:
    explicit Reader(ReadContext& context) : context(context) {}

    void Read(const Document& node, ValueView target) {
        switch (target.Kind()) {
            case ValueKind::Bool: return target.SetInteger(node.AsBool());
            case ValueKind::Integer: return ReadInteger(node, target);
            case ValueKind::Enum: return ReadEnum(node, target);
            case ValueKind::Float:
                // The size tells a float from a double, so a double is not narrowed on the way.
                return target.SetFloat(target.Type().size == sizeof(float) ? node.AsFloat() : node.AsDouble());
            case ValueKind::Text: target.As<std::string>() = node.AsText(); return;
            case ValueKind::Document: target.As<Document>() = node; return;
            case ValueKind::Record: return ReadRecord(node, target, {});
            case ValueKind::Optional: return ReadOptional(node, target);
            case ValueKind::List:
            case ValueKind::Array: return ReadList(node, target);
            case ValueKind::Set: return ReadSet(node, target);
            case ValueKind::Map: return ReadMap(node, target);
            case ValueKind::Ref:
            case ValueKind::Weak: return ReadHandle(node, target);
        }
    }

    // Tries the short form first, then a list by position, then a map by name. A null node ends up
    // in ReadFieldsByName, where it changes no field, but the record is still notified.
    void ReadRecord(const Document& node, ValueView target, Keys ignoredKeys) {
        const TypeInfo& type = target.Type().Class();
        if (!ReadShortForm(node, target, ignoredKeys)) {
            if (node.IsList()) {
                ReadFieldsInOrder(node, target);
            } else {
                ReadFieldsByName(node, target, ignoredKeys);
            }
        }
        type.NotifyLoaded(target.Address());
    }

private:
    // Returns true when the node has been used up as a whole. The class's own reader comes first
    // and may decline by returning false.
    bool ReadShortForm(const Document& node, ValueView target, Keys ignoredKeys) {
        if (node.IsNull()) return false;
        const TypeInfo& type = target.Type().Class();
        if (context.IsAuthored() && type.GetShortFormReader() && CallShortFormReader(node, target, ignoredKeys)) {
            return true;
        }
        if (type.GetTextForm() && node.IsScalar()) {
            ReadTextForm(node, target, *type.GetTextForm());
            return true;
        }
        // A list also goes to this field if the class has one, so such a class never has its
        // fields read by position.
        const FieldInfo* field = node.IsMap() ? nullptr : type.ShortFormField();
        if (field) Read(node, field->In(target.Address()));
        return field != nullptr;
    }

    bool CallShortFormReader(const Document& node, ValueView target, Keys ignoredKeys) {
        const auto& reader = target.Type().Class().GetShortFormReader();
        if (ignoredKeys.size() == 0) return reader(target.Address(), node, context);
        // The reader gets a copy without the caller's keys, such as the entry that names the
        // class, and so cannot mistake them for part of the value. Without such keys the copy is
        // spared.
        Document remainder = node;
        for (std::string_view key : ignoredKeys) remainder.Remove(key);
        return reader(target.Address(), remainder, context);
    }

    // Entry i belongs to field i. A shorter list leaves the remaining fields as they are. In a
    // stored document the entry of an unsaved field is passed over but still takes up its
    // position.
    void ReadFieldsInOrder(const Document& list, ValueView target) {
        const TypeInfo& type = target.Type().Class();
        if (list.Count() > std::ssize(type.Fields())) {
            list.Fail(Format("{} has only {} fields", type.Name(), type.Fields().size()));
        }
        for (int i = 0; i < list.Count(); ++i) ReadField(list.At(i), type.Fields()[i], target);
    }

    void ReadFieldsByName(const Document& map, ValueView target, Keys ignoredKeys) {
        const TypeInfo& type = target.Type().Class();
        if (map.IsScalar()) map.FailExpecting(Format("the fields of {}", type.Name()));
        for (const Document& entry : map) {
            // Tested before the lookup, so a key claimed by the caller is left out even if the
            // class has a field of that name.
            if (std::ranges::find(ignoredKeys, entry.Key()) != ignoredKeys.end()) continue;
            if (const FieldInfo* field = type.FindField(entry.Key())) {
                ReadField(entry, *field, target);
            } else if (context.IsAuthored()) {
                entry.Fail(Format("{} has no {}", type.Name(), type.IsReflected() ? "such field" : "REFLECT block"));
            }
        }
    }

    void ReadField(const Document& node, const FieldInfo& field, ValueView record) {
        // An authored document may set fields that are not saved; a stored one may not, even if it
        // names them.
        if (field.isSaved || context.IsAuthored()) Read(node, field.In(record.Address()));
    }

    void ReadOptional(const Document& node, ValueView target) {
        if (node.IsNull()) return target.Reset();
        // A value that is already there is kept, so a map with a few fields amends it and leaves
        // its other fields alone.
        if (target.Count() == 0) target.Reset(1);
        Read(node, target.At(0));
    }

    void ReadList(const Document& node, ValueView target) {
        ExpectList(node);
        target.Reset(node.Count());
        // This has to follow Reset: a list that can grow now has the node's count, while an array
        // of fixed size may have fewer places. Three entries for an array of two fail here.
        if (node.Count() > target.Count()) node.Fail(Format("expected at most {} entries", target.Count()));
        for (int i = 0; i < node.Count(); ++i) Read(node.At(i), target.At(i));
    }

    void ReadSet(const Document& node, ValueView target) {
        ExpectList(node);
        target.Reset();
        // A set needs the finished element to find its place, hence the reading inside the
        // callback.
        for (const Document& entry : node) target.Insert([&](ValueView key) { Read(entry, key); });
    }

    // Keys that cannot be texts come as a list of {key, value}.
    void ReadMap(const Document& node, ValueView target) {
        if (node.IsScalar()) node.FailExpecting("a map");
        target.Reset();
        for (const Document& entry : node) {
            if (node.IsList()) {
                ReadPair(entry.Require("key"), entry.Require("value"), target);
                continue;
            }
            const bool isText = target.Type().key->kind == ValueKind::Text;
            // Text keys are taken as written, so `007` stays `007`. For other key types the
            // spelling decides: `5` becomes a number that ReadInteger accepts.
            Document key = isText ? Document::Text(entry.Key()) : Document::Scalar(entry.Key());
            // The key node is made here and has no place of its own; with the entry's, a bad key
            // is reported at the right line.
            key.SetSource(entry);
            ReadPair(key, entry, target);
        }
    }

    void ReadPair(const Document& keyNode, const Document& valueNode, ValueView map) {
        // The key is read while Insert runs, and the value afterwards into the slot that Insert
        // returns.
        Read(valueNode, *map.Insert([&](ValueView key) { Read(keyNode, key); }));
    }

    void ReadHandle(const Document& node, ValueView target) {
        const TypeInfo& declared = target.Type().Class();
        const Ref<Object> object = node.IsNull()                   ? nullptr
                                   : DescribesObject(node, target) ? ReadOwnedObject(node, target)
                                                                   : context.Resolve(node, declared);
        // SetTarget refuses an object of the wrong class. The message looks at the object, so a
        // null target must not be refused.
        if (!target.SetTarget(object.Get())) {
            node.Fail(Format("expected a {}, found a {}", declared.Name(), TypeOf(*object).Name()));
        }
    }

    // Whether the node spells out an object, rather than naming one that exists.
    static bool DescribesObject(const Document& node, ValueView handle) {
        // A weak handle keeps nothing alive, so an object made for it would have no owner. Its
        // node is always a reference.
        if (handle.Kind() == ValueKind::Weak) return false;
        const TypeInfo& declared = handle.Type().Class();
        // A map or a list always describes an object. A scalar is an address unless the class has
        // a short form and is not shared by clones.
        return !node.IsScalar() || (HasShortForm(declared) && !declared.IsSharedByClones());
    }

    Ref<Object> ReadOwnedObject(const Document& node, ValueView handle) {
        const TypeInfo& declared = handle.Type().Class();
        if (const Document* classEntry = FindClassEntry(node, declared)) {
            // A named class always gets a new object, even if the handle already holds one.
            const Ref<Object> object = Create(NamedClass(*classEntry, declared), *classEntry);
            ReadRecord(node, *object, {classEntry->Key()});
            return object;
        }
        // A short form stands for the whole value; only a map of fields amends the object that is there.
        const bool amends = node.IsMap() && handle.Target() && !IsShared(*handle.Target());
        // An object with other holders is not amended, since they would see the change; this
        // handle gets a new one instead.
        const Ref<Object> object = amends ? handle.Target() : Create(declared, node);
        ReadRecord(node, *object, {});
        return object;
    }

    static Ref<Object> Create(const TypeInfo& type, const Document& node) {
        if (type.CanCreate()) return type.Create();
        node.Fail(Format("cannot create a {}: name a reflected, concrete class with `type`", type.Name()));
    }

    ReadContext& context;
};

}  // namespace

ReadContext& ReadContext::Default() {
    static ReadContext context;
    return context;
}

Ref<Object> ReadContext::Resolve(const Document& reference, const TypeInfo& type) {
    const std::string& address = reference.AsText();
    // An empty address means no object and is not an error.
    if (address.empty()) return {};
    if (Ref<Object> asset = GetAssetResolver().Load(address, type)) return asset;

    const std::string problem = Format("there is no {} at '{}'", type.Name(), address);
    if (IsAuthored()) reference.Fail(problem);
    // A stored document may outlive an asset, so the handle is left empty and reading goes on.
    Log::Warning("{}: {}", reference.Where(), problem);
    return {};
}

void ReadInto(const Document& node, ValueView target, ReadContext& context) { Reader(context).Read(node, target); }

void ReadFields(const Document& map, ValueView target, Keys ignoredKeys, ReadContext& context) {
    // ReadRecord takes it for granted that the target has a class, and this call bypasses the
    // switch in Read that would ensure it.
    if (target.Kind() != ValueKind::Record) throw ArgumentException("ReadFields needs an object or a record");
    Reader(context).ReadRecord(map, target, ignoredKeys);
}

}  // namespace engine
