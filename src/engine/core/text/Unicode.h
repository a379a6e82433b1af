#pragma once

#include <string>
#include <string_view>

// Code points and their encodings. Whatever is malformed reads as REPLACEMENT.
namespace engine::Unicode {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

// Reads the code point at a byte position inside the text, and moves the position past it.
char32_t Next(std::string_view text, size_t& position);
void Append(std::string& text, char32_t codePoint);

bool IsValidUtf8(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(std::u16string_view units);

int CodePointCount(std::string_view text);
int Utf16Length(std::string_view text);

// The start of the text, of at most that length. Neither cuts a code point in two.
std::string FirstCodePoints(std::string_view text, int count);
std::string FirstUtf16Units(std::string_view text, int count);

// All false for the bytes of a longer sequence, so they also serve for single chars of UTF-8 text.
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
bool IsControl(char32_t codePoint);

// An accent or other sign that joins the character before it.
bool IsMark(char32_t codePoint);

char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);

}  // namespace engine::Unicode
