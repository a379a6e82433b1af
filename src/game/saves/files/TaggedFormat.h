#pragma once

#include "game/saves/files/MireSerializer.h"

// What the writer and the reader of the tagged format share. All numbers are little-endian.
//
// payload: int64 offset of the string table, int64 0, int32 version, 15 x int32 0, the root's body, the string table
// body:    int32 count (-1 for none), then for each field the int32 hash of its name, a tag and the tag's bytes
namespace MirelightTechnology::tagged {

inline constexpr int VERSION = 1;
inline constexpr size_t HEADER_SIZE = 80;
inline constexpr size_t LONGEST_TABLE_STRING = 30;
// Far above any real save, and far below the end of the stack.
inline constexpr int MAX_DEPTH = 200;
inline constexpr std::string_view ENUM_FIELD = "value__";

enum class FieldType : uint8_t {
    NullValue,
    BoolTrue,
    BoolFalse,
    Int32,
    Int64,
    Single,
    Double,
    Byte,
    Char,
    String,
    StringIndexer,
    StringEmpty,
    Json,
    Vector2,
    Vector3,
    Quaternion,
    Int32_0,
    Int32_1,
    Single_0,
    Single_1,
    Vector2_00,
    Vector2_11,
    Vector3_000,
    Vector3_111,
    Quaternion_0001,
    GenericList = 100,
    Array,
    ByteArray,
    MireSerialized = 250,
};

struct HashedField {
    int hash = 0;
    const FieldInfo* info = nullptr;
};

// The type's own fields first, then those of each base in turn.
const std::vector<HashedField>& GetSerializableFieldsForType(const TypeInfo& type);

// Its own inverse.
std::u16string Scramble(std::u16string units);

// Counts one level of nesting while it lives.
class Nesting {
public:
    explicit Nesting(int& depth);
    ~Nesting() { --depth; }

private:
    int& depth;
};

}  // namespace MirelightTechnology::tagged
