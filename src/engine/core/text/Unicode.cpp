/*
 * Converts text between UTF-8, UTF-16 and UTF-32 and sorts code points into classes, with utf8proc
 * doing the decoding and supplying the character tables. Reading goes through Next, which moves on
 * even over malformed bytes, so loops over damaged text end. Only IsValidUtf8 decodes directly,
 * since Next hides errors behind REPLACEMENT. Writing UTF-8 goes through Append, while the two
 * UTF-16 conversions split and join surrogate pairs themselves. The functions keep no state
 * between calls.
 */
#include "engine/core/text/Unicode.h"

#include <utf8proc.h>

namespace engine::Unicode {

namespace {

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t FIRST_PAIRED = 0x10000;  // from here on UTF-16 needs two units
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATE_COUNT = 0x400;
constexpr char32_t FIRST_MULTI_BYTE = 0x80;  // below it a code point is one byte, the same in UTF-8 and ASCII

// Both blocks hold 0x400 units, so one test serves for the first unit of a pair (0xD800 to 0xDBFF)
// and the second (0xDC00 to 0xDFFF).
bool IsSurrogate(char32_t unit, char32_t block) { return unit >= block && unit < block + SURROGATE_COUNT; }

int Utf16Units(char32_t codePoint) { return codePoint >= FIRST_PAIRED ? 2 : 1; }

// The length of the sequence in bytes, or a negative number for a malformed one.
int Decode(std::string_view text, utf8proc_int32_t& codePoint) {
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &codePoint);
}

// Counts on the order of utf8proc's category enum, where related categories stand together, such
// as Lu to Lo for letters. The limit is tested first because, where char is signed, a byte of a
// longer sequence arrives as a huge number: '\xC3' becomes 0xFFFFFFC3 and belongs to no category.
bool InCategories(char32_t codePoint, utf8proc_category_t first, utf8proc_category_t last) {
    if (codePoint > LAST_CODE_POINT) return false;
    const utf8proc_category_t category = utf8proc_category(codePoint);
    return category >= first && category <= last;
}

bool InCategory(char32_t codePoint, utf8proc_category_t category) {
    return InCategories(codePoint, category, category);
}

// A code point that would overdraw the budget leaves the loop before end moves, so it is dropped
// whole. With costs in UTF-16 units and a budget of 2, "a" and an emoji of two units give just
// "a": the budget falls to 1, then to -1. A budget of zero or less gives an empty text.
std::string Prefix(std::string_view text, int budget, int (*costOf)(char32_t)) {
    size_t end = 0;
    for (size_t next = 0; next < text.size() && budget > 0; end = next) {
        budget -= costOf(Next(text, next));
        if (budget < 0) break;
    }
    return std::string(text.substr(0, end));
}

}  // namespace

char32_t Next(std::string_view text, size_t& position) {
    const auto first = position < text.size() ? static_cast<unsigned char>(text[position]) : FIRST_MULTI_BYTE;
    if (first < FIRST_MULTI_BYTE) {
        ++position;
        return first;
    }
    utf8proc_int32_t codePoint = 0;
    const int length = Decode(text.substr(position), codePoint);
    // A malformed sequence is passed one byte at a time, so a character cut off after two of its
    // three bytes reads as two REPLACEMENTs.
    position += std::max(length, 1);
    return length > 0 ? codePoint : REPLACEMENT;
}

void Append(std::string& text, char32_t codePoint) {
    if (codePoint < FIRST_MULTI_BYTE) {
        text += static_cast<char>(codePoint);
        return;
    }
    // Surrogates and numbers above the last code point have no UTF-8 form. A lone surrogate in
    // UTF-16 text is caught here too.
    const bool valid = codePoint <= LAST_CODE_POINT && utf8proc_codepoint_valid(codePoint);
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(valid ? codePoint : REPLACEMENT, bytes));
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const int length = Decode(text, codePoint);
        if (length <= 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string codePoints;
    codePoints.reserve(text.size());
    for (size_t position = 0; position < text.size();) codePoints += Next(text, position);
    return codePoints;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (size_t position = 0; position < text.size();) {
        const char32_t codePoint = Next(text, position);
        if (codePoint < FIRST_PAIRED) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 lies 0xF600 above 0x10000. Divided by 0x400 that is 0x3D with 0x200 left
            // over, hence the units 0xD83D and 0xDE00.
            units += static_cast<char16_t>(HIGH_SURROGATES + (codePoint - FIRST_PAIRED) / SURROGATE_COUNT);
            units += static_cast<char16_t>(LOW_SURROGATES + (codePoint - FIRST_PAIRED) % SURROGATE_COUNT);
        }
    }
    return units;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    text.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) Append(text, codePoint);
    return text;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        if (IsSurrogate(codePoint, HIGH_SURROGATES) && i + 1 < units.size() &&
            IsSurrogate(units[i + 1], LOW_SURROGATES)) {
            // Undoes the split in ToUtf16. The ++i passes the second unit, which would otherwise
            // be read again as a lone surrogate.
            codePoint = FIRST_PAIRED + (codePoint - HIGH_SURROGATES) * SURROGATE_COUNT + (units[++i] - LOW_SURROGATES);
        }
        Append(text, codePoint);
    }
    return text;
}

int CodePointCount(std::string_view text) { return static_cast<int>(ToUtf32(text).size()); }

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string FirstCodePoints(std::string_view text, int count) {
    return Prefix(text, count, [](char32_t) { return 1; });
}

std::string FirstUtf16Units(std::string_view text, int count) { return Prefix(text, count, Utf16Units); }

bool IsLetter(char32_t codePoint) { return InCategories(codePoint, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO); }
bool IsDigit(char32_t codePoint) { return InCategory(codePoint, UTF8PROC_CATEGORY_ND); }
bool IsLetterOrDigit(char32_t codePoint) { return IsLetter(codePoint) || IsDigit(codePoint); }
bool IsControl(char32_t codePoint) { return InCategory(codePoint, UTF8PROC_CATEGORY_CC); }
bool IsMark(char32_t codePoint) { return InCategories(codePoint, UTF8PROC_CATEGORY_MN, UTF8PROC_CATEGORY_ME); }

bool IsWhiteSpace(char32_t codePoint) {
    constexpr char32_t NEXT_LINE = 0x85;
    // By category these are control characters, so the separator categories below would miss them.
    if ((codePoint >= '\t' && codePoint <= '\r') || codePoint == NEXT_LINE) return true;
    return InCategories(codePoint, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

char32_t ToUpper(char32_t codePoint) {
    // Few fonts have the capital sharp s.
    return codePoint > LAST_CODE_POINT || codePoint == U'ß' ? codePoint : utf8proc_toupper(codePoint);
}

char32_t ToLower(char32_t codePoint) { return codePoint > LAST_CODE_POINT ? codePoint : utf8proc_tolower(codePoint); }

}  // namespace engine::Unicode
