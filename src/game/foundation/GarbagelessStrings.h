#pragma once

#include "game/Prelude.h"

// Builds and hashes names in buffers that the caller keeps. A zero ends the text in a buffer.
// Writing past the end of one throws ArgumentOutOfRangeException.
namespace MirelightTechnology::GarbagelessStrings {

// Writes the last `signChars` digits of the value, and no zero after them.
void IntToCharsWithLeadingZeros(int value, std::span<char16_t> buffer, int signChars, int startPos);
void StringToChars(std::string_view text, std::span<char16_t> buffer);
std::string CharsToString(std::span<const char16_t> buffer);
int GetHashCode(std::span<const char16_t> buffer);

}  // namespace MirelightTechnology::GarbagelessStrings
