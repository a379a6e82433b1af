/*
 * Turns an object tree into a payload. Writer reserves the header, writes the body from the root
 * down and gathers short texts in a table, which goes last. WriteValue picks the form by the kind
 * of the value and comes back to itself through SerializeInternal and WriteElements. One Writer
 * makes one payload, as WritePayload moves its buffer out. Objects have no identity here: one that
 * two fields share is written twice, and a cycle runs until Nesting throws.
 */
#include <fstream>
#include <limits>
#include <ostream>

#include "game/saves/files/TaggedFormat.h"

namespace MirelightTechnology {

namespace tagged {

namespace {

template <class T>
bool Holds(ConstValueView value) {
    return value.Kind() == ValueKind::Record && *value.Type().id == typeid(T);
}

bool IsByte(const ValueType& type) { return type.kind == ValueKind::Integer && type.size == 1 && !type.isSigned; }

class Writer {
public:
    std::vector<uint8_t> WritePayload(ConstValueView root) {
        Put(int64_t{0});
        WriteHeader();

        const TypeInfo& type = root.Type().Class();
        if (type.IsA<Object>()) {
            const auto* start = static_cast<const char*>(root.Address());
            // The hook runs before any field of the root is read, so it can still change them.
            // WriteObject does the same for nested objects.
            NotifyObject(reinterpret_cast<const Object*>(start + type.OffsetOf(TypeOf<Object>())));
        }
        SerializeInternal(type, root.Address());
        WriteSerializerData();
        return std::move(bytes);
    }

private:
    // The offset of the string table and the reserved words after the version stay zero.
    void WriteHeader() {
        Put(int64_t{0});
        Put(VERSION);
        // So far there are 8 + 8 + 4 = 20 bytes. The resize adds 60 zero bytes, the 15 reserved
        // words, and the body starts at 80.
        bytes.resize(HEADER_SIZE);
    }

    // The string table goes last, and the payload's first word points to it.
    void WriteSerializerData() {
        const int64_t tableOffset = std::ssize(bytes);
        // Overwrites the zero that WritePayload put first. The offset is known only now that the
        // body is complete.
        std::memcpy(bytes.data(), &tableOffset, sizeof tableOffset);
        Put(table.Count());
        // The reader finds a text by its place in this list, so the keys must come in the order in
        // which they were added.
        for (const std::string& text : table.Keys()) WriteStringToStream(Scramble(Unicode::ToUtf16(text)));
    }

    static void NotifyObject(const Object* object) {
        if (const auto custom = As<IMireCustomSerialize>(object)) custom->OnMirePreSerialize();
    }

    void SerializeInternal(const TypeInfo& type, const void* instance) {
        const std::vector<HashedField>& fields = GetSerializableFieldsForType(type);
        type.NotifyBeforeFieldsRead(instance);
        // Each field of the list is written, whatever its value, so the count can go out before
        // them.
        Put(static_cast<int>(fields.size()));
        for (const HashedField& field : fields) {
            Put(field.hash);
            WriteValue(field.info->In(instance));
        }
    }

    void WriteValue(ConstValueView value) {
        const Nesting nesting(depth);
        switch (value.Kind()) {
            case ValueKind::Bool: return Put(value.As<bool>() ? FieldType::BoolTrue : FieldType::BoolFalse);
            case ValueKind::Integer: return WriteInteger(value);
            case ValueKind::Enum: return WriteEnum(value);
            case ValueKind::Float: return WriteFloat(value);
            case ValueKind::Text: return WriteText(value.As<std::string>());
            case ValueKind::Record: return WriteRecord(value);
            // A present value is written as if the field were not optional; the reader makes the
            // slot for it from the declared type.
            case ValueKind::Optional: return value.Count() > 0 ? WriteValue(value.At(0)) : Put(FieldType::NullValue);
            case ValueKind::List: return WriteElements(value, FieldType::GenericList);
            case ValueKind::Array: return WriteElements(value, FieldType::Array);
            case ValueKind::Ref:
            case ValueKind::Weak: return WriteObject(value.Type().Class(), value.Target());
            case ValueKind::Document:
            case ValueKind::Set:
            // The 0 is the count of an empty body, which keeps the field in place without its
            // contents.
            case ValueKind::Map: return Put(FieldType::MireSerialized, 0);
        }
    }

