/*
 * Turns a payload back into live objects. Reader loads the string table from the end, returns to
 * step over the header, then walks the root's body field by field. DeserializeObject reads each
 * tag and hands the value to ReadPlain, ReadElements or ReadNested, which may lead back to it. A
 * value without a target is still read in full, so that the position lands on the next one. Bad
 * input throws midway, and what the root has received until then stays in it.
 */
#include <istream>
#include <iterator>

#include "game/saves/files/TaggedFormat.h"

namespace MirelightTechnology {

namespace tagged {

namespace {

// Where a value goes; empty for one that is read only to get past it.
using Target = std::optional<ValueView>;

// Four bytes of hash and one of tag.
constexpr size_t SMALLEST_FIELD = 5;
// The length alone, as for an empty text.
constexpr size_t SMALLEST_TABLE_STRING = 4;

[[noreturn]] void FailUnfit() { throw SerializationException("A value does not fit its field."); }

bool IsHandle(ValueView value) { return value.Kind() == ValueKind::Ref || value.Kind() == ValueKind::Weak; }

void NotifyObject(const Object* object) {
    if (const auto custom = As<IMireCustomSerialize>(object)) custom->OnMirePostDeserialize();
}

// Null empties a handle, a text or anything else that can be reset. Other targets have no empty
// state and throw.
void StoreNull(ValueView target) {
    if (IsHandle(target)) {
        target.SetTarget(nullptr);
    } else if (target.Kind() == ValueKind::Text) {
        target.As<std::string>().clear();
    } else if (target.Type().access.reset) {
        target.Reset();
    } else {
        FailUnfit();
    }
}

void Store(ValueView target, bool flag) {
    if (target.Kind() != ValueKind::Bool) FailUnfit();
    target.As<bool>() = flag;
}

// The field may be of another kind than the number written: a float field takes any integer, while
// an integer or enum field takes only what it can hold. A bool field takes none.
void Store(ValueView target, int64_t number) {
    if (target.Kind() == ValueKind::Float) return target.SetFloat(static_cast<double>(number));
    const bool takesIntegers = target.Kind() == ValueKind::Integer || target.Kind() == ValueKind::Enum;
    if (!takesIntegers || !target.CanHold(number)) FailUnfit();
    target.SetInteger(number);
}

void Store(ValueView target, double number) {
    if (target.Kind() == ValueKind::Float) return target.SetFloat(number);
    // 3.0 goes into an integer field as 3, but 3.5 does not survive the trip through an integer
    // and throws.
    if (static_cast<double>(Math::ToInt64(number)) != number) FailUnfit();
    Store(target, Math::ToInt64(number));
}

void Store(ValueView target, std::string text) {
    if (target.Kind() == ValueKind::Text) return target.As<std::string>().swap(text);
    // A record with a text form was written as text and is parsed back from it. Any other record
    // throws here.
    if (target.Kind() != ValueKind::Record || !target.Type().Class().GetTextForm()) FailUnfit();
    target.Type().Class().GetTextForm()->parse(target.Address(), text);
}

template <class Maths>
    requires std::is_class_v<Maths>
void Store(ValueView target, Maths value) {
    // The types must match exactly: a Vector2 does not go into a Vector3 field.
    if (target.Kind() != ValueKind::Record || *target.Type().id != typeid(Maths)) FailUnfit();
    target.As<Maths>() = value;
}

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes(bytes) {}

    // Returns false for a body count of -1 and leaves the root untouched. The root gets only
    // OnMirePostDeserialize, whereas objects made in DeserializeInternal get NotifyLoaded as well.
    bool ReadPayload(ValueView root) {
        ReadSerializerData();
        ReadHeader();
        const TypeInfo& type = root.Type().Class();
        if (TakeNullMark()) return false;
        DeserializeIntoInternal(&type, root.Address());
        if (type.IsA<Object>()) {
            // The Object part need not sit at the start of the type, so its offset is added before
            // the cast.
            NotifyObject(
                reinterpret_cast<Object*>(static_cast<char*>(root.Address()) + type.OffsetOf(TypeOf<Object>())));
        }
        return true;
    }

private:
    void ReadSerializerData() {
        const auto tableOffset = Take<uint64_t>();
        // Read as unsigned, a negative offset becomes a huge one and fails too. Passing this test
        // also proves that the 80 header bytes are there, which ReadHeader relies on when it sets
        // the position.
        if (tableOffset < HEADER_SIZE || tableOffset > bytes.size())
            throw SerializationException("The string table is missing.");
        const size_t headerStart = position;
        // The table is read ahead of the body because the body refers to its texts by index.
        position = tableOffset;
        for (int left = TakeCount(SMALLEST_TABLE_STRING); left > 0; --left)
            table.Add(Unicode::ToUtf8(Scramble(ReadStringFromStream())));
        position = headerStart;
    }

