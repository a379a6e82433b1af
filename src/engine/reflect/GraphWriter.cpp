#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/core/Format.h"
#include "engine/reflect/AssetResolver.h"
#include "engine/reflect/GraphFormat.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/SavedAsNew.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

using graph_format::Tag;

// Bytes in blocks that stay where they are: a save of many megabytes is never copied while it grows, and is put
// together once, when it is sealed. Blocks double from a few kilobytes, so a small graph stays small.
class ByteWriter {
public:
    void Write(Tag tag) { WriteByte(static_cast<uint8_t>(tag)); }

    void WriteVarint(uint64_t value) {
        for (; value >= 0x80; value >>= 7) WriteByte(static_cast<uint8_t>(value | 0x80));
        WriteByte(static_cast<uint8_t>(value));
    }

    void WriteBytes(const void* data, size_t size) {
        const auto* first = static_cast<const uint8_t*>(data);
        while (size > 0) {
            if (cursor == blockEnd) AddBlock();
            const size_t part = std::min(size, static_cast<size_t>(blockEnd - cursor));
            std::memcpy(cursor, first, part);
            cursor += part;
            first += part;
            size -= part;
        }
    }

    void WriteText(std::string_view text) {
        WriteVarint(text.size());
        WriteBytes(text.data(), text.size());
    }

    size_t Size() const { return bytesInFullBlocks + (blocks.empty() ? 0 : cursor - blocks.back().get()); }

    // Valid while the writer lives and writes no more.
    std::vector<std::span<const uint8_t>> Pieces() const {
        std::vector<std::span<const uint8_t>> pieces;
        for (size_t i = 0; i < blocks.size(); ++i) {
            const size_t length = i + 1 < blocks.size() ? blockSizes[i] : cursor - blocks[i].get();
            pieces.emplace_back(blocks[i].get(), length);
        }
        return pieces;
    }

private:
    static constexpr size_t FIRST_BLOCK_SIZE = 4 * 1024;
    static constexpr size_t LARGEST_BLOCK_SIZE = 1024 * 1024;

    void WriteByte(uint8_t byte) {
        if (cursor == blockEnd) AddBlock();
        *cursor++ = byte;
    }

    void AddBlock() {
        if (!blocks.empty()) bytesInFullBlocks += blockSizes.back();
        const size_t size = blocks.empty() ? FIRST_BLOCK_SIZE : std::min(2 * blockSizes.back(), LARGEST_BLOCK_SIZE);
        blocks.push_back(std::make_unique_for_overwrite<uint8_t[]>(size));
        blockSizes.push_back(size);
        cursor = blocks.back().get();
        blockEnd = cursor + size;
    }

    std::vector<std::unique_ptr<uint8_t[]>> blocks;
    std::vector<size_t> blockSizes;
    size_t bytesInFullBlocks = 0;
    uint8_t* cursor = nullptr;
    uint8_t* blockEnd = nullptr;
};

// The index that each object or type was given, found by its address. The slots live in one block kept at most half
// full, so a lookup is a probe or two, and growing only moves pairs.
template <class Key>
class IndexTable {
public:
    // Gives the key `nextIndex` unless it already has one; says which it has and whether it was new.
    std::pair<size_t, bool> FindOrAdd(const Key* key, size_t nextIndex) {
        if ((count + 1) * 2 > slots.size()) Grow(std::max(FIRST_SIZE, slots.size() * 2));
        Slot& slot = slots[PlaceOf(key)];
        if (slot.key) return {slot.index, false};
        slot = {key, nextIndex};
        ++count;
        return {nextIndex, true};
    }

    // Makes room for `keys` keys in all, so that they go in without the table growing.
    void Reserve(size_t keys) {
        if (keys * 2 > slots.size()) Grow(std::bit_ceil(keys * 2));
    }

    std::optional<size_t> Find(const Key* key) const {
        if (slots.empty()) return std::nullopt;
        const Slot& slot = slots[PlaceOf(key)];
        return slot.key ? std::optional(slot.index) : std::nullopt;
    }

    // Starts loading the key's slot, so that a lookup soon after need not wait for it.
    void Prefetch(const Key* key) const {
        if (!slots.empty()) __builtin_prefetch(&slots[HashOf(key) & (slots.size() - 1)]);
    }

private:
    struct Slot {
        const Key* key = nullptr;
        size_t index = 0;
    };

