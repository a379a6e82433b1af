/*
 * Provides text helpers for splitting, trimming, searching, changing case, parsing numbers and
 * hashing. Positions and lengths count bytes, whereas white space, case and padding work on whole
 * code points decoded by Unicode. The splitting functions share one loop, the number parsers one
 * reader, and the case-insensitive comparisons turn both sides to upper case first. The Try
 * functions report failure by their result, while the Parse functions turn it into exceptions.
 */
#include "engine/core/text/Strings.h"

#include <charconv>

#include "engine/core/Exception.h"
#include "engine/core/text/Unicode.h"

namespace engine::Strings {

namespace {

constexpr size_t NONE = std::string_view::npos;

int AsIndex(size_t position) { return position == NONE ? -1 : static_cast<int>(position); }

// `findSeparator` gives the position of the first separator in a text.
template <typename Finder>
List<std::string> SplitWith(std::string_view text, size_t separatorSize, EmptyParts emptyParts, Finder findSeparator) {
    List<std::string> parts;
    while (true) {
        const size_t end = findSeparator(text);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || emptyParts == EmptyParts::Keep) parts.Add(std::string(part));
        // Must come before remove_prefix, which cannot take NONE as a length.
        if (end == NONE) return parts;
        text.remove_prefix(end + separatorSize);
    }
}

std::string_view WithoutLeadingSpace(std::string_view text) {
    size_t start = 0;
    // Next moves `next` past a code point, and `start` follows only if that was white space. It
    // thus stops in front of the first other character, never inside one.
    for (size_t next = 0; next < text.size() && Unicode::IsWhiteSpace(Unicode::Next(text, next));) start = next;
    return text.substr(start);
}

// Scans forwards because code points are decoded in that direction, noting the end of the last one
// that is not white space. A blank text leaves end at 0 and gives an empty view.
std::string_view WithoutTrailingSpace(std::string_view text) {
    size_t end = 0;
    for (size_t next = 0; next < text.size();) {
        if (!Unicode::IsWhiteSpace(Unicode::Next(text, next))) end = next;
    }
    return text.substr(0, end);
}

std::string_view WithoutSpace(std::string_view text) { return WithoutTrailingSpace(WithoutLeadingSpace(text)); }

// Converts one code point to exactly one other, so a letter whose upper case takes two letters
// cannot expand. The number of bytes may still change.
std::string MapCodePoints(std::string_view text, char32_t (*convert)(char32_t)) {
    std::string converted;
    for (size_t position = 0; position < text.size();)
        Unicode::Append(converted, convert(Unicode::Next(text, position)));
    return converted;
}

// Counts code points, so "é", which is two bytes, gets two signs of padding for a width of 3. A
// text that is already wide enough gets none.
std::string Padding(std::string_view text, int width, char padding) {
    return std::string(std::max(width - Unicode::CodePointCount(text), 0), padding);
}

template <typename T, typename... Base>
std::errc ReadWhole(std::string_view text, T& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
    // Something left after the number makes the text invalid even if the number itself overflowed:
    // "99999999999" is out of range for an int, but "99999999999x" is malformed.
    const std::errc outcome = stop == end ? error : std::errc::invalid_argument;
    // from_chars leaves the value alone when it fails; clearing it gives callers zero instead of
    // an old number.
    if (outcome != std::errc{}) value = 0;
    return outcome;
}

template <typename T>
std::errc ReadNumber(std::string_view text, T& value) {
    text = WithoutSpace(text);
    // from_chars accepts no plus sign, so one is removed here. Without the second test "+-5" would
    // be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const std::errc outcome = ReadWhole(text, value);
    if constexpr (std::is_floating_point_v<T>) {
        // A number too small to represent is simply zero.
        long double wide = 0;
        // The same error stands for too large and too small, so the text is read again in a wider
        // type. For a float, 1e-50 comes back below 1 and succeeds with the zero already stored,
        // while 1e50 stays out of range.
        if (outcome == std::errc::result_out_of_range && ReadWhole(text, wide) == std::errc{} && std::abs(wide) < 1)
            return {};
    }
    return outcome;
}

template <typename T>
T ParseNumber(std::string_view text) {
    T value = 0;
    const std::errc outcome = ReadNumber(text, value);
    if (outcome == std::errc::result_out_of_range)
        throw OverflowException(Format("The number '{}' is too large.", text));
    if (outcome != std::errc{}) throw FormatException(Format("'{}' is not a valid number.", text));
    return value;
}

}  // namespace

List<std::string> Split(std::string_view text, char separator, EmptyParts emptyParts) {
    return Split(text, std::string_view(&separator, 1), emptyParts);
}

List<std::string> Split(std::string_view text, std::string_view separator, EmptyParts emptyParts) {
    // An empty separator would be found at position 0 for ever without shortening the text, so it
    // counts as not found and the whole text is one part.
    const auto find = [&](std::string_view rest) { return separator.empty() ? NONE : rest.find(separator); };
    return SplitWith(text, separator.size(), emptyParts, find);
}

