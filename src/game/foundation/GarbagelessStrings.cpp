/*
 * Converts between UTF-8 text, numbers and UTF-16 buffers that the caller owns. Writes go through
 * `At`, which throws when the buffer is too short; what was written before stays. Reads stop at
 * the first zero, or at the end of a buffer without one.
 */
#include "game/foundation/GarbagelessStrings.h"

namespace MirelightTechnology::GarbagelessStrings {
namespace {

char16_t& At(std::span<char16_t> buffer, int index) {
    if (index < 0 || index >= std::ssize(buffer)) throw ArgumentOutOfRangeException("The buffer is too short.");
    return buffer[index];
}

std::u16string_view TextIn(std::span<const char16_t> buffer) {
    const std::u16string_view whole(buffer.data(), buffer.size());
    return whole.substr(0, whole.find(u'\0'));
}

}  // namespace

// Fills from the last digit leftwards and writes no closing zero. With `signChars` 3, 7 becomes
// 007 and 1234 becomes 234.
void IntToCharsWithLeadingZeros(int value, std::span<char16_t> buffer, int signChars, int startPos) {
    for (int position = startPos + signChars - 1; position >= startPos; --position) {
        At(buffer, position) = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    }
}

void StringToChars(std::string_view text, std::span<char16_t> buffer) {
    int length = 0;
    for (size_t position = 0; position < text.size();) {
        const char32_t codePoint = Unicode::Next(text, position);
        if (codePoint > 0xFFFF) {
            // Splits the code point into a surrogate pair: 0x1F600 gives 0x3D for the upper part
            // and 0x200 for the lower, so 0xD83D and 0xDE00.
            At(buffer, length++) = static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            At(buffer, length++) = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        } else {
            At(buffer, length++) = static_cast<char16_t>(codePoint);
        }
    }
    At(buffer, length) = 0;
}

std::string CharsToString(std::span<const char16_t> buffer) { return Unicode::ToUtf8(TextIn(buffer)); }

int GetHashCode(std::span<const char16_t> buffer) {
    const std::u16string_view text = TextIn(buffer);
    // Unsigned lanes let the products wrap around without undefined behavior.
    std::array<uint32_t, 2> lanes = {5381, 5381};  // for even and for odd positions
    for (size_t i = 0; i < text.size(); ++i) lanes[i % 2] = (lanes[i % 2] * 33) ^ text[i];
    return static_cast<int>(lanes[0] + lanes[1] * 1566083941u);
}

}  // namespace MirelightTechnology::GarbagelessStrings
