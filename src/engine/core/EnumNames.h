#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// Makes an enum's names known to Format, content files and the functions below. Write one of these once, in a .cpp
// file at namespace scope. The compiler supplies the names, so the enum must be public and have a fixed underlying
// type (any `enum class` has). Of two enumerators with one value, only the first is known.

// For enumerators from -8 to 255.
#define REFLECT_ENUM(Type) REFLECT_ENUM_RANGE(Type, -8, 255)

// For enumerators from `first` to `last`, at most a few thousand apart.
#define REFLECT_ENUM_RANGE(Type, first, last) \
    ENGINE_REGISTER_ENUM(                     \
        Type, false,                          \
        ::engine::detail::ProbeRange<Type, first>(std::make_integer_sequence<int, (last) - (first) + 1>()))

// For a few enumerators that lie far apart: REFLECT_ENUM_VALUES(Tier, Tier::Low, Tier::High).
#define REFLECT_ENUM_VALUES(Type, ...) ENGINE_REGISTER_ENUM(Type, false, ::engine::detail::Probe<Type, __VA_ARGS__>())

// For sets of bits, which print and parse as "First, Second". Finds every single bit, and masks from -1 to 255.
#define REFLECT_FLAGS(Type)                                                                         \
    ENGINE_REGISTER_ENUM(Type, true,                                                                \
                         ::engine::detail::ProbeFlags<Type>(std::make_integer_sequence<int, 256>(), \
                                                            std::make_integer_sequence<int, sizeof(Type) * 8>()))

// Gives an enum the bit operators. Write it in the header, in the enum's namespace.
#define FLAG_OPERATORS(Type)                                                                                   \
    constexpr Type operator|(Type a, Type b) { return Type(::engine::EnumValue(a) | ::engine::EnumValue(b)); } \
    constexpr Type operator&(Type a, Type b) { return Type(::engine::EnumValue(a) & ::engine::EnumValue(b)); } \
    constexpr Type operator~(Type a) { return Type(~::engine::EnumValue(a)); }                                 \
    constexpr Type& operator|=(Type& a, Type b) { return a = a | b; }                                          \
    constexpr Type& operator&=(Type& a, Type b) { return a = a & b; }                                          \
    static_assert(std::is_enum_v<Type>)

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)
#define ENGINE_REGISTER_ENUM(Type, isFlags, ...)                                  \
    [[maybe_unused]] static const bool ENGINE_JOIN(enumRegistered, __COUNTER__) = \
        ::engine::detail::RegisterEnum(typeid(Type), sizeof(Type), isFlags, __VA_ARGS__)

namespace engine {

template <typename T>
concept Enum = std::is_enum_v<T>;

struct EnumEntry {
    std::string_view name;
    int64_t value = 0;
};

// The names of one enum, for code that does not know the type at compile time.
struct EnumInfo {
    const std::type_info* type = nullptr;
    std::string name;  // without namespaces and enclosing classes
    std::string fullName;
    size_t size = 0;  // in bytes
    bool isFlags = false;
    std::vector<EnumEntry> entries;  // by rising value

    // Null for an enum that is not reflected. A name may leave out leading scopes: "Kind", "Door::Kind".
    static const EnumInfo* Find(const std::type_info& type);
    static const EnumInfo* Find(std::string_view typeName);

    // Throws InvalidOperationException for an enum that is not reflected.
    static const EnumInfo& Get(const std::type_info& type);

    bool IsDefined(int64_t value) const;

    // A value that has no name gives its number.
    std::string NameOf(int64_t value) const;

    // Reads a name or a number, and for flags a list of them with commas. Failure leaves `value` alone.
    bool TryParse(std::string_view text, int64_t& value, bool ignoreCase = false) const;

    // Throws ArgumentException where TryParse fails.
    int64_t Parse(std::string_view text, bool ignoreCase = false) const;
};

template <Enum T>
constexpr int64_t EnumValue(T value) {
    return static_cast<int64_t>(value);
}

template <Enum T>
constexpr bool HasFlag(T value, T flag) {
    return (EnumValue(value) & EnumValue(flag)) == EnumValue(flag);
}

// A value that has no name, or whose enum is not reflected, gives its number.
std::string EnumName(const std::type_info& type, int64_t value);

template <Enum T>
std::string EnumName(T value) {
    return EnumName(typeid(T), EnumValue(value));
}

template <Enum T>
bool IsEnumDefined(T value) {
    return EnumInfo::Get(typeid(T)).IsDefined(EnumValue(value));
}

template <Enum T>
bool TryParseEnum(std::string_view text, T& value, bool ignoreCase = false) {
    int64_t number = 0;
    if (!EnumInfo::Get(typeid(T)).TryParse(text, number, ignoreCase)) return false;
    value = static_cast<T>(number);
    return true;
}

template <Enum T>
T ParseEnum(std::string_view text, bool ignoreCase = false) {
    return static_cast<T>(EnumInfo::Get(typeid(T)).Parse(text, ignoreCase));
}

// By rising value.
template <Enum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const EnumEntry& entry : EnumInfo::Get(typeid(T)).entries) values.push_back(static_cast<T>(entry.value));
    return values;
}

namespace detail {

// Candidate values, and a function signature in which the compiler has spelled out each: by name if it has one.
template <size_t COUNT>
struct EnumProbe {
    const char* signature;
    int64_t values[COUNT];
};

template <typename T, T... VALUES>
consteval EnumProbe<sizeof...(VALUES)> Probe() {
    return {__PRETTY_FUNCTION__, {static_cast<int64_t>(VALUES)...}};
}

template <typename T, int64_t FIRST, int... OFFSETS>
consteval auto ProbeRange(std::integer_sequence<int, OFFSETS...>) {
    return Probe<T, static_cast<T>(FIRST + OFFSETS)...>();
}

template <typename T, int... MASKS, int... BITS>
consteval auto ProbeFlags(std::integer_sequence<int, MASKS...>, std::integer_sequence<int, BITS...>) {
    return Probe<T, static_cast<T>(-1), static_cast<T>(MASKS)..., static_cast<T>(uint64_t{1} << BITS)...>();
}

void AddEnum(const std::type_info& type, size_t size, bool isFlags, std::string_view signature,
             std::span<const int64_t> values);

template <size_t COUNT>
bool RegisterEnum(const std::type_info& type, size_t size, bool isFlags, const EnumProbe<COUNT>& probe) {
    AddEnum(type, size, isFlags, probe.signature, probe.values);
    return true;
}

}  // namespace detail
}  // namespace engine