    // Nothing in the header is needed to read what follows it.
    void ReadHeader() {
        Take<int64_t>();
        Take<int>();
        position = HEADER_SIZE;
    }

    void DeserializeIntoInternal(const TypeInfo* type, void* instance) {
        static const std::vector<HashedField> NO_FIELDS;
        const std::vector<HashedField>& fields = type ? GetSerializableFieldsForType(*type) : NO_FIELDS;
        for (int left = TakeCount(SMALLEST_FIELD); left > 0; --left) {
            const int hash = Take<int>();
            const auto field = std::ranges::find(fields, hash, &HashedField::hash);
            if (field != fields.end()) {
                // A nested object puts its own field names here, so the outer name is put back
                // once the value is read.
                const std::string_view outerField = std::exchange(fieldBeingRead, field->info->name);
                DeserializeObject(field->info->In(instance));
                fieldBeingRead = outerField;
                continue;
            }
            Log::Warning("Can't find a field to deserialize: {0}", hash);
            // The payload gives no length for a value, so the only way past an unknown field is to
            // read it with no target. With a null type every field goes this way.
            const FieldType dropped = DeserializeObject({});
            Log::Error("Couldn't find a field to deserialize, obj_type = {0}, field_type = {1}, hash_size = {2}",
                       type ? type->Name() : "null", dropped, fields.size());
        }
    }

    FieldType DeserializeObject(Target target) {
        const Nesting nesting(depth);
        const auto tag = Take<FieldType>();
        // The payload does not show that a field is optional: a present value is written bare. One
        // slot is therefore made first and the value read into it, while null falls through to
        // StoreNull.
        if (target && target->Kind() == ValueKind::Optional && tag != FieldType::NullValue) {
            target->Reset(1);
            target = target->At(0);
        }
        switch (tag) {
            case FieldType::NullValue:
                if (target) StoreNull(*target);
                break;
            case FieldType::GenericList:
            case FieldType::Array:
            case FieldType::ByteArray: ReadElements(target, tag == FieldType::ByteArray); break;
            case FieldType::MireSerialized: ReadNested(target); break;
            default: ReadPlain(target, tag);
        }
        return tag;
    }

    void ReadPlain(const Target& target, FieldType tag) {
        const auto store = [&](auto value) {
            if (target) Store(*target, std::move(value));
        };
        switch (tag) {
            case FieldType::BoolTrue: return store(true);
            case FieldType::BoolFalse: return store(false);
            case FieldType::Int32: return store(int64_t{Take<int>()});
            case FieldType::Int64: return store(Take<int64_t>());
            case FieldType::Single: return store(double{Take<float>()});
            case FieldType::Double: return store(Take<double>());
            case FieldType::Byte: return store(int64_t{Take<uint8_t>()});
            case FieldType::Char: return store(int64_t{TakeCodePoint()});
            case FieldType::String: return store(Unicode::ToUtf8(ReadStringFromStream()));
            case FieldType::StringIndexer: return store(ReadIndexedStringFromStream());
            case FieldType::StringEmpty: return store(std::string());
            case FieldType::Vector2: return store(Take<Vector2>());
            case FieldType::Vector3: return store(Take<Vector3>());
            case FieldType::Quaternion: return store(Take<Quaternion>());
            case FieldType::Int32_0: return store(int64_t{0});
            case FieldType::Int32_1: return store(int64_t{1});
            case FieldType::Single_0: return store(0.0);
            case FieldType::Single_1: return store(1.0);
            case FieldType::Vector2_00: return store(Vector2::ZERO);
            case FieldType::Vector2_11: return store(Vector2::ONE);
            case FieldType::Vector3_000: return store(Vector3::ZERO);
            case FieldType::Vector3_111: return store(Vector3::ONE);
            case FieldType::Quaternion_0001: return store(Quaternion::IDENTITY);
            // Json and tag bytes that FieldType does not name end here. How many bytes such a
            // value takes is unknown, so reading cannot go on after it.
            default: throw SerializationException(Format("Not implemented deserialization of a field type: {0}", tag));
        }
    }

    void ReadElements(const Target& target, bool isRaw) {
        // Even the smallest element takes one byte, be it a lone tag or a raw byte.
        const int count = TakeCount(1);
        if (target) {
            if (target->Kind() != ValueKind::List && target->Kind() != ValueKind::Array) FailUnfit();
            target->Reset(count);
            // If the target does not end up with exactly this many elements, At(i) could reach
            // past its end.
            if (target->Count() != count) FailUnfit();
        }
        for (int i = 0; i < count; ++i) {
            const Target element = target ? target->At(i) : Target();
            // Raw bytes carry no tag of their own. They still pass through Store, so a list of
            // wider integers can take them too.
            if (isRaw) {
                ReadPlain(element, FieldType::Byte);
            } else {
                DeserializeObject(element);
            }
        }
    }

