#include "engine/core/Guid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/core/Exception.h"
#include "engine/core/GuidPrinting.h"
#include "engine/core/Random.h"
#include "engine/core/text/Encoding.h"
#include "engine/core/text/Strings.h"

namespace engine {

namespace {

constexpr size_t DIGIT_COUNT = 32;
constexpr size_t HYPHENATED_LENGTH = 36;

std::string WithHyphens(std::string digits) {
    for (const size_t position : {8, 13, 18, 23}) digits.insert(position, "-");
    return digits;
}

bool IsKnownLayout(const std::string& text, const std::string& digits) {
    const std::string hyphenated = WithHyphens(digits);
    return text == digits || text == hyphenated || text == "{" + hyphenated + "}" || text == "(" + hyphenated + ")";
}

// A generator of its own for every thread, seeded by the operating system: no game seed repeats its GUIDs, and a
// world of ten thousand objects does not wait on the system for each of them.
class GuidBits {
public:
    GuidBits() {
        for (uint64_t& word : state) word = Random::Entropy();
        if (std::ranges::all_of(state, [](uint64_t word) { return word == 0; })) state[0] = 1;
    }

    // xoshiro256**
    uint64_t Next() {
        const uint64_t result = std::rotl(state[1] * 5, 7) * 9;
        const uint64_t shifted = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= shifted;
        state[3] = std::rotl(state[3], 45);
        return result;
    }

private:
    std::array<uint64_t, 4> state{};
};

// The value of each hexadecimal digit, and -1 for every other character.
constexpr std::array<int8_t, 256> HEX_DIGIT_VALUES = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (int digit = 0; digit < 10; ++digit) values['0' + digit] = static_cast<int8_t>(digit);
    for (int digit = 0; digit < 6; ++digit) {
        values['a' + digit] = static_cast<int8_t>(10 + digit);
        values['A' + digit] = static_cast<int8_t>(10 + digit);
    }
    return values;
}();

// Where the two digits of each byte begin in the hyphenated text and in the plain one.
constexpr std::array<uint8_t, 16> HYPHENATED_PLACES = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};
constexpr std::array<uint8_t, 16> PLAIN_PLACES = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
constexpr std::array<uint8_t, 4> HYPHEN_PLACES = {8, 13, 18, 23};

// Most identities in a save stand for none, and are compared whole.
constexpr std::string_view EMPTY_TEXT = "00000000-0000-0000-0000-000000000000";

// The two digits of every byte, so that printing takes one lookup a byte.
constexpr std::array<std::array<char, 2>, 256> DIGIT_PAIRS = [] {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::array<std::array<char, 2>, 256> pairs{};
    for (size_t byte = 0; byte < pairs.size(); ++byte) pairs[byte] = {DIGITS[byte / 16], DIGITS[byte % 16]};
    return pairs;
}();

// The two plain layouts, which saves and content mostly hold, read without building any text. A save reads one for
// nearly every object it holds, so the digits are checked all at once rather than one by one.
bool TryParseCommonLayout(std::string_view text, Guid& guid) {
    const bool hasHyphens = text.size() == HYPHENATED_LENGTH;
    if (!hasHyphens && text.size() != DIGIT_COUNT) return false;
    if (text == EMPTY_TEXT) {
        guid = Guid::EMPTY;
        return true;
    }
    if (hasHyphens && std::ranges::any_of(HYPHEN_PLACES, [&](uint8_t place) { return text[place] != '-'; })) {
        return false;
    }

    const std::array<uint8_t, 16>& places = hasHyphens ? HYPHENATED_PLACES : PLAIN_PLACES;
    Guid parsed;
    int anyBadDigit = 0;  // negative once a character was no digit
    for (size_t i = 0; i < parsed.bytes.size(); ++i) {
        const int high = HEX_DIGIT_VALUES[static_cast<uint8_t>(text[places[i]])];
        const int low = HEX_DIGIT_VALUES[static_cast<uint8_t>(text[places[i] + 1])];
        anyBadDigit |= high | low;
        parsed.bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    if (anyBadDigit < 0) return false;
    guid = parsed;
    return true;
}

// Made in place, without steps in between; a text that already has the length keeps its memory.
void PrintDigits(const std::array<uint8_t, 16>& bytes, bool hasHyphens, std::string& text) {
    text.resize(hasHyphens ? HYPHENATED_LENGTH : DIGIT_COUNT);
    const std::array<uint8_t, 16>& places = hasHyphens ? HYPHENATED_PLACES : PLAIN_PLACES;
    for (size_t i = 0; i < bytes.size(); ++i) std::memcpy(&text[places[i]], DIGIT_PAIRS[bytes[i]].data(), 2);
    if (hasHyphens) {
        for (const uint8_t place : HYPHEN_PLACES) text[place] = '-';
    }
}

}  // namespace

Guid Guid::NewGuid() {
    thread_local GuidBits bits;
    Guid guid = std::bit_cast<Guid>(std::array{bits.Next(), bits.Next()});
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;  // version
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;  // variant
    return guid;
}

bool Guid::TryParse(std::string_view text, Guid& guid) {
    if (TryParseCommonLayout(text, guid)) return true;

    const std::string trimmed = Strings::Trim(text);
    const std::string digits = Strings::Replace(Strings::Trim(trimmed, "{}()"), "-", "");
    if (digits.size() != DIGIT_COUNT || !IsKnownLayout(trimmed, digits)) return false;

    Guid parsed;
    for (size_t i = 0; i < parsed.bytes.size(); ++i) {
        uint32_t byte = 0;
        if (!Strings::TryParseHex(digits.substr(i * 2, 2), byte)) return false;
        parsed.bytes[i] = byte;
    }
    guid = parsed;
    return true;
}

Guid Guid::Parse(std::string_view text) {
    Guid guid;
    if (!TryParse(text, guid)) throw FormatException(Format("'{}' is not a GUID.", text));
    return guid;
}

std::string Guid::ToString(std::string_view pattern) const {
    std::string text;
    PrintDigits(bytes, pattern != "N", text);
    return text;
}

void PrintGuidInto(const Guid& guid, std::string& text) { PrintDigits(guid.bytes, true, text); }

}  // namespace engine

size_t std::hash<engine::Guid>::operator()(const engine::Guid& guid) const noexcept {
    return std::hash<std::string_view>()(engine::Encoding::AsText(guid.bytes));
}
