/*
 * Decides which fields of a type travel in the tagged format, in what order and under which hash.
 * Writer and reader both take their field list from here, so they agree on the names. The list is
 * built when a type is first met and then kept in one static cache that all calls share.
 */
#include "game/saves/files/TaggedFormat.h"

#include "engine/scene/Component.h"

namespace MirelightTechnology {

namespace tagged {

REFLECT_ENUM_RANGE(FieldType, 0, 255);

namespace {

constexpr char16_t SCRAMBLE_KEY = 0x5A;

std::vector<HashedField> CollectFields(const TypeInfo& type) {
    std::vector<HashedField> fields;
    // A component travels with no fields at all, so its body is just a count of 0.
    if (type.IsA<Component>()) return fields;
    for (const FieldInfo& field : type.Fields()) {
        if (!MireSerializationPolicy::ShouldSerialize(field)) continue;
        const int hash = MireSerializer::GetStableHashCode(field.name);
        // In a payload the hash alone identifies a field, so two equal ones could not be told
        // apart on reading.
        if (std::ranges::count(fields, hash, &HashedField::hash) > 0) {
            throw SerializationException(Format("Two fields of {0} have the hash of {1}.", type.Name(), field.name));
        }
        const auto isInherited = [&](const HashedField& other) {
            return other.info->declaringType != field.declaringType;
        };
        // With base fields A1 and A2 listed first, B1 goes in before A1 and then B2 does too,
        // which gives B1, B2, A1, A2.
        fields.insert(std::ranges::find_if(fields, isInherited), {hash, &field});
    }
    return fields;
}

// A type's fields are fixed when the program is built, so what is found for it stays true across calls. Calls do not
// clear it: a hook may make a payload of its own while its caller still walks the fields of its type.
OrderedMap<const TypeInfo*, std::vector<HashedField>>& FieldsByType() {
    static OrderedMap<const TypeInfo*, std::vector<HashedField>> cache;
    return cache;
}

}  // namespace

const std::vector<HashedField>& GetSerializableFieldsForType(const TypeInfo& type) {
    OrderedMap<const TypeInfo*, std::vector<HashedField>>& cache = FieldsByType();
    if (!cache.Contains(&type)) cache.Add(&type, CollectFields(type));
    return cache[&type];
}

std::u16string Scramble(std::u16string units) {
    for (char16_t& unit : units) {
        // A unit equal to the key would become 0, and 0 would become the key, so both stay as they
        // are. 0x41 turns into 0x1B, and 0x1B into 0x41 again.
        if (unit > 0 && unit <= 0xFF && unit != SCRAMBLE_KEY) unit ^= SCRAMBLE_KEY;
    }
    return units;
}

Nesting::Nesting(int& depth) : depth(depth) {
    // The check comes before the count: when a constructor throws, the destructor does not run, so
    // a level counted here would never be given back.
    if (depth >= MAX_DEPTH) throw SerializationException("The objects are nested too deeply.");
    ++depth;
}

}  // namespace tagged

// Must not run while a payload is being read or written, from a hook for instance, because the
// callers walk the cached lists by reference.
void MireSerializer::ClearCache() { tagged::FieldsByType().Clear(); }

int MireSerializer::GetStableHashCode(std::string_view name) {
    std::array<uint32_t, 2> halves{5381, 5381};
    const std::u16string units = Unicode::ToUtf16(name);
    // Units at even places feed the first half, those at odd places the second, and a zero unit
    // ends the name. For "a" the first half is 5381 * 33 = 177573, xor 97 = 177604, and the second
    // stays 5381. Payloads store the result, so a change here makes old ones unreadable.
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
    return static_cast<int>(halves[0] + halves[1] * 1566083941u);
}

bool MireSerializationPolicy::ShouldSerialize(const FieldInfo& field) {
    if (field.HasMarker(MireSerializer::MIRE_DONT_SERIALIZE)) return false;
    return field.isSaved || field.HasMarker(MireSerializer::MIRE_SERIALIZE);
}

std::vector<uint8_t> BinaryDataSerializer::SerializeData(const Ref<ISerializableData>& data) {
    // The hook goes first, so that what it prepares is in the fields by the time they are read.
    data->OnBeforeSerialize();
    return MireSerializer::Serialize(*data.AsObject());
}

}  // namespace MirelightTechnology
