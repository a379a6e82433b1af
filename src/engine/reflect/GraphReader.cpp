#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/math/Math.h"
#include "engine/reflect/AssetResolver.h"
#include "engine/reflect/GraphFormat.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/SavedAsNew.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

using graph_format::Tag;

constexpr size_t MAX_NAME_LENGTH = 1024;

[[noreturn]] void FailMalformed(std::string_view problem) {
    throw SerializationException(Format("The data is malformed: {}", problem));
}

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : rest(bytes), allowance(bytes.size()) {}

    std::span<const uint8_t> Rest() const { return rest; }
    void ContinueAt(std::span<const uint8_t> bytes) { rest = bytes; }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value), sizeof value);
        return value;
    }

    uint64_t ReadVarint() {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = Read<uint8_t>();
            value |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80) return value;
        }
        FailMalformed("a number is too long");
    }

    size_t ReadIndex(size_t count) {
        const uint64_t index = ReadVarint();
        if (index >= count) FailMalformed("an index is out of range");
        return index;
    }

    int ReadCount() {
        const uint64_t count = ReadVarint();
        Claim(count);
        return static_cast<int>(count);
    }

    std::string_view ReadText() {
        const size_t length = ReadCount();
        return {reinterpret_cast<const char*>(Take(length)), length};
    }

    // Every element, field and character takes at least a byte of its own. Holding all claims to that total keeps
    // time and memory in proportion to the input, however its parts nest or overlap.
    void Claim(uint64_t count) {
        if (count > allowance || count > INT32_MAX) FailMalformed("it announces more than it holds");
        allowance -= count;
    }

private:
    const uint8_t* Take(size_t size) {
        if (size > rest.size()) FailMalformed("it ends inside a value");
        return std::exchange(rest, rest.subspan(size)).data();
    }

    std::span<const uint8_t> rest;
    size_t allowance;
};

// Lets go of everything that a half-read value owns, since a cycle in it would never be freed.
void ReleaseOwned(ValueView value) {
    if (value.Kind() == ValueKind::Ref) {
        value.SetTarget(nullptr);
    } else if (value.Kind() == ValueKind::Record) {
        for (const FieldInfo& field : value.Type().Class().Fields()) ReleaseOwned(field.In(value.Address()));
    } else if (value.Kind() == ValueKind::Array) {
        for (int i = 0; i < value.Count(); ++i) ReleaseOwned(value.At(i));
    } else if (value.Type().access.reset) {
        value.Reset();
    }
}

// An object is created when a field first refers to it, and only as a class that this field can hold. A value that no
// longer fits its field is stepped over.
class GraphReader {
public:
    explicit GraphReader(std::span<const uint8_t> payload) : bytes(payload) {}

    void Deserialize(ValueView root) {
        ReadLayouts();
        ReadObjectTable();
        const std::span<const uint8_t> values = bytes.Rest();
        ReadRoot(root);
        for (size_t next = 0; next < queue.size(); ++next) {
            PrefetchAhead(next);
            ReadObjectFields(*queue[next], values);
        }

        // What is owned comes before its owner. By now the first objects read have long left the cache, so the
        // reader asks for each a few objects ahead of its turn.
        for (size_t left = queue.size(); left > 0; --left) {
            if (left > PREFETCH_DISTANCE) PrefetchObject(*queue[left - 1 - PREFETCH_DISTANCE]);
            const ObjectEntry& entry = *queue[left - 1];
            if (entry.address) entry.type->NotifyLoaded(entry.address);
        }
    }

    void Abandon(ValueView root) {
        for (const ObjectEntry* entry : queue) {
            if (entry->object && entry->object.Get() != graph_format::ObjectShownBy(root)) ReleaseOwned(*entry->object);
        }
        for (auto& [type, part] : unusedParts) {
            if (part) ReleaseOwned(*part);
        }
    }

private:
    struct Layout {
        std::string_view className;
        std::vector<std::string_view> fieldNames;
        const TypeInfo* boundType = nullptr;
        std::vector<const FieldInfo*> boundFields;  // null for a field that is gone
        bool isReportedMissing = false;
        const TypeInfo* classDeclaredAs = nullptr;  // the declared type that `boundClass` was found for
        const TypeInfo* boundClass = nullptr;       // what objects of this layout are made as
        bool namesEverySavedField = false;          // of `boundClass`
        const TypeInfo* handlesOf = nullptr;        // the class that `handleOffsets` were found in
        std::vector<ptrdiff_t> handleOffsets;       // of its saved strong handles
    };

