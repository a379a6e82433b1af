#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// Base of the typed enumerations: plain values whose members are named constants. They compare by number alone, and
// a default-made one is none. Content gives a member by name or number.
//
//     class Season : public Enumeration {  // Season.h
//     public:
//         using Enumeration::Enumeration;
//         static const Season Spring, Autumn;
//     };
//
//     REFLECT_ENUMERATION(Season);         // Season.cpp, which includes "engine/reflect/Reflect.h"
//     ENUMERATION_MEMBER(Season, Spring, 0);
//     ENUMERATION_MEMBER(Season, Autumn, 1);
class Enumeration {
public:
    static constexpr int NO_VALUE = Math::MIN_INT;

    int value = NO_VALUE;

    constexpr Enumeration() = default;
    constexpr explicit Enumeration(int value) : value(value) {}

    constexpr explicit operator bool() const { return value != NO_VALUE; }
    constexpr bool operator==(const Enumeration&) const = default;
    constexpr bool Equals(const Enumeration& other) const { return *this == other; }

    // Logs an error and gives none for an unknown name.
    template <class T>
    static T GetByStaticFieldName(std::string_view name) {
        return T(ValueOf(typeid(T), name));
    }
    // Empty when no member has the number.
    template <class T>
    static std::string GetNameOfStaticField(int number) {
        return NameOf(typeid(T), number);
    }
    // In the order of their definitions.
    template <class T>
    static List<T> Members() {
        return MembersOf(typeid(T)).Values().Map([](int number) { return T(number); });
    }

    // For the macros below.
    static bool Register(const std::type_info& type, std::string_view name, int number);
    bool ReadMember(const std::type_info& type, const Document& node);

private:
    static OrderedMap<std::string, int>& MembersOf(const std::type_info& type);
    static int ValueOf(const std::type_info& type, std::string_view name);
    static std::string NameOf(const std::type_info& type, int number);
};

}  // namespace MirelightTechnology

template <std::derived_from<MirelightTechnology::Enumeration> T>
struct std::hash<T> {
    size_t operator()(const T& member) const noexcept { return member.value; }
};

#define ENUMERATION_MEMBER(Type, Name, number)                                      \
    constinit const Type Type::Name{number};                                        \
    [[maybe_unused]] static const bool ENGINE_JOIN(memberRegistered, __COUNTER__) = \
        ::MirelightTechnology::Enumeration::Register(typeid(Type), #Name, number)

#define REFLECT_ENUMERATION(Type)                                                                             \
    REFLECT(Type, ::MirelightTechnology::Enumeration) {                                                       \
        builder.SetShortFormReader([](void* member, const ::engine::Document& node, ::engine::ReadContext&) { \
            return static_cast<Type*>(member)->ReadMember(typeid(Type), node);                                \
        });                                                                                                   \
    }                                                                                                         \
    static_assert(sizeof(Type) == sizeof(int), "A typed enumeration holds nothing but its number")
