#include <algorithm>
#include <bit>
#include <optional>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/reflect/AssetResolver.h"
#include "engine/reflect/GraphFormat.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

using graph_format::Tag;

struct ByteWriter {
    void Write(Tag tag) { bytes.push_back(static_cast<uint8_t>(tag)); }

    void WriteVarint(uint64_t value) {
        for (; value >= 0x80; value >>= 7) bytes.push_back(static_cast<uint8_t>(value | 0x80));
        bytes.push_back(static_cast<uint8_t>(value));
    }

    void WriteBytes(const void* data, size_t size) {
        const auto* first = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    }

    void WriteText(std::string_view text) {
        WriteVarint(text.size());
        WriteBytes(text.data(), text.size());
    }

    std::vector<uint8_t> bytes;
};

// The index each object was given, found by its address. The slots live in one block kept at most half
// full, so a lookup is a probe or two through memory that is already warm, and growing only moves pairs.
class ObjectIndexTable {
public:
    // Gives the object `nextIndex` unless it already has one; says which it has and whether it was new.
    std::pair<size_t, bool> FindOrAdd(const Object* object, size_t nextIndex) {
        if ((count + 1) * 2 > slots.size()) Grow();
        Slot& slot = slots[PlaceOf(object)];
        if (slot.object) return {slot.index, false};
        slot = {object, nextIndex};
        ++count;
        return {nextIndex, true};
    }

    std::optional<size_t> Find(const Object* object) const {
        if (slots.empty()) return std::nullopt;
        const Slot& slot = slots[PlaceOf(object)];
        return slot.object ? std::optional(slot.index) : std::nullopt;
    }

    // Starts loading the object's slot, so that a lookup soon after need not wait for it.
    void Prefetch(const Object* object) const {
        if (!slots.empty()) __builtin_prefetch(&slots[HashOf(object) & (slots.size() - 1)]);
    }

private:
    struct Slot {
        const Object* object = nullptr;
        size_t index = 0;
    };

    static constexpr size_t FIRST_SIZE = 1024;

    // Objects sit at aligned addresses, so the low bits say little; mixing spreads them over every slot.
    static size_t HashOf(const Object* object) {
        uint64_t bits = reinterpret_cast<uintptr_t>(object);
        bits ^= bits >> 33;
        bits *= 0xff51afd7ed558ccdULL;
        bits ^= bits >> 33;
        return static_cast<size_t>(bits);
    }

    // The object's slot, or the empty one where it would go.
    size_t PlaceOf(const Object* object) const {
        const size_t mask = slots.size() - 1;
        for (size_t at = HashOf(object) & mask;; at = (at + 1) & mask) {
            if (!slots[at].object || slots[at].object == object) return at;
        }
    }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(std::max(FIRST_SIZE, slots.size() * 2)));
        for (const Slot& slot : old) {
            if (slot.object) slots[PlaceOf(slot.object)] = slot;
        }
    }

    std::vector<Slot> slots;
    size_t count = 0;
};

// Objects wait in a queue, so a long chain of them does not deepen the stack. A save is mostly handles to objects that
// lie all over memory, and each costs two trips to it: one to the object, one to its slot in the index table. The
// writer asks for both a little ahead of time, so that the trips of neighbouring handles overlap.
class GraphWriter {
public:
    std::vector<uint8_t> Serialize(ConstValueView root) {
        if (const Object* object = graph_format::ObjectShownBy(root)) {
            WriteObjectIndex(*object, true);
        } else {
            Write(root, 0);
        }
        for (size_t next = 0; next < ownedObjects.size(); ++next) {
            if (next + PREFETCH_DISTANCE < ownedObjects.size()) {
                __builtin_prefetch(objects[ownedObjects[next + PREFETCH_DISTANCE]].object);
            }
            WriteObjectFields(ownedObjects[next]);
        }

        ByteWriter tables;
        WriteLayouts(tables);
        WriteObjectTable(tables);
        return graph_format::Seal(tables.bytes, values.bytes);
    }

private:
    static constexpr int PREFETCH_DISTANCE = 4;  // values ahead

    struct ObjectEntry {
        const Object* object;
        bool isOwned = false;
        size_t layout = 0;
        size_t start = 0;
    };

    void Write(ConstValueView value, int depth) {
        if (depth > graph_format::MAX_DEPTH) throw SerializationException("Values are nested too deeply to be saved");
        switch (value.Kind()) {
            case ValueKind::Bool: return values.Write(value.As<bool>() ? Tag::True : Tag::False);
            case ValueKind::Integer:
            case ValueKind::Enum: return WriteInteger(value.GetInteger());
            case ValueKind::Float:
                values.Write(value.Type().size == sizeof(float) ? Tag::Float : Tag::Double);
                return values.WriteBytes(value.Address(), value.Type().size);
            case ValueKind::Text: return WriteText(Tag::Text, value.As<std::string>());
            case ValueKind::Document: return WriteText(Tag::Text, WriteJson(value.As<Document>()));
            case ValueKind::Record: return WriteRecord(value, depth);
            case ValueKind::Optional: return value.Count() > 0 ? Write(value.At(0), depth) : values.Write(Tag::None);
            case ValueKind::List:
            case ValueKind::Array:
            case ValueKind::Set:
            case ValueKind::Map: return WriteCollection(value, depth);
            case ValueKind::Ref:
            case ValueKind::Weak: return WriteHandle(value);
        }
    }