    struct ObjectEntry {
        Layout* layout = nullptr;  // null for an object that was not saved
        uint64_t start = 0;
        Ref<Object> object;
        const TypeInfo* type = nullptr;  // the object's class, once it is made
        char* address = nullptr;         // where the whole object begins
        // A part that its owner makes on first use waits to be read before it is made; one that holds no more than a
        // new one is never made, and its owner holds none.
        bool isWaitingPart = false;
        bool isLetGo = false;
        // The first handle that waits for it; any others, which are rare, wait in `moreHandlesWaitingFor`.
        void* waitingHandle = nullptr;
        const ValueType* waitingHandleType = nullptr;
    };

    static constexpr size_t PREFETCH_DISTANCE = 8;  // objects ahead
    static constexpr size_t CACHE_LINE = 64;
    static constexpr size_t MAX_PREFETCHED_LENGTH = 16 * CACHE_LINE;

    std::string_view ReadName() {
        const std::string_view name = bytes.ReadText();
        if (name.size() > MAX_NAME_LENGTH) FailMalformed("a name is too long");
        return name;
    }

    void ReadLayouts() {
        layouts.resize(bytes.ReadCount());
        for (Layout& layout : layouts) {
            layout.className = ReadName();
            layout.fieldNames.resize(bytes.ReadCount());
            for (std::string_view& name : layout.fieldNames) name = ReadName();
        }
    }

    void ReadObjectTable() {
        objects.resize(bytes.ReadCount());
        queue.reserve(objects.size());
        for (ObjectEntry& entry : objects) {
            if (const size_t number = bytes.ReadIndex(layouts.size() + 1)) entry.layout = &layouts[number - 1];
            entry.start = bytes.ReadVarint();
        }
    }

    // Unlike a field, the root has to fit: otherwise nothing at all would be loaded, and nobody told.
    void ReadRoot(ValueView root) {
        const Tag tag = bytes.Read<Tag>();
        if (tag == Tag::None) return;
        Object* object = graph_format::ObjectShownBy(root);
        const bool fits = object ? tag == Tag::Object && AdoptRoot(*object) : TryRead(tag, root, 0);
        if (!fits || (root.Kind() == ValueKind::Ref && !root.Target())) {
            throw SerializationException("The data holds another type than the one asked for");
        }
    }

    bool AdoptRoot(Object& root) {
        ObjectEntry& entry = objects[bytes.ReadIndex(objects.size())];
        const TypeInfo& type = TypeOf(root);
        if (!entry.layout || !FindType(entry.layout->className, type)) return false;
        Enqueue(entry, &root, type);
        return true;
    }

    // A class makes objects of exactly that class, so the type is known without asking the object.
    void Enqueue(ObjectEntry& entry, Ref<Object> object, const TypeInfo& type) {
        entry.object = std::move(object);
        entry.type = &type;
        entry.address = static_cast<char*>(dynamic_cast<void*>(entry.object.Get()));
        queue.push_back(&entry);
    }

    // An object waits in the queue from the moment a field first names it until its own fields are read, and by then
    // it has long left the cache, and so have the parts that its constructor made and that reading replaces. The
    // reader asks for the object a while ahead, and for those parts when it comes nearer.
    void PrefetchAhead(size_t next) const {
        if (next + 2 * PREFETCH_DISTANCE < queue.size()) PrefetchObject(*queue[next + 2 * PREFETCH_DISTANCE]);
        if (next + PREFETCH_DISTANCE < queue.size()) PrefetchHandleTargets(*queue[next + PREFETCH_DISTANCE]);
    }

    // The first lines hold the object's header and most of its fields.
    static void PrefetchObject(const ObjectEntry& entry) {
        if (!entry.address) return;
        const size_t length = std::min(entry.type->AsValueType().size, MAX_PREFETCHED_LENGTH);
        for (size_t offset = 0; offset < length; offset += CACHE_LINE) {
            __builtin_prefetch(entry.address + offset);
        }
    }

    static void PrefetchHandleTargets(const ObjectEntry& entry) {
        if (!entry.address) return;
        for (const ptrdiff_t offset : HandleOffsets(*entry.layout, *entry.type)) {
            const auto& handle = *reinterpret_cast<const detail::StrongLink*>(entry.address + offset);
            if (const Object* target = handle.Target()) __builtin_prefetch(target);
        }
    }

    // Where a class keeps its handles is found once for each layout, not for every object.
    static const std::vector<ptrdiff_t>& HandleOffsets(Layout& layout, const TypeInfo& type) {
        if (layout.handlesOf == &type) return layout.handleOffsets;
        layout.handlesOf = &type;
        layout.handleOffsets.clear();
        for (const FieldInfo& field : type.Fields()) {
            if (field.isSaved && field.type->kind == ValueKind::Ref) layout.handleOffsets.push_back(field.offset);
        }
        return layout.handleOffsets;
    }

