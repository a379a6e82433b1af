#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Bytes as text, and digests of them.
namespace engine::Encoding {

// Views of the same memory.
std::span<const uint8_t> AsBytes(std::string_view text);
std::string_view AsText(std::span<const uint8_t> bytes);

// Two lower-case digits for each byte.
std::string ToHex(std::span<const uint8_t> bytes);

// The standard alphabet, padded with "=".
std::string ToBase64(std::span<const uint8_t> bytes);

// Skips white space. Throws FormatException for a foreign character or wrong padding.
std::vector<uint8_t> FromBase64(std::string_view text);

// 32 lower-case digits. Good for telling contents apart, not against forgery.
std::string Md5Hex(std::span<const uint8_t> bytes);

}  // namespace engine::Encoding
