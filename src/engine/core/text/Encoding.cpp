/*
 * Converts bytes to hexadecimal and Base64 text and back from Base64, and computes MD5 digests.
 * Base64 is read in two stages: white space and padding go first, then the remaining digits pass
 * through a bit buffer. For a digest the input is copied into padded blocks, which are mixed one
 * after another into a four-word state, and that state is printed as hexadecimal. Nothing is kept
 * between calls except a table of constants built on first use.
 */
#include "engine/core/text/Encoding.h"

#include <bit>

#include "engine/core/Exception.h"
#include "engine/core/text/Unicode.h"

namespace engine::Encoding {

namespace {

// The position of a character is its six-bit value, so ToBase64 indexes this text and FromBase64
// searches it. The padding sign is absent, which makes a misplaced one a foreign character.
constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// MD5 as RFC 1321 gives it. Its words are little-endian, like ours.
static_assert(std::endian::native == std::endian::little);
using Md5State = std::array<uint32_t, 4>;
constexpr size_t MD5_BLOCK_WORDS = 16;

std::vector<uint32_t> PaddedForMd5(std::span<const uint8_t> bytes) {
    const uint64_t bitCount = bytes.size() * 8;
    // Leaves room for the 0x80 byte and the 8-byte length: 55 bytes give 63 / 64 + 1 = 1 block,
    // while 56 give 64 / 64 + 1 = 2.
    const size_t blockCount = (bytes.size() + sizeof(bitCount)) / (MD5_BLOCK_WORDS * 4) + 1;
    std::vector<uint32_t> words(blockCount * MD5_BLOCK_WORDS);
    // The vector starts out as zeros, so the gap between the 0x80 marker and the length needs no
    // filling.
    uint8_t* end = std::ranges::copy(bytes, reinterpret_cast<uint8_t*>(words.data())).out;
    *end = 0x80;
    words[words.size() - 2] = static_cast<uint32_t>(bitCount);
    words[words.size() - 1] = static_cast<uint32_t>(bitCount >> 32);
    return words;
}

// Each run of 16 steps has its own mixing function and its own order of reading the block. Step
// 17, for instance, is in the second run and reads word (5 * 17 + 1) % 16 = 6.
uint32_t Md5Term(int step, uint32_t b, uint32_t c, uint32_t d, const uint32_t* block) {
    switch (step / 16) {
        case 0: return ((b & c) | (~b & d)) + block[step];
        case 1: return ((d & b) | (~d & c)) + block[(5 * step + 1) % 16];
        case 2: return (b ^ c ^ d) + block[(3 * step + 5) % 16];
        default: return (c ^ (b | ~d)) + block[7 * step % 16];
    }
}

// The whole 32 bits of |sin(step + 1)| below the point, for each of the 64 steps.
std::array<uint32_t, 64> MakeMd5Sines() {
    std::array<uint32_t, 64> sines{};
    for (int step = 0; step < 64; ++step) sines[step] = static_cast<uint32_t>(std::abs(std::sin(step + 1.0)) * 0x1p32);
    return sines;
}

void MixMd5Block(Md5State& state, const uint32_t* block) {
    constexpr int SHIFTS[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    static const std::array<uint32_t, 64> SINES = MakeMd5Sines();
    Md5State mixed = state;
    for (int step = 0; step < 64; ++step) {
        // These are copies, so assigning to mixed below cannot disturb the values still being
        // read.
        const auto [a, b, c, d] = mixed;
        const uint32_t term = a + SINES[step] + Md5Term(step, b, c, d, block);
        mixed = {d, b + std::rotl(term, SHIFTS[step / 16][step % 4]), b, c};
    }
    // Adding to the earlier state, not replacing it, carries the preceding blocks into the result.
    for (size_t i = 0; i < state.size(); ++i) state[i] += mixed[i];
}

std::string Base64DigitsOf(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char character) { return Unicode::IsWhiteSpace(character); });
    if (digits.size() % 4 != 0) throw FormatException("The Base64 text has a wrong length.");
    // Takes off two signs at most. A third, or one in the middle, stays and makes FromBase64
    // throw.
    for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();
    return digits;
}

}  // namespace

// The view owns nothing and must not outlive the text.
std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string ToHex(std::span<const uint8_t> bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text(2 * bytes.size(), '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = DIGITS[bytes[i] / 16];
        text[2 * i + 1] = DIGITS[bytes[i] % 16];
    }
    return text;
}

std::string ToBase64(std::span<const uint8_t> bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - start);
        uint32_t group = 0;
        for (size_t i = 0; i < count; ++i) group |= bytes[start + i] << (16 - 8 * i);
        // A group of count bytes fills count + 1 digits, and "=" takes the rest. The single byte
        // 77 gives the values 19 and 16, hence "TQ==".
        for (size_t i = 0; i < 4; ++i) text += i <= count ? BASE64_DIGITS[(group >> (18 - 6 * i)) % 64] : '=';
    }
    return text;
}

std::vector<uint8_t> FromBase64(std::string_view text) {
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : Base64DigitsOf(text)) {
        const size_t value = BASE64_DIGITS.find(digit);
        if (value == std::string_view::npos) throw FormatException("The Base64 text holds a foreign character.");
        // Old bits may fall off the top, since only the lowest bitCount bits still matter. For
        // "TQ==", 19 << 6 | 16 is 1232 with 12 bits held; shifting by 4 yields 77, and the 4 bits
        // left over are dropped.
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
    }
    return bytes;
}

std::string Md5Hex(std::span<const uint8_t> bytes) {
    Md5State state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    const std::vector<uint32_t> words = PaddedForMd5(bytes);
    for (size_t start = 0; start < words.size(); start += MD5_BLOCK_WORDS) MixMd5Block(state, &words[start]);
    // Reading the words as raw bytes gives the digest's byte order only because the machine is
    // little-endian, as asserted above.
    return ToHex(std::bit_cast<std::array<uint8_t, 16>>(state));
}

}  // namespace engine::Encoding
