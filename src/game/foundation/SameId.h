#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace MirelightTechnology {

namespace detail {

template <class Word>
Word LoadWord(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof(Word));
    return word;
}

// The first and the last word of each text, which overlap where the texts are shorter than two words.
template <class Word>
bool SameByWords(const char* a, const char* b, std::size_t size) {
    const std::size_t last = size - sizeof(Word);
    return LoadWord<Word>(a) == LoadWord<Word>(b) && LoadWord<Word>(a + last) == LoadWord<Word>(b + last);
}

}  // namespace detail

// Whether two ids are the same text. Ids are a few letters long and are compared each time a definition is read and
// each time a belt records a move, where the library's comparison costs a call and a loop for a handful of letters:
// up to 16 letters are compared as two words each.
inline bool IsSameId(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    if (size >= 8 && size <= 16) return detail::SameByWords<std::uint64_t>(a.data(), b.data(), size);
    if (size >= 4 && size < 8) return detail::SameByWords<std::uint32_t>(a.data(), b.data(), size);
    if (size < 4) {
        for (std::size_t index = 0; index < size; ++index) {
            if (a[index] != b[index]) return false;
        }
        return true;
    }
    return a == b;
}

}  // namespace MirelightTechnology