    static constexpr size_t FIRST_SIZE = 64;

    // Keys sit at aligned addresses, so the low bits say little; mixing spreads them over every slot.
    static size_t HashOf(const Key* key) {
        uint64_t bits = reinterpret_cast<uintptr_t>(key);
        bits ^= bits >> 33;
        bits *= 0xff51afd7ed558ccdULL;
        bits ^= bits >> 33;
        return static_cast<size_t>(bits);
    }

    // The key's slot, or the empty one where it would go.
    size_t PlaceOf(const Key* key) const {
        const size_t mask = slots.size() - 1;
        for (size_t at = HashOf(key) & mask;; at = (at + 1) & mask) {
            if (!slots[at].key || slots[at].key == key) return at;
        }
    }

    void Grow(size_t size) {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(size));
        for (const Slot& slot : old) {
            if (slot.key) slots[PlaceOf(slot.key)] = slot;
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
            WriteObjectIndex(*object, TypeOf(*object), true);
        } else {
            Write(root, 0);
        }
        for (size_t next = 0; next < ownedObjects.size(); ++next) {
            if (next + PREFETCH_DISTANCE < ownedObjects.size()) {
                __builtin_prefetch(objects[ownedObjects[next + PREFETCH_DISTANCE]].object);
            }
            WriteObjectFields(ownedObjects[next]);
        }
        if (objects.size() >= LARGE_GRAPH) objectsInLastLargeGraph = objects.size();

        ByteWriter tables;
        WriteLayouts(tables);
        WriteObjectTable(tables);
        std::vector<std::span<const uint8_t>> pieces = tables.Pieces();
        std::ranges::copy(values.Pieces(), std::back_inserter(pieces));
        return graph_format::Seal(pieces);
    }