    void ReadObjectFields(ObjectEntry& entry, std::span<const uint8_t> values) {
        if (entry.start > values.size()) FailMalformed("an object lies outside it");
        bytes.ContinueAt(values.subspan(entry.start));
        if (entry.isWaitingPart && !entry.object) return ReadWaitingPart(entry);
        ReadFields(*entry.layout, ValueView(entry.address, entry.type->AsValueType()), 0);
    }

    static bool IsSavedAsNew(const FieldInfo& field) {
        return !field.markers.empty() && field.type->kind == ValueKind::Ref && field.HasMarker(SAVED_AS_NEW_WHEN_EMPTY);
    }

    // The first field that names a part leaves it unmade until its turn; others that name it meanwhile wait with it.
    void ReadPart(ValueView handle, int depth) {
        const Tag tag = ReadTag(depth);
        if (tag != Tag::Object) {
            if (!TryRead(tag, handle, depth)) Skip(tag, depth);
            return;
        }
        ObjectEntry& entry = objects[bytes.ReadIndex(objects.size())];
        const TypeInfo& declared = handle.Type().Class();
        if (!entry.isWaitingPart && (entry.object || !entry.layout)) return (void)handle.SetTarget(entry.object.Get());
        if (entry.isWaitingPart) return WaitForPart(entry, handle);
        const TypeInfo* type = ClassOf(*entry.layout, declared);
        if (!type || !type->CanCreate()) return (void)handle.SetTarget(ObjectOf(entry, declared));
        entry.isWaitingPart = true;
        entry.type = type;
        queue.push_back(&entry);
        WaitForPart(entry, handle);
    }

    void WaitForPart(ObjectEntry& entry, ValueView handle) {
        handle.SetTarget(entry.object.Get());
        if (entry.object || entry.isLetGo) return;
        if (!entry.waitingHandle) {
            entry.waitingHandle = handle.Address();
            entry.waitingHandleType = &handle.Type();
        } else {
            moreHandlesWaitingFor[&entry].push_back(handle);
        }
    }

    // Read into an object kept for parts of its class, which becomes the part only when it holds more than a new one.
    void ReadWaitingPart(ObjectEntry& entry) {
        Ref<Object>& part = unusedParts[entry.type];
        if (!part) part = MakeObject(*entry.layout, *entry.type);
        entry.address = static_cast<char*>(dynamic_cast<void*>(part.Get()));
        ReadFields(*entry.layout, ValueView(entry.address, entry.type->AsValueType()), 0);
        if (HoldsOnlyWhatANewOneHoldsAndOwnsNothing(*part)) {
            entry.isLetGo = true;
            entry.address = nullptr;
            entry.waitingHandle = nullptr;
            if (!moreHandlesWaitingFor.empty()) moreHandlesWaitingFor.erase(&entry);
            return;
        }
        GiveWaitingPart(entry, std::move(part));
    }

    void GiveWaitingPart(ObjectEntry& entry, Ref<Object> part) {
        entry.object = std::move(part);
        entry.address = static_cast<char*>(dynamic_cast<void*>(entry.object.Get()));
        if (entry.waitingHandle) {
            ValueView(entry.waitingHandle, *entry.waitingHandleType).SetTarget(entry.object.Get());
            entry.waitingHandle = nullptr;
        }
        if (moreHandlesWaitingFor.empty()) return;
        if (const auto waiting = moreHandlesWaitingFor.find(&entry); waiting != moreHandlesWaitingFor.end()) {
            for (const ValueView& handle : waiting->second) handle.SetTarget(entry.object.Get());
            moreHandlesWaitingFor.erase(waiting);
        }
    }

    static Ref<Object> MakeObject(const Layout& layout, const TypeInfo& type) {
        return layout.namesEverySavedField ? type.CreateForReading() : type.Create();
    }

    Tag ReadTag(int depth) {
        if (depth > graph_format::MAX_DEPTH) FailMalformed("values are nested too deeply");
        return bytes.Read<Tag>();
    }

    void Read(ValueView target, int depth) {
        const Tag tag = ReadTag(depth);
        if (!TryRead(tag, target, depth)) Skip(tag, depth);
    }

