#include "engine/core/Guid.h"

#include <algorithm>
#include <array>
#include <bit>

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

bool IsHyphenPosition(size_t position) { return position == 8 || position == 13 || position == 18 || position == 23; }

// The two plain layouts, which saves and content mostly hold, read without building any text. A save reads one for
// every object it holds, so each byte takes two lookups in a table.
bool TryParseCommonLayout(std::string_view text, Guid& guid) {
    const bool hasHyphens = text.size() == HYPHENATED_LENGTH;
    if (!hasHyphens && text.size() != DIGIT_COUNT) return false;

    Guid parsed;
    size_t position = 0;
    for (uint8_t& byte : parsed.bytes) {
        if (hasHyphens && IsHyphenPosition(position)) {
            if (text[position] != '-') return false;
            ++position;
        }
        const int high = HEX_DIGIT_VALUES[static_cast<uint8_t>(text[position])];
        const int low = HEX_DIGIT_VALUES[static_cast<uint8_t>(text[position + 1])];
        if ((high | low) < 0) return false;
        byte = static_cast<uint8_t>(high << 4 | low);
        position += 2;
    }
    guid = parsed;
    return true;
}

// Made in place, without steps in between.
void PrintDigits(const std::array<uint8_t, 16>& bytes, bool hasHyphens, std::string& text) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    text.assign(hasHyphens ? HYPHENATED_LENGTH : DIGIT_COUNT, '-');
    size_t position = 0;
    for (const uint8_t byte : bytes) {
        if (hasHyphens && IsHyphenPosition(position)) ++position;
        text[position++] = DIGITS[byte / 16];
        text[position++] = DIGITS[byte % 16];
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
