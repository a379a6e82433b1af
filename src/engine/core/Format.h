#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/EnumNames.h"

namespace engine {

namespace detail {

void AppendSigned(std::string& out, int64_t value, size_t size, std::string_view pattern);
void AppendUnsigned(std::string& out, uint64_t value, std::string_view pattern);
void AppendFloat(std::string& out, float value, std::string_view pattern);
void AppendDouble(std::string& out, double value, std::string_view pattern);
void AppendCodePoint(std::string& out, char32_t value);

template <typename T>
void AppendValue(std::string& out, const T& value, std::string_view pattern) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        out += value;
    } else if constexpr (std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>) {
        AppendCodePoint(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value, pattern);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, value, pattern);
    } else if constexpr (std::is_signed_v<T>) {
        AppendSigned(out, value, sizeof(T), pattern);
    } else if constexpr (std::is_unsigned_v<T>) {
        AppendUnsigned(out, value, pattern);
    } else if constexpr (std::is_enum_v<T>) {
        if (pattern.empty())
            out += EnumName(value);
        else
            AppendSigned(out, EnumValue(value), sizeof(T), pattern);
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, std::string_view>) {
        if (value) out += value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (requires {
                             value.ToString(pattern);
                             value.ToString();
                         }) {
        out += pattern.empty() ? value.ToString() : value.ToString(pattern);
    } else if constexpr (requires { value.ToString(); }) {
        out += value.ToString();
    } else if constexpr (requires { value.what(); }) {
        out += value.what();
    } else {
        static_assert(requires { *value; }, "To be formatted, a type needs a ToString() method");
        if (value) AppendValue(out, *value, pattern);
    }
}

}  // namespace detail

// A borrowed value of any printable type. It lets the formatting itself be ordinary, non-template code.
class FormatArgument {
public:
    template <typename T>
    FormatArgument(const T& value) : value(__builtin_addressof(value)), append(&Append<T>) {}

    void AppendTo(std::string& out, std::string_view pattern) const { append(out, value, pattern); }

private:
    template <typename T>
    static void Append(std::string& out, const void* value, std::string_view pattern) {
        detail::AppendValue(out, *static_cast<const T*>(value), pattern);
    }

    const void* value;
    void (*append)(std::string&, const void*, std::string_view);
};

// Format for a number of arguments that is only known at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills the holes of a pattern: "{}" takes the next argument, "{1}" the second, "{1,5}" pads it on the left and
// "{1,-5}" on the right, "{1:0.##}" applies a value pattern. "{{" and "}}" are plain braces. A malformed pattern or a
// missing argument throws FormatException.
//
// Floats print shortest, booleans as True and False, enums by name, exceptions by their text, and other types through
// their ToString(). Handles, pointers and optionals print what they hold, or nothing.
//
// Number patterns: D4, X4, x4, F2, N0, P1, E3, G5, and pictures such as "00", "0.##", "#,0", "0%" or "+0;-0;0".
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::initializer_list<FormatArgument>{arguments...});
}

// One value, as Format prints it: ToString(0.5f), ToString(7, "D4").
template <typename T>
std::string ToString(const T& value, std::string_view pattern = {}) {
    std::string text;
    detail::AppendValue(text, value, pattern);
    return text;
}

}  // namespace engine
