#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/List.h"

// Helpers for UTF-8 text. Positions count bytes. Nothing here depends on the player's locale.
namespace engine::Strings {

enum class EmptyParts { Keep, Skip };

// Keeping empty parts, even an empty text has one.
List<std::string> Split(std::string_view text, char separator, EmptyParts emptyParts = EmptyParts::Keep);
List<std::string> Split(std::string_view text, std::string_view separator, EmptyParts emptyParts = EmptyParts::Keep);

// Splits at each of the given ASCII characters.
List<std::string> SplitAny(std::string_view text, std::string_view separators,
                           EmptyParts emptyParts = EmptyParts::Keep);

// Splits at "\n", "\r\n" and "\r". A break at the very end starts no further line.
List<std::string> SplitLines(std::string_view text);

// The values are printed as Format prints them.
template <typename Range>
std::string Join(std::string_view separator, const Range& values) {
    std::string joined;
    std::string_view gap;
    for (const auto& value : values) {
        joined += gap;
        FormatArgument(value).AppendTo(joined, {});
        gap = separator;
    }
    return joined;
}

// These remove white space of any script, or else the given ASCII characters.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

// Empty, or only white space.
bool IsBlank(std::string_view text);

// An empty `from` matches nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string RemovePrefix(std::string_view text, std::string_view prefix);
std::string RemoveSuffix(std::string_view text, std::string_view suffix);
std::string Repeat(std::string_view text, int count);

// The width counts characters.
std::string PadLeft(std::string_view text, int width, char padding = ' ');
std::string PadRight(std::string_view text, int width, char padding = ' ');

// These throw ArgumentOutOfRangeException for a range that is not inside the text.
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);

// -1 when there is none.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
int IndexOf(std::string_view text, char character, int start = 0);
int LastIndexOf(std::string_view text, std::string_view part);
int LastIndexOf(std::string_view text, char character);
inline bool Contains(std::string_view text, std::string_view part) { return IndexOf(text, part) >= 0; }
inline bool Contains(std::string_view text, char character) { return IndexOf(text, character) >= 0; }

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Negative, zero or positive, by the upper-case forms.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

// White space round the number and a leading sign are allowed; floats also take an exponent, "NaN" and "Infinity".
// Booleans are "true" and "false" in any case. Failure, overflow included, sets the value to zero.
bool TryParse(std::string_view text, int& value);
bool TryParse(std::string_view text, int64_t& value);
bool TryParse(std::string_view text, uint32_t& value);
bool TryParse(std::string_view text, uint64_t& value);
bool TryParse(std::string_view text, float& value);
bool TryParse(std::string_view text, double& value);
bool TryParse(std::string_view text, bool& value);

// Only hexadecimal digits, without "0x".
bool TryParseHex(std::string_view text, uint32_t& value);

// These throw FormatException, or OverflowException for a number that does not fit.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

// A hash of the UTF-16 units that is the same in every run. Saves and content hold it, so it must never change.
int StableHash(std::string_view text);

}  // namespace engine::Strings