List<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyParts emptyParts) {
    return SplitWith(text, 1, emptyParts, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

List<std::string> SplitLines(std::string_view text) {
    // Joining each "\r\n" into "\n" first keeps the pair from counting as two breaks; a lone "\r"
    // still ends a line.
    List<std::string> lines = SplitAny(Replace(text, "\r\n", "\n"), "\r\n");
    // Drops one empty last part at most, so a break at the end of the text does not open another
    // line.
    if (lines.Last().empty()) lines.TakeLast();
    return lines;
}

std::string Trim(std::string_view text) { return std::string(WithoutSpace(text)); }
std::string TrimStart(std::string_view text) { return std::string(WithoutLeadingSpace(text)); }
std::string TrimEnd(std::string_view text) { return std::string(WithoutTrailingSpace(text)); }

// The characters form a set of bytes and not a word: trimming "xyxhix" by "xy" gives "hi".
std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // If the set covers the whole text, the search gives npos, which min turns into the size, so
    // the result is empty.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // Here npos + 1 wraps round to 0, which also gives an empty result.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text) { return WithoutLeadingSpace(text).empty(); }

// Goes on behind each find, so neither `to` nor text joined by a removal is searched again:
// removing "ab" from "aabb" leaves "ab". An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (size_t found = 0; !from.empty() && (found = text.find(from)) != NONE;) {
        replaced.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return replaced.append(text);
}

std::string RemovePrefix(std::string_view text, std::string_view prefix) {
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    return std::string(text);
}

std::string RemoveSuffix(std::string_view text, std::string_view suffix) {
    if (text.ends_with(suffix)) text.remove_suffix(suffix.size());
    return std::string(text);
}

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

std::string PadLeft(std::string_view text, int width, char padding) {
    return Padding(text, width, padding).append(text);
}

std::string PadRight(std::string_view text, int width, char padding) {
    return std::string(text) + Padding(text, width, padding);
}

// A start beyond the end makes the length negative, which the other overload rejects: start 5 in a
// text of 3 bytes asks for -2. A start equal to the size gives an empty text.
std::string Substring(std::string_view text, int start) {
    return Substring(text, start, static_cast<int>(text.size()) - start);
}

std::string Substring(std::string_view text, int start, int length) {
    if (start < 0 || length < 0 || length > std::ssize(text) - start) {
        throw ArgumentOutOfRangeException(
            Format("A text of length {} has no {} bytes from {}.", text.size(), length, start));
    }
    return std::string(text.substr(start, length));
}

// A negative start becomes a huge unsigned number, so it gives -1 just like a start past the end.
int IndexOf(std::string_view text, std::string_view part, int start) { return AsIndex(text.find(part, start)); }
int IndexOf(std::string_view text, char character, int start) { return AsIndex(text.find(character, start)); }
int LastIndexOf(std::string_view text, std::string_view part) { return AsIndex(text.rfind(part)); }
int LastIndexOf(std::string_view text, char character) { return AsIndex(text.rfind(character)); }

std::string ToLower(std::string_view text) { return MapCodePoints(text, Unicode::ToLower); }
std::string ToUpper(std::string_view text) { return MapCodePoints(text, Unicode::ToUpper); }

// The order is by the bytes of the upper-case forms, not by any language's alphabet. Because
// letters become capitals, "_" sorts after A to Z.
int CompareIgnoreCase(std::string_view a, std::string_view b) { return ToUpper(a).compare(ToUpper(b)); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return CompareIgnoreCase(a, b) == 0; }
// Converts both texts in full, as a change of case may alter the length in bytes and equal lengths
// could not be cut off beforehand.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return ToUpper(text).starts_with(ToUpper(prefix));
}
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return ToUpper(text).ends_with(ToUpper(suffix));
}
bool ContainsIgnoreCase(std::string_view text, std::string_view part) { return Contains(ToUpper(text), ToUpper(part)); }

// Surrounding white space and one leading plus sign are accepted. On failure the value is 0, so
// only the result tells a failure from a parsed zero.
bool TryParse(std::string_view text, int& value) { return ReadNumber(text, value) == std::errc{}; }
bool TryParse(std::string_view text, int64_t& value) { return ReadNumber(text, value) == std::errc{}; }
bool TryParse(std::string_view text, uint32_t& value) { return ReadNumber(text, value) == std::errc{}; }
bool TryParse(std::string_view text, uint64_t& value) { return ReadNumber(text, value) == std::errc{}; }
bool TryParse(std::string_view text, float& value) { return ReadNumber(text, value) == std::errc{}; }
bool TryParse(std::string_view text, double& value) { return ReadNumber(text, value) == std::errc{}; }
// Skips ReadNumber, so spaces, signs and a "0x" prefix all fail. "ff" gives 255, and a value
// beyond 32 bits fails too.
bool TryParseHex(std::string_view text, uint32_t& value) { return ReadWhole(text, value, 16) == std::errc{}; }

bool TryParse(std::string_view text, bool& value) {
    const std::string word = ToLower(WithoutSpace(text));
    value = word == "true";
    // An unknown word leaves the value false, just as "false" does; the result tells them apart.
    return value || word == "false";
}

int ParseInt(std::string_view text) { return ParseNumber<int>(text); }
int64_t ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
float ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
double ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

bool ParseBool(std::string_view text) {
    bool value = false;
    if (!TryParse(text, value)) throw FormatException(Format("'{}' is neither true nor false.", text));
    return value;
}

// Hashes UTF-16 units, not bytes, and depends on nothing but the text. For "a", unit 97 turns the
// first lane into (5381 * 33) ^ 97 = 177604 and leaves the second at 5381. Any change to the
// constants or the order of steps changes the hashes of texts already hashed.
int StableHash(std::string_view text) {
    // Unsigned, because the products overflow and must wrap; with signed numbers that would be
    // undefined behaviour.
    uint32_t lanes[2] = {5381, 5381};  // for the units at even and at odd positions
    size_t position = 0;
    for (const char16_t unit : Unicode::ToUtf16(text)) {
        uint32_t& lane = lanes[position++ % 2];
        lane = (lane * 33) ^ unit;
    }
    return static_cast<int>(lanes[0] + lanes[1] * 1566083941u);
}

}  // namespace engine::Strings