    void WriteInteger(int64_t value) {
        values.Write(Tag::Integer);
        values.WriteVarint((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
    }

    void WriteText(Tag tag, std::string_view text) {
        values.Write(tag);
        values.WriteText(text);
    }

    void WriteRecord(ConstValueView record, int depth) {
        const TypeInfo& type = record.Type().Class();
        if (type.Fields().empty() && type.GetTextForm()) {
            return WriteText(Tag::Text, type.GetTextForm()->print(record.Address()));
        }
        values.Write(Tag::Record);
        values.WriteVarint(LayoutOf(type));
        WriteFields(record, depth);
    }

    void WriteFields(ConstValueView record, int depth) {
        const std::span<const FieldInfo> fields = record.Type().Class().Fields();
        for (const FieldInfo& field : fields) {
            if (field.isSaved) PrefetchTarget(field.In(record.Address()));
        }
        for (const FieldInfo& field : fields) {
            if (field.isSaved) Write(field.In(record.Address()), depth + 1);
        }
    }

    // Only a strong handle holds the object's address itself; a weak one would have to be followed first.
    void PrefetchTarget(ConstValueView value) const {
        if (value.Kind() != ValueKind::Ref) return;
        const Object* target = value.As<detail::StrongLink>().Target();
        if (!target) return;
        __builtin_prefetch(target);
        objectIndices.Prefetch(target);
    }

    void WriteCollection(ConstValueView collection, int depth) {
        const int count = collection.Count();
        values.Write(collection.Kind() == ValueKind::Map ? Tag::Map : Tag::List);
        values.WriteVarint(count);
        const bool holdsHandles = collection.Type().element && collection.Type().element->kind == ValueKind::Ref;
        for (int i = 0; i < count; ++i) {
            if (holdsHandles && i + PREFETCH_DISTANCE < count) PrefetchTarget(collection.At(i + PREFETCH_DISTANCE));
            if (collection.Type().key) Write(collection.KeyAt(i), depth + 1);
            if (collection.Type().element) Write(collection.At(i), depth + 1);
        }
    }

    // An object that has an index is no asset, so only the first handle to each needs to ask.
    void WriteHandle(ConstValueView handle) {
        const Object* target = handle.Target();
        if (!target) return values.Write(Tag::None);
        const bool isOwned = handle.Kind() == ValueKind::Ref;
        if (const std::optional<size_t> index = objectIndices.Find(target)) return WriteObjectIndex(*index, isOwned);
        const std::string address = assets.AddressOf(*target);
        if (!address.empty()) return WriteText(Tag::Asset, address);
        WriteObjectIndex(*target, isOwned);
    }

    void WriteObjectIndex(const Object& object, bool isOwned) {
        const auto [index, isNew] = objectIndices.FindOrAdd(&object, objects.size());
        if (isNew) objects.push_back({&object});
        WriteObjectIndex(index, isOwned);
    }

    void WriteObjectIndex(size_t index, bool isOwned) {
        if (isOwned && !std::exchange(objects[index].isOwned, true)) ownedObjects.push_back(index);
        values.Write(Tag::Object);
        values.WriteVarint(index);
    }

    void WriteObjectFields(size_t index) {
        const ConstValueView object = *objects[index].object;
        const TypeInfo& type = object.Type().Class();
        objects[index].layout = LayoutOf(type);
        objects[index].start = values.bytes.size();
        if (!type.CanCreate()) {
            throw SerializationException(Format("Cannot save a {}: loading could not create it", type.Name()));
        }
        WriteFields(object, 0);
    }

    size_t LayoutOf(const TypeInfo& type) {
        if (!type.IsReflected()) throw SerializationException(Format("{} has no REFLECT block", type.Name()));
        const auto [known, isNew] = layoutIndices.try_emplace(&type, layouts.size());
        if (isNew) layouts.push_back(&type);
        return known->second;
    }

    void WriteLayouts(ByteWriter& tables) const {
        tables.WriteVarint(layouts.size());
        for (const TypeInfo* type : layouts) {
            tables.WriteText(type->Name());
            tables.WriteVarint(std::ranges::count_if(type->Fields(), &FieldInfo::isSaved));
            for (const FieldInfo& field : type->Fields()) {
                if (field.isSaved) tables.WriteText(field.name);
            }
        }
    }

    void WriteObjectTable(ByteWriter& tables) const {
        tables.WriteVarint(objects.size());
        for (const ObjectEntry& entry : objects) {
            tables.WriteVarint(entry.isOwned ? entry.layout + 1 : 0);
            tables.WriteVarint(entry.start);
        }
    }

    AssetResolver& assets = GetAssetResolver();
    ByteWriter values;
    std::vector<const TypeInfo*> layouts;
    std::unordered_map<const TypeInfo*, size_t> layoutIndices;
    std::vector<ObjectEntry> objects;
    ObjectIndexTable objectIndices;
    std::vector<size_t> ownedObjects;
};

}  // namespace

std::vector<uint8_t> SerializeGraph(ConstValueView root) { return GraphWriter().Serialize(root); }

}  // namespace engine
