#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier; all zeros stands for none.
struct Guid {
    std::array<uint8_t, 16> bytes{};  // in the order of the text form

    static const Guid EMPTY;

    // Random (version 4), and independent of the seedable source.
    static Guid NewGuid();

    // Reads 32 hexadecimal digits in either case: plain, with hyphens, or with hyphens inside braces or parentheses.
    static bool TryParse(std::string_view text, Guid& guid);

    // Throws FormatException where TryParse fails.
    static Guid Parse(std::string_view text);

    bool IsEmpty() const { return *this == EMPTY; }

    // Lower case. Pattern "D" has hyphens, "N" has none.
    std::string ToString(std::string_view pattern = "D") const;

    auto operator<=>(const Guid&) const = default;
};

inline constexpr Guid Guid::EMPTY{};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    size_t operator()(const engine::Guid& guid) const noexcept;
};
