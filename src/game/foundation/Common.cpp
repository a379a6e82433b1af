/*
 * Mostly independent helpers that share a few inner functions: both LoadResource overloads end in
 * LoadResourceOfType, the base62 pair runs on ToAnyBase and FromAnyBase, and Base64Encode for text
 * goes through the version for bytes. The one piece with working state is SquarePacking, a grid
 * that FillRectWithSquares makes anew for each call. A missing resource or a malformed date is
 * logged and answered with an empty result or 0, while ToAnyBase throws on arguments it cannot
 * convert.
 */
#include "game/foundation/Common.h"

#include <istream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/platform/DeviceInfo.h"

namespace MirelightTechnology::Common {
namespace {

constexpr int KILOBYTE = 1024;
constexpr int MEGABYTE = KILOBYTE * KILOBYTE;

Ref<Object> LoadResourceOfType(std::string_view name, const TypeInfo& type) {
    // The heap is read only while debugMemory is on. The difference covers whatever was allocated
    // or freed during the load, so it can even be negative.
    const int64_t heapBefore = debugMemory ? DeviceInfo::HeapBytes() : 0;
    const Ref<Object> resource = Assets::Load(name, type);
    if (!resource) {
        Log::Warning("Error loading resource \"{}\" - resource not found!", name);
    } else if (debugMemory) {
        Log::Message("Resource \"{}\" loaded. Memory spent: {}", name,
                     MemoryToString(DeviceInfo::HeapBytes() - heapBefore));
    }
    return resource;
}

// Which cells of a rectangle are covered so far.
class SquarePacking {
public:
    SquarePacking(int width, int height) : width(width), height(height), filled(width * height, false) {}

    // A cell outside the rectangle counts as taken. The bounds test has to come first, because it
    // guards the index into the row-major grid.
    bool IsFree(int x, int y) const { return IsInside(x, y) && !filled[y * width + x]; }

    bool Fits(int left, int top, int side) const {
        for (int x = left; x < left + side; ++x) {
            for (int y = top; y < top + side; ++y) {
                if (!IsFree(x, y)) return false;
            }
        }
        return true;
    }

    void Fill(int left, int top, int side) {
        for (int x = left; x < left + side; ++x) {
            for (int y = top; y < top + side; ++y) {
                // Reached when ChooseSide falls back to a side that does not fit. Cells marked
                // before this one stay marked.
                if (!IsInside(x, y)) {
                    Log::Error("Map is out of range: {}, {}", x, y);
                    return;
                }
                filled[y * width + x] = true;
            }
        }
    }

    // The smallest of the rising sides when none fits.
    int ChooseSide(const List<int>& sides, int x, int y) const {
        // The sides rise, so the last one that fits is the largest; this relies on the caller
        // having sorted them.
        const int largest = sides.FindLastIndex([&](int side) { return Fits(x, y, side); });
        if (largest >= 0) return sides[largest];
        Log::Warning(
            "FillRectWithSquares() couldn't fill rectangle correctly! (Maybe you don't have 1x1 square?)\n"
            "Didn't fill square at ({}, {}) of square {}x{}",
            x, y, width, height);
        return sides.FirstOrDefault();
    }

private:
    bool IsInside(int x, int y) const { return x < width && y < height; }