    void WriteInteger(ConstValueView value) {
        const ValueType& type = value.Type();
        if (IsByte(type)) return Put(FieldType::Byte, value.As<uint8_t>());
        if (type.isSigned && type.size == sizeof(int)) return WriteInt32(value.As<int>());
        if (type.isSigned && type.size == sizeof(int64_t)) return Put(FieldType::Int64, value.GetInteger());
        // The format knows no unsigned numbers: they travel as the signed kind that holds them, and read back alike.
        if (!type.isSigned && value.GetInteger() >= 0) {
            const int64_t number = value.GetInteger();
            // 40000 in a uint16_t travels as Int32. 3000000000 in a uint32_t is above 2147483647
            // and travels as Int64.
            if (number <= std::numeric_limits<int>::max()) return WriteInt32(static_cast<int>(number));
            return Put(FieldType::Int64, number);
        }

        // What gets here is a signed number of one or two bytes, such as an int16_t, or an
        // unsigned one that GetInteger gives as negative. The whole payload is given up.
        const std::string problem =
            Format("Unsupported serialization type: {0}{1}", type.isSigned ? "Int" : "UInt", type.size * 8);
        Log::Error(problem);
        throw SerializationException(problem);
    }

    void WriteInt32(int number) {
        // The two most compact cases: the tag alone says the number, so 0 takes 1 byte where 2
        // takes 5.
        if (number == 0 || number == 1) return Put(number == 0 ? FieldType::Int32_0 : FieldType::Int32_1);
        Put(FieldType::Int32, number);
    }

    void WriteEnum(ConstValueView value) {
        // Written as an object with one field, the way ReadEnum expects it: tag, count 1, hash,
        // then the number with its own tag. A 32-bit enum of value 5 takes 1 + 4 + 4 + 1 + 4 = 14
        // bytes.
        Put(FieldType::MireSerialized, 1, MireSerializer::GetStableHashCode(ENUM_FIELD));
        if (value.Type().size == sizeof(int64_t)) return Put(FieldType::Int64, value.GetInteger());
        WriteInt32(static_cast<int>(value.GetInteger()));
    }

    void WriteFloat(ConstValueView value) {
        if (value.Type().size == sizeof(double)) return Put(FieldType::Double, value.As<double>());
        const float number = value.As<float>();
        // Negative zero equals 0 too, so it comes back as plain zero. NaN equals neither and is
        // written in full.
        if (number == 0 || number == 1) return Put(number == 0 ? FieldType::Single_0 : FieldType::Single_1);
        Put(FieldType::Single, number);
    }

    void WriteText(const std::string& text) {
        if (text.empty()) return Put(FieldType::StringEmpty);
        const std::u16string units = Unicode::ToUtf16(text);
        // Counted in UTF-16 units: a text of 30 goes into the table, one of 31 is written in place
        // and not scrambled.
        if (units.size() > LONGEST_TABLE_STRING) {
            Put(FieldType::String);
            return WriteStringToStream(units);
        }
        WriteIndexedStringToStream(text);
    }

    void WriteIndexedStringToStream(const std::string& text) {
        // An index is given only to a new text, and it is the number of texts before it. For "a",
        // "b", "a" the indices are 0, 1, 0.
        table.TryAdd(text, table.Count());
        Put(FieldType::StringIndexer, table[text]);
    }