private:
    static constexpr int PREFETCH_DISTANCE = 4;  // values ahead

    // A graph that grows past a few thousand objects is most likely a save, and about as large as the last save: it
    // is given room for that many at once, instead of its lists and table growing step by step and copying what
    // they hold each time. Smaller graphs, such as the objects a clone copies, never take that room.
    static constexpr size_t LARGE_GRAPH = 4096;
    static inline std::atomic<size_t> objectsInLastLargeGraph = 0;

    void MakeRoomForLargeGraph() {
        const size_t room = objectsInLastLargeGraph.load(std::memory_order_relaxed);
        objects.reserve(room);
        ownedObjects.reserve(room);
        objectIndices.Reserve(room);
    }

    // The object's class is looked up once, when the object is first met, for both the asset store's question and
    // the object's fields.
    struct ObjectEntry {
        const Object* object;
        const TypeInfo* type;
        uint32_t layout = 0;
        bool isOwned = false;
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
            type.GetTextForm()->print(record.Address(), printedText);
            return WriteText(Tag::Text, printedText);
        }
        values.Write(Tag::Record);
        values.WriteVarint(LayoutOf(type));
        WriteFields(record, depth);
    }

    void WriteFields(ConstValueView record, int depth) {
        record.Type().Class().NotifyBeforeFieldsRead(record.Address());
        const std::span<const FieldInfo> fields = record.Type().Class().Fields();
        for (const FieldInfo& field : fields) {
            if (field.isSaved) PrefetchTargets(field.In(record.Address()));
        }
        for (const FieldInfo& field : fields) {
            if (!field.isSaved) continue;
            const ConstValueView value = field.In(record.Address());
            if (IsSavedAsNew(field, value)) {
                WriteNewObject(field);
            } else {
                Write(value, depth + 1);
            }
        }
    }

    static bool IsSavedAsNew(const FieldInfo& field, ConstValueView value) {
        return !field.markers.empty() && value.Kind() == ValueKind::Ref && !value.Target() &&
               field.HasMarker(SAVED_AS_NEW_WHEN_EMPTY);
    }

    // A new object stands in for the one that the owner has not made yet. Each is kept until the graph is written,
    // so that no other object takes its address.
    void WriteNewObject(const FieldInfo& field) {
        const TypeInfo& type = field.type->Class();
        if (!type.CanCreate()) return values.Write(Tag::None);
        standIns.push_back(type.Create());
        WriteObjectIndex(*standIns.back(), TypeOf(*standIns.back()), true);
    }

    // A field's own handle, or the first few of a list of them: the list's loop asks for the rest a few ahead, and the
    // first are asked for here, before the fields before the list are written. The most of a save's objects sit in
    // short lists, whose elements the loop alone would reach too late or not at all.
    void PrefetchTargets(ConstValueView value) const {
        if (!HoldsHandles(value)) return PrefetchTarget(value);
        const int ahead = std::min(value.Count(), PREFETCH_DISTANCE);
        for (int i = 0; i < ahead; ++i) PrefetchTarget(value.At(i));
    }

    static bool HoldsHandles(ConstValueView collection) {
        const ValueKind kind = collection.Kind();
        if (kind != ValueKind::List && kind != ValueKind::Array && kind != ValueKind::Map) return false;
        return collection.Type().element && collection.Type().element->kind == ValueKind::Ref;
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
        const bool holdsHandles = HoldsHandles(collection);
        for (int i = 0; i < count; ++i) {
            if (holdsHandles && i + PREFETCH_DISTANCE < count) PrefetchTarget(collection.At(i + PREFETCH_DISTANCE));
            if (collection.Type().key) Write(collection.KeyAt(i), depth + 1);
            if (collection.Type().element) Write(collection.At(i), depth + 1);
        }
    }

    // An object is given an index only once it is known to be no asset, so only the first handle to each needs to
    // ask. The root alone, index 0 when it is an object, was given its index without asking.
    void WriteHandle(ConstValueView handle) {
        const Object* target = handle.Target();
        if (!target) return values.Write(Tag::None);
        const bool isOwned = handle.Kind() == ValueKind::Ref;
        const std::optional<size_t> index = objectIndices.Find(target);
        if (index && *index > 0) return WriteObjectIndex(*index, isOwned);
        const TypeInfo& type = TypeOf(*target);
        const std::string address = assets.AddressOfKnownType(*target, type);
        if (!address.empty()) return WriteText(Tag::Asset, address);
        WriteObjectIndex(*target, type, isOwned);
    }

    void WriteObjectIndex(const Object& object, const TypeInfo& type, bool isOwned) {
        const auto [index, isNew] = objectIndices.FindOrAdd(&object, objects.size());
        if (!isNew) return WriteObjectIndex(index, isOwned);
        if (objects.size() == LARGE_GRAPH) MakeRoomForLargeGraph();
        objects.push_back({&object, &type});
        WriteObjectIndex(index, isOwned);
    }

    void WriteObjectIndex(size_t index, bool isOwned) {
        if (isOwned && !std::exchange(objects[index].isOwned, true)) ownedObjects.push_back(index);
        values.Write(Tag::Object);
        values.WriteVarint(index);
    }

    void WriteObjectFields(size_t index) {
        ObjectEntry& entry = objects[index];
        const TypeInfo& type = *entry.type;
        entry.layout = static_cast<uint32_t>(LayoutOf(type));
        entry.start = values.Size();
        if (!type.CanCreate()) {
            throw SerializationException(Format("Cannot save a {}: loading could not create it", type.Name()));
        }
        WriteFields(ConstValueView(dynamic_cast<const void*>(entry.object), type.AsValueType()), 0);
    }

    // Objects of one class tend to come in a row, so the last class's layout is kept at hand.
    size_t LayoutOf(const TypeInfo& type) {
        if (&type == lastLayoutType) return lastLayout;
        if (!type.IsReflected()) throw SerializationException(Format("{} has no REFLECT block", type.Name()));
        const auto [index, isNew] = layoutIndices.FindOrAdd(&type, layouts.size());
        if (isNew) layouts.push_back(&type);
        lastLayoutType = &type;
        lastLayout = index;
        return index;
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
    IndexTable<TypeInfo> layoutIndices;
    const TypeInfo* lastLayoutType = nullptr;
    size_t lastLayout = 0;
    std::vector<ObjectEntry> objects;
    IndexTable<Object> objectIndices;
    std::vector<size_t> ownedObjects;
    std::string printedText;  // of the last value with a text form
    std::vector<Ref<Object>> standIns;
};

}  // namespace

std::vector<uint8_t> SerializeGraph(ConstValueView root) { return GraphWriter().Serialize(root); }

}  // namespace engine