    int width;
    int height;
    List<bool> filled;
};

}  // namespace

const std::string loremIpsumShort =
    "Lorem ipsum dolor sit amet, consectetur adipisicing elit, sed do eiusmod tempor incididunt ut labore et dolore "
    "magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo "
    "consequat.";
const std::string loremIpsum =
    loremIpsumShort +
    " Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur. Excepteur "
    "sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id est laborum.";

Bytes MergeByteArrays(std::span<const uint8_t> first, std::span<const uint8_t> second) {
    Bytes merged(first.begin(), first.end());
    merged.insert(merged.end(), second.begin(), second.end());
    return merged;
}

Bytes StringToByteArray(std::string_view text) {
    const std::u16string units = Unicode::ToUtf16(text);
    // Narrowing drops the high byte: U+0416 becomes 0x16, so only text up to U+00FF can be
    // restored from the result.
    return Bytes(units.begin(), units.end());
}

int Checksum(std::span<const uint8_t> bytes) {
    int sum = 0;
    // A plain sum does not depend on order: {1, 2} and {2, 1} both give 3.
    for (uint8_t byte : bytes) sum += byte;
    return sum;
}

Bytes ReadBinaryDataFromStream(std::istream& stream) {
    // The streambuf iterators take raw characters; formatted extraction would skip whitespace
    // bytes and corrupt binary data.
    return Bytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::optional<Bytes> ReadBinaryResource(std::string_view resourceName) {
    if (const Ref<TextAsset> asset = Assets::Load<TextAsset>(resourceName)) {
        std::istringstream stream(asset->text, std::ios::binary);
        return ReadBinaryDataFromStream(stream);
    }
    Log::Error("Error ReadBinaryResource '{}' !", resourceName);
    return std::nullopt;
}

Ref<Object> LoadResource(std::string_view name) { return LoadResourceOfType(name, TypeOf<Object>()); }

Ref<Object> LoadResource(std::string_view name, const Object& objectClass) {
    return LoadResourceOfType(name, TypeOf(objectClass));
}

std::string MemoryToString(int64_t memory) {
    // Negative amounts end here too, so -2048 reads "-2048 b". The larger units divide whole
    // numbers and round down: 1536 gives "1 Kb".
    if (memory < KILOBYTE) return Format("{} b", memory);
    return memory < MEGABYTE ? Format("{} Kb", memory / KILOBYTE) : Format("{} Mb", memory / MEGABYTE);
}

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string text = Strings::TrimEnd(Encoding::ToBase64(bytes), "=");
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string Base64Encode(std::string_view text) { return Base64Encode(Encoding::AsBytes(text)); }

Bytes Base64Decode(std::string_view text) {
    std::string standard(text);
    // Whitespace has to go before the padding is worked out, since the length decides how many "="
    // are added: "TWE" has three characters and gets one.
    std::erase_if(standard, Unicode::IsWhiteSpace);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    while (standard.size() % 4 != 0) standard += '=';
    return Encoding::FromBase64(standard);
}

std::string MD5Sum(std::string_view text) { return Encoding::Md5Hex(Encoding::AsBytes(text)); }

std::string URLEncode(std::string_view text) {
    constexpr std::string_view ESCAPED = " ?&=,'\"$\r\n:/";
    std::string encoded;
    for (char character : text) {
        // Works byte by byte. Bytes of non-ASCII UTF-8 characters are not in the list and are
        // copied unchanged.
        if (Strings::Contains(ESCAPED, character)) {
            encoded += Format("%{:X2}", static_cast<int>(character));
        } else {
            encoded += character;
        }
    }
    return encoded;
}

std::string FixURLString(std::string_view text) {
    return Strings::Replace(Strings::Replace(text, "&quot;", "\""), "&#xA;", "\n");
}

int CountTrailingNumbers(std::string_view text) {
    // The digits are counted as the length lost by trimming them: "lvl_07" shrinks from 6 to 4 and
    // gives 2.
    return static_cast<int>(text.size() - Strings::TrimEnd(text, "0123456789").size());
}

std::string FormatInt(int number) { return Strings::Replace(ToString(number, "N0"), ",", " "); }

std::string FormatTime(int seconds, std::string_view daysSuffix, std::string_view hoursSuffix,
                       std::string_view minSuffix, std::string_view secSuffix) {
    const TimeSpan time = TimeSpan::FromSeconds(seconds);
    // Two digits are needed only after a colon. With ":" as the hour and minute suffixes and an
    // empty one for seconds, 3725 gives "1:02:05", 65 gives "01:05" and 5 gives "00:05".
    const std::string minutesText = ToString(time.Minutes(), hoursSuffix == ":" ? "00" : "0");
    const std::string secondsText = ToString(time.Seconds(), minSuffix == ":" ? "00" : "0");
    const std::string hoursAndMinutes = Format("{}{}{}", time.Hours(), hoursSuffix, minutesText);

    if (time.Days() > 0) return Format("{}{}{}", time.Days(), daysSuffix, hoursAndMinutes);
    if (time.Hours() > 0) return Format("{}{}{}{}", hoursAndMinutes, minSuffix, secondsText, secSuffix);
    if (time.Minutes() > 0) return Format("{}{}{}{}", minutesText, minSuffix, secondsText, secSuffix);
    return Format("{}{}{}", minSuffix == ":" ? "00:" : "", secondsText, secSuffix);
}

std::string ToAnyBase(int number, std::string_view chars) {
    const int base = static_cast<int>(chars.size());
    // A single digit would never shrink the number and the loop would not end, no digits would
    // divide by zero, and a negative number would index before the alphabet.
    if (number < 0 || base < 2) throw ArgumentException("ToAnyBase takes no negative number and at least two digits.");
    std::string text;
    // The body runs at least once, so 0 gives the first digit instead of an empty text. Remainders
    // come out lowest first and go in front: 62 in base62 puts down "0", then "1", for "10".
    do {
        text.insert(text.begin(), chars[number % base]);
        number /= base;
    } while (number > 0);
    return text;
}

int FromAnyBase(std::string_view text, std::string_view chars) {
    int number = 0;
    // Each step shifts the digits read so far by one place: "10" in base62 goes from 1 to 1 * 62 +
    // 0 = 62. Empty text gives 0.
    for (char digit : text) number = number * static_cast<int>(chars.size()) + Strings::IndexOf(chars, digit);
    return number;
}

std::string ToBase62(int number) { return ToAnyBase(number, base62); }

int FromBase62(std::string_view text) { return FromAnyBase(text, base62); }

int ConvertStringDateToTimestamp(std::string_view text) {
    const List<std::string> parts = Strings::Split(text, '.');
    if (parts.Count() != 3) {
        // The 0 returned here is also the timestamp of the Unix epoch, so callers cannot tell the
        // two apart by the result.
        Log::Error("Unknown date format: {}", text);
        return 0;
    }
    const DateTime date(Strings::ParseInt(parts[2]), Strings::ParseInt(parts[1]), Strings::ParseInt(parts[0]));
    return static_cast<int>(date.ToUnixSeconds());
}

int GetNowTimestamp() { return static_cast<int>(DateTime::UtcNow().ToUnixSeconds()); }

int GetYearDay() {
    const DateTime now = DateTime::Now();
    // Counts from 1, so the first of January is day 1. It uses local time, unlike GetNowTimestamp.
    return (now - DateTime(now.Year(), 1, 1)).Days() + 1;
}

List<Rect> FillRectWithSquares(List<int> availableSquares, Vector2 rect) {
    // ChooseSide needs rising order, both to find the largest side and to fall back to the
    // smallest. With sides 1 and 2, a 3 by 2 rectangle gets one square of 2 at (0, 0), then
    // squares of 1 at (2, 0) and (2, 1).
    availableSquares.Sort();
    const int width = Math::ToInt(rect.x);
    const int height = Math::ToInt(rect.y);
    SquarePacking packing(width, height);
    List<Rect> squares;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (!packing.IsFree(x, y)) continue;
            const int side = packing.ChooseSide(availableSquares, x, y);
            packing.Fill(x, y, side);
            squares.Add(Rect(x, y, side, side));
        }
    }
    return squares;
}

}  // namespace MirelightTechnology::Common