    // Reads nothing and returns false when the tag does not suit the target.
    bool TryRead(Tag tag, ValueView target, int depth) {
        switch (target.Kind()) {
            case ValueKind::Bool:
            case ValueKind::Integer:
            case ValueKind::Enum:
            case ValueKind::Float: return TryReadNumber(tag, target);
            case ValueKind::Text:
                if (tag == Tag::Text) target.As<std::string>() = bytes.ReadText();
                return tag == Tag::Text;
            case ValueKind::Document:
                if (tag == Tag::Text) target.As<Document>() = ParseJson(bytes.ReadText());
                return tag == Tag::Text;
            case ValueKind::Record: return TryReadRecord(tag, target, depth);
            case ValueKind::Optional:
                target.Reset(tag == Tag::None ? 0 : 1);
                return tag == Tag::None || TryRead(tag, target.At(0), depth);
            case ValueKind::List:
            case ValueKind::Array:
            case ValueKind::Set:
            case ValueKind::Map: return TryReadCollection(tag, target, depth);
            case ValueKind::Ref:
            case ValueKind::Weak: return TryReadHandle(tag, target);
        }
        return false;
    }

    bool TryReadNumber(Tag tag, ValueView target) {
        switch (tag) {
            case Tag::False:
            case Tag::True: StoreInteger(tag == Tag::True, target); return true;
            case Tag::Integer: StoreInteger(ReadInteger(), target); return true;
            case Tag::Float: StoreReal(bytes.Read<float>(), target); return true;
            case Tag::Double: StoreReal(bytes.Read<double>(), target); return true;
            default: return false;
        }
    }

    int64_t ReadInteger() {
        const uint64_t zigzag = bytes.ReadVarint();
        return static_cast<int64_t>(zigzag >> 1) ^ -static_cast<int64_t>(zigzag & 1);
    }

    static void StoreInteger(int64_t value, ValueView target) {
        if (target.Kind() == ValueKind::Float) return target.SetFloat(static_cast<double>(value));
        if (target.CanHold(value)) target.SetInteger(value);
    }

    static void StoreReal(double value, ValueView target) {
        if (target.Kind() == ValueKind::Float) return target.SetFloat(value);
        StoreInteger(Math::ToInt64(value), target);
    }

    bool TryReadRecord(Tag tag, ValueView record, int depth) {
        const TypeInfo& type = record.Type().Class();
        if (tag == Tag::Record) {
            ReadFields(layouts[bytes.ReadIndex(layouts.size())], record, depth);
        } else if (tag == Tag::Text && type.GetTextForm()) {
            type.GetTextForm()->parse(record.Address(), bytes.ReadText());
        } else {
            return false;
        }
        type.NotifyLoaded(record.Address());
        return true;
    }

    void ReadFields(Layout& layout, ValueView record, int depth) {
        bytes.Claim(layout.fieldNames.size());
        for (size_t i = 0; i < layout.fieldNames.size(); ++i) {
            if (const FieldInfo* field = FieldAt(layout, i, record.Type().Class())) {
                if (IsSavedAsNew(*field)) {
                    ReadPart(field->In(record.Address()), depth + 1);
                } else {
                    Read(field->In(record.Address()), depth + 1);
                }
            } else {
                SkipValues(1, depth);
            }
        }
    }

    // A layout remembers its fields in the first type that it is read into, which nearly always is the only one.
    static const FieldInfo* FieldAt(Layout& layout, size_t index, const TypeInfo& type) {
        const auto savedField = [&](std::string_view name) {
            const FieldInfo* field = type.FindField(name);
            return field && field->isSaved ? field : nullptr;
        };
        if (!layout.boundType) {
            layout.boundType = &type;
            for (std::string_view name : layout.fieldNames) layout.boundFields.push_back(savedField(name));
        }
        return layout.boundType == &type ? layout.boundFields[index] : savedField(layout.fieldNames[index]);
    }

    bool TryReadCollection(Tag tag, ValueView collection, int depth) {
        if (tag != (collection.Kind() == ValueKind::Map ? Tag::Map : Tag::List)) return false;
        const int count = bytes.ReadCount();
        collection.Reset(count);
        if (collection.Type().key) {
            for (int i = 0; i < count; ++i) {
                const auto value = collection.Insert([&](ValueView key) { Read(key, depth + 1); });
                if (value) Read(*value, depth + 1);
            }
            return true;
        }
        const int fitting = std::min(count, collection.Count());
        for (int i = 0; i < fitting; ++i) Read(collection.At(i), depth + 1);
        SkipValues(count - fitting, depth);
        return true;
    }