    void ReadNested(const Target& target) {
        if (TakeNullMark()) {
            if (target) StoreNull(*target);
            return;
        }
        if (!target) return DeserializeIntoInternal(nullptr, nullptr);
        switch (target->Kind()) {
            case ValueKind::Ref:
            case ValueKind::Weak: return DeserializeInternal(*target);
            // A record is filled in place, so fields that the payload lacks keep their present
            // values.
            case ValueKind::Record: return DeserializeIntoInternal(&target->Type().Class(), target->Address());
            case ValueKind::Enum: return ReadEnum(*target);
            case ValueKind::Document:
            case ValueKind::Set:
            // The writer gives these an empty body, so the target keeps what it has. Any entries
            // found here are read and dropped.
            case ValueKind::Map: return DeserializeIntoInternal(nullptr, nullptr);
            default: FailUnfit();
        }
    }

    void DeserializeInternal(ValueView target) {
        const TypeInfo& type = target.Type().Class();
        if (!type.CanCreate()) {
            const std::string reason = Format("{0} cannot be created without arguments", type.Name());
            Log::Error("Error deserializing object: {0}, name = {1}, ex: {2}", type.Name(), fieldBeingRead, reason);
            throw SerializationException(reason);
        }
        // A handle gets a new object even if it already points to one, so fields that the payload
        // lacks have the values of a fresh object, not those of the old one.
        const Ref<Object> object = type.Create();
        DeserializeIntoInternal(&type, type.Cast(object.Get()));
        type.NotifyLoaded(type.Cast(object.Get()));
        NotifyObject(object.Get());
        // Assigned last, after both hooks: if anything above throws, the handle still has its
        // former target.
        target.SetTarget(object.Get());
    }

    void ReadEnum(ValueView target) {
        // An enum is a body with one field, its number. The operands are evaluated from left to
        // right, so the count is taken before the hash.
        if (Take<int>() != 1 || Take<int>() != MireSerializer::GetStableHashCode(ENUM_FIELD)) FailUnfit();
        DeserializeObject(target);
    }

    bool TakeNullMark() {
        // A count of -1 is used up. Any other number is the start of a body, so the position steps
        // back for TakeCount or ReadEnum to read it again.
        if (Take<int>() == -1) return true;
        position -= sizeof(int);
        return false;
    }

    // The payload must have room for that many entries, so that a forged count cannot claim memory.
    int TakeCount(size_t smallestEntry) {
        const int count = Take<int>();
        // The sign is tested first, since a negative count would turn into a huge unsigned one in
        // the product. With 100 bytes left and 5 per field, 20 fields pass and 21 throw.
        if (count < 0 || count * smallestEntry > bytes.size() - position)
            throw SerializationException("A count exceeds the payload.");
        return count;
    }

    std::string ReadIndexedStringFromStream() {
        const int index = Take<int>();
        if (!table.HasIndex(index)) throw SerializationException("A text is not in the string table.");
        return table[index];
    }

    std::u16string ReadStringFromStream() {
        const int length = Take<int>();
        std::u16string units;
        // The length counts UTF-16 units but the text is stored as UTF-8, so the byte count is not
        // known ahead. A character outside the basic plane adds 2 units and takes 4 bytes. A
        // length of zero or less gives an empty text.
        while (std::ssize(units) < length)
            units += Unicode::ToUtf16(Unicode::ToUtf8(std::u32string(1, TakeCodePoint())));
        return units;
    }

    char32_t TakeCodePoint() {
        Require(1);
        return Unicode::Next({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, position);
    }

    template <class Plain>
    Plain Take() {
        Require(sizeof(Plain));
        Plain value;
        // Copied rather than cast, because values lie at any offset without regard to alignment.
        std::memcpy(&value, &bytes[position], sizeof value);
        position += sizeof value;
        return value;
    }

    void Require(size_t count) const {
        // Relies on the position never passing the end, or the subtraction would wrap around.
        // Adding count to the position instead could overflow.
        if (count > bytes.size() - position) throw SerializationException("The payload ends too early.");
    }

    std::span<const uint8_t> bytes;
    size_t position = 0;
    List<std::string> table;
    int depth = 0;
    std::string_view fieldBeingRead;  // the known field whose value is being read, for the log
};

}  // namespace

}  // namespace tagged

bool MireSerializer::DeserializeInto(ValueView root, std::span<const uint8_t> bytes) {
    return tagged::Reader(bytes).ReadPayload(root);
}

Ref<Object> MireSerializer::Deserialize(const TypeInfo& type, std::span<const uint8_t> bytes) {
    const Ref<Object> root = type.Create();
    // A payload without a root object gives null, and the object just created is dropped.
    return DeserializeInto(*root, bytes) ? root : nullptr;
}

Ref<Object> MireSerializer::Deserialize(const TypeInfo& type, std::istream& stream) {
    // A stream read to its end may still have its fail bit set, and seekg does nothing while it
    // is.
    stream.clear();
    stream.seekg(0);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return Deserialize(type, bytes);
}

}  // namespace MirelightTechnology