    void WriteRecord(ConstValueView value) {
        // The maths types come before the general case because the reader stores them whole, by
        // their own tags, and not field by field.
        if (Holds<Vector2>(value))
            return WriteVector(value.As<Vector2>(), FieldType::Vector2, FieldType::Vector2_00, FieldType::Vector2_11);
        if (Holds<Vector3>(value))
            return WriteVector(value.As<Vector3>(), FieldType::Vector3, FieldType::Vector3_000, FieldType::Vector3_111);
        if (Holds<Quaternion>(value)) {
            const Quaternion rotation = value.As<Quaternion>();
            return rotation.Equals(Quaternion::IDENTITY) ? Put(FieldType::Quaternion_0001)
                                                         : Put(FieldType::Quaternion, rotation);
        }
        const TypeInfo& type = value.Type().Class();
        // The text goes through WriteText like any other, so short ones share the string table.
        if (type.GetTextForm()) {
            std::string text;
            type.GetTextForm()->print(value.Address(), text);
            return WriteText(text);
        }
        Put(FieldType::MireSerialized);
        SerializeInternal(type, value.Address());
    }

    template <class Vector>
    void WriteVector(Vector vector, FieldType general, FieldType zero, FieldType one) {
        if (vector.Equals(Vector::ZERO)) return Put(zero);
        if (vector.Equals(Vector::ONE)) return Put(one);
        Put(general, vector);
    }

    void WriteElements(ConstValueView collection, FieldType tag) {
        // Bytes go without a tag for each, whether they sit in a list or an array. Three of them
        // take 1 + 4 + 3 = 8 bytes instead of 11.
        const bool isRaw = IsByte(*collection.Type().element);
        Put(isRaw ? FieldType::ByteArray : tag, collection.Count());
        for (int i = 0; i < collection.Count(); ++i) {
            if (isRaw) {
                Put(collection.At(i).As<uint8_t>());
            } else {
                WriteValue(collection.At(i));
            }
        }
    }

    void WriteObject(const TypeInfo& declaredType, const Object* object) {
        if (!object) return Put(FieldType::NullValue);
        NotifyObject(object);
        Put(FieldType::MireSerialized);
        // The reader creates the declared type, so only its fields are written. Cast moves the
        // pointer to that part of the object.
        SerializeInternal(declaredType, declaredType.Cast(object));
    }

    void WriteStringToStream(const std::u16string& units) {
        // The length is in UTF-16 units, not in the bytes that follow: "é" has a length of 1 and
        // takes 2 bytes. ReadStringFromStream counts the same way.
        Put(static_cast<int>(units.size()));
        const std::string encoded = Unicode::ToUtf8(units);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }

    // The type of each argument sets how many bytes it takes, so a count must be passed as int and
    // not as size_t. Bytes are copied as they lie in memory, which gives the format's byte order
    // on a little-endian machine.
    template <class... Plain>
    void Put(const Plain&... values) {
        (PutBytes(&values, sizeof values), ...);
    }

    void PutBytes(const void* start, size_t count) {
        bytes.insert(bytes.end(), static_cast<const uint8_t*>(start), static_cast<const uint8_t*>(start) + count);
    }

    std::vector<uint8_t> bytes;
    OrderedMap<std::string, int> table;
    int depth = 0;
};

}  // namespace

}  // namespace tagged

std::vector<uint8_t> MireSerializer::Serialize(ConstValueView root) { return tagged::Writer().WritePayload(root); }

void MireSerializer::Serialize(ConstValueView root, std::ostream& stream) {
    // A failed stream reports -1 here and is refused as well.
    if (stream.tellp() != std::streampos(0))
        throw ArgumentException("The payload is written only into an empty stream.");
    // Built in full before the first write, so an object that cannot be serialized leaves the
    // stream empty.
    const std::vector<uint8_t> payload = Serialize(root);
    stream.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
    stream.flush();
    // Checked after the flush, since an error may show only when buffered bytes are passed on.
    if (!stream) throw SerializationException("The stream did not take the whole payload.");
    if (auto* file = dynamic_cast<std::ofstream*>(&stream)) file->close();
}

}  // namespace MirelightTechnology