    bool TryReadHandle(Tag tag, ValueView handle) {
        const TypeInfo& declared = handle.Type().Class();
        switch (tag) {
            case Tag::None: handle.SetTarget(nullptr); return true;
            case Tag::Asset: handle.SetTarget(LoadAsset(bytes.ReadText(), declared).Get()); return true;
            case Tag::Object:
                handle.SetTarget(ObjectOf(objects[bytes.ReadIndex(objects.size())], declared));
                return true;
            default: return false;
        }
    }

    static Ref<Object> LoadAsset(std::string_view address, const TypeInfo& type) {
        Ref<Object> asset = GetAssetResolver().Load(address, type);
        if (!asset) Log::Warning("The saved asset [{}] no longer exists", address);
        return asset;
    }

    Object* ObjectOf(ObjectEntry& entry, const TypeInfo& declared) {
        if (entry.object.Get() || !entry.layout) return entry.object.Get();
        // Any other handle to a part that waits has it made now; one let go of is seen by none.
        if (entry.isWaitingPart) {
            if (!entry.isLetGo) GiveWaitingPart(entry, MakeObject(*entry.layout, *entry.type));
            return entry.object.Get();
        }
        const TypeInfo* type = ClassOf(*entry.layout, declared);
        if (type && type->CanCreate()) {
            Enqueue(entry, entry.layout->namesEverySavedField ? type->CreateForReading() : type->Create(), *type);
        } else if (!std::exchange(entry.layout->isReportedMissing, true)) {
            Log::Warning("The saved class [{}] is no longer a known {}", entry.layout->className, declared.Name());
        }
        return entry.object.Get();
    }

    // The class is looked up by name once for each layout and declared type, not for every object.
    static const TypeInfo* ClassOf(Layout& layout, const TypeInfo& declared) {
        if (layout.classDeclaredAs != &declared) {
            layout.classDeclaredAs = &declared;
            layout.boundClass = FindType(layout.className, declared);
            layout.namesEverySavedField = layout.boundClass && NamesEverySavedField(layout, *layout.boundClass);
        }
        return layout.boundClass;
    }

    // Only then are all the fields of an object filled in, and it can be made without the defaults that they replace.
    // An older save may lack a field, and its objects keep that default.
    static bool NamesEverySavedField(const Layout& layout, const TypeInfo& type) {
        std::vector<const FieldInfo*> named;
        for (std::string_view name : layout.fieldNames) {
            const FieldInfo* field = type.FindField(name);
            if (field && field->isSaved) named.push_back(field);
        }
        std::ranges::sort(named);
        const auto savedCount =
            std::ranges::count_if(type.Fields(), [](const FieldInfo& field) { return field.isSaved; });
        return std::ranges::unique(named).begin() - named.begin() == savedCount;
    }

    void SkipValues(size_t count, int depth) {
        for (size_t i = 0; i < count; ++i) Skip(ReadTag(depth + 1), depth + 1);
    }

    void Skip(Tag tag, int depth) {
        switch (tag) {
            case Tag::None:
            case Tag::False:
            case Tag::True: return;
            case Tag::Integer:
            case Tag::Object: bytes.ReadVarint(); return;
            case Tag::Float: bytes.Read<float>(); return;
            case Tag::Double: bytes.Read<double>(); return;
            case Tag::Text:
            case Tag::Asset: bytes.ReadText(); return;
            case Tag::Record: return SkipRecord(depth);
            case Tag::List: return SkipValues(bytes.ReadCount(), depth);
            case Tag::Map: return SkipValues(size_t{2} * bytes.ReadCount(), depth);
        }
        FailMalformed("a value has an unknown tag");
    }

    void SkipRecord(int depth) {
        const size_t fieldCount = layouts[bytes.ReadIndex(layouts.size())].fieldNames.size();
        bytes.Claim(fieldCount);
        SkipValues(fieldCount, depth);
    }

    ByteReader bytes;
    std::vector<Layout> layouts;
    std::vector<ObjectEntry> objects;
    std::vector<ObjectEntry*> queue;  // the created ones and the waiting parts, in order
    std::unordered_map<const ObjectEntry*, std::vector<ValueView>> moreHandlesWaitingFor;
    std::unordered_map<const TypeInfo*, Ref<Object>> unusedParts;
};

}  // namespace

void DeserializeGraphInto(std::span<const uint8_t> bytes, ValueView root) {
    if (std::ranges::all_of(bytes, [](uint8_t byte) { return byte == 0; })) return;
    GraphReader reader(graph_format::Unseal(bytes));
    try {
        reader.Deserialize(root);
    } catch (const std::exception& error) {
        reader.Abandon(root);
        throw SerializationException(error.what());
    }
}

}  // namespace engine
