#pragma once

#include <iosfwd>

#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeInfo.h"
#include "game/Prelude.h"
#include "game/saves/ISerializableData.h"

namespace MirelightTechnology {

// For objects that prepare for, or tidy up after, the tagged format.
class IMireCustomSerialize {
public:
    virtual ~IMireCustomSerialize() = default;

    virtual void OnMirePreSerialize() = 0;
    virtual void OnMirePostDeserialize() = 0;
};

// The tagged format, in which peers talk. Fields are found by the hash of their name, so they may come and go, but no
// type is named: a field is written as its declared type, without what a subclass adds, and maps are left out.
// Bytes need not be trusted; whatever is wrong throws SerializationException.
namespace MireSerializer {

// Markers for FIELD(x).Marked(...): in the format although unsaved, and never in it.
inline constexpr std::string_view MIRE_SERIALIZE = "MireSerialize";
inline constexpr std::string_view MIRE_DONT_SERIALIZE = "MireDontSerialize";

// The root is an object or a record.
std::vector<uint8_t> Serialize(ConstValueView root);
// The payload holds its own offsets, so the stream must be empty and at its start. A file stream is closed after.
void Serialize(ConstValueView root, std::ostream& stream);
// Fields that the payload lacks keep their values. False when it holds no object.
bool DeserializeInto(ValueView root, std::span<const uint8_t> bytes);
Ref<Object> Deserialize(const TypeInfo& type, std::span<const uint8_t> bytes);
// Reads the whole stream from its beginning, wherever it stands.
Ref<Object> Deserialize(const TypeInfo& type, std::istream& stream);

template <class T>
Ref<T> Deserialize(std::span<const uint8_t> bytes) {
    return As<T>(Deserialize(TypeOf<T>(), bytes));
}

template <class T>
Ref<T> Deserialize(std::istream& stream) {
    return As<T>(Deserialize(TypeOf<T>(), stream));
}

// Forgets the fields found for each type. They are found again on the next call.
void ClearCache();

int GetStableHashCode(std::string_view name);

}  // namespace MireSerializer

// The member rule of the tagged format, for tools that ask about a field.
struct MireSerializationPolicy {
    static constexpr std::string_view ID = "MireSerializationPolicy";

    static bool ShouldSerialize(const FieldInfo& field);
};

// A root record on its way to a peer. Its after-load hook does not run on arrival.
namespace BinaryDataSerializer {

std::vector<uint8_t> SerializeData(const Ref<ISerializableData>& data);

template <class T>
Ref<T> DeserializeData(std::span<const uint8_t> byteData) {
    return MireSerializer::Deserialize<T>(byteData);
}

}  // namespace BinaryDataSerializer

}  // namespace MirelightTechnology
