#pragma once

#include <iosfwd>

#include "game/Prelude.h"

// Odds and ends: bytes, encodings, numbers as text, dates.
namespace MirelightTechnology::Common {

using Bytes = std::vector<uint8_t>;

inline bool debugMemory = false;  // log what each LoadResource costs
inline bool useEtcTextures = false;
inline bool pvrSupported = true;

extern const std::string loremIpsumShort;
extern const std::string loremIpsum;
inline constexpr std::string_view defaultShaderName = "ex2D/Alpha Blended";
inline constexpr std::string_view base62 = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view baseReadable = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";

Bytes MergeByteArrays(std::span<const uint8_t> first, std::span<const uint8_t> second);
// The low byte of each UTF-16 unit.
Bytes StringToByteArray(std::string_view text);
int Checksum(std::span<const uint8_t> bytes);
Bytes ReadBinaryDataFromStream(std::istream& stream);

// These log what is missing and give none.
std::optional<Bytes> ReadBinaryResource(std::string_view resourceName);
Ref<Object> LoadResource(std::string_view name);
Ref<Object> LoadResource(std::string_view name, const Object& objectClass);
std::string MemoryToString(int64_t memory);

// Safe for addresses: "-" and "_" for "+" and "/", and no padding. Decoding takes padded text too.
std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::string_view text);
Bytes Base64Decode(std::string_view text);
std::string MD5Sum(std::string_view text);
// Leaves "%" alone.
std::string URLEncode(std::string_view text);
std::string FixURLString(std::string_view text);

int CountTrailingNumbers(std::string_view text);
// "-1 234 567"
std::string FormatInt(int number);
// What follows a ":" suffix has two digits. With days, the seconds are left out.
std::string FormatTime(int seconds, std::string_view daysSuffix, std::string_view hoursSuffix,
                       std::string_view minSuffix, std::string_view secSuffix);

// `number` must not be negative. A character outside the alphabet reads as -1.
std::string ToAnyBase(int number, std::string_view chars);
int FromAnyBase(std::string_view text, std::string_view chars);
std::string ToBase62(int number);
int FromBase62(std::string_view text);

// "day.month.year", at midnight UTC.
int ConvertStringDateToTimestamp(std::string_view text);
int GetNowTimestamp();
int GetYearDay();

// Covers whole cells column by column, each time with the largest square that fits.
List<Rect> FillRectWithSquares(List<int> availableSquares, Vector2 rect);

}  // namespace MirelightTechnology::Common
