/*
 * Splits a version text into a float, the same digits as an integer and a trailing postfix, then
 * orders versions by the last two. Parse cuts the trimmed text before a second point, so
 * "1.012.4.local" becomes 1.012, 1012 and ".4.local". Comparison with a float first turns it back
 * into integer and postfix through SplitComparisonNumber. IsLaterReleaseThan takes just the patch
 * number from the postfix, and IsWrittenLike checks the raw text.
 */
#include "game/saves/GameSaveVersion.h"

#include <cctype>

namespace hollowmere {

namespace {

// A float near 1000 holds about four decimals.
constexpr int POSTFIX_SCALE = 10'000;

int SignOf(std::strong_ordering order) { return (order > 0) - (order < 0); }

// Counts the leading digits and at most one point, so "1.012.4" gives 5. When nothing else
// follows, the search ends in npos and the min turns that into the text's length.
size_t NumericLength(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789";
    size_t end = text.find_first_not_of(DIGITS);
    if (end != text.npos && text[end] == '.') end = text.find_first_not_of(DIGITS, end + 1);
    return std::min(end, text.size());
}

size_t DigitsAt(std::string_view text, size_t start) {
    size_t end = start;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    return end - start;
}

// The parts of a version text: "1.012.4.local" has the major 1, the minor "012", the patch 4 and the words "local".
struct WrittenForm {
    size_t minorDigits = 0;
    bool isWhole = false;  // nothing but those parts, each in its place
};

WrittenForm FormOf(std::string_view text) {
    WrittenForm form;
    size_t at = DigitsAt(text, 0);
    if (at == 0 || at >= text.size() || text[at] != '.') return form;
    form.minorDigits = DigitsAt(text, at + 1);
    at += 1 + form.minorDigits;
    if (at < text.size() && text[at] == '.' && DigitsAt(text, at + 1) > 0) at += 1 + DigitsAt(text, at + 1);
    const bool endsInWords =
        at + 1 < text.size() && text[at] == '.' && std::isalpha(static_cast<unsigned char>(text[at + 1]));
    form.isWhole = form.minorDigits > 0 && (at == text.size() || endsInWords);
    return form;
}

}  // namespace

GameSaveVersion::GameSaveVersion(float number, std::string postfix)
    : GameSaveVersion(number, std::move(postfix), ToNumberAsInt(number)) {}

GameSaveVersion GameSaveVersion::Parse(std::string_view version) {
    const std::string text = Strings::Trim(version);
    if (text.empty()) throw ArgumentException("Version string is null or empty.");
    const std::string numeric = text.substr(0, NumericLength(text));
    if (numeric.empty()) throw ArgumentException("Can't parse version: " + text);

    float number = 0;
    if (!Strings::TryParse(numeric, number)) throw ArgumentException("Can't parse version number: " + numeric);
    // Taken from the text because a float cannot hold a trailing zero: "1.010" must give 1010.
    const std::string digits = Strings::Replace(numeric, ".", "");
    int numberAsInt = 0;
    if (!Strings::TryParse(digits, numberAsInt)) throw ArgumentException("Can't parse version as int: " + digits);
    return {number, text.substr(numeric.size()), numberAsInt};
}

bool GameSaveVersion::TryParse(std::string_view version, GameSaveVersion& result) {
    try {
        result = Parse(version);
        return true;
    } catch (const ArgumentException&) {
        // A failed parse leaves the default version, whatever the result held before.
        result = {};
        return false;
    }
}

GameSaveVersion GameSaveVersion::FromInt(int version) {
    std::string text = engine::ToString(version);
    if (text.size() > 1) text.insert(1, ".");
    return {Strings::ParseFloat(text), "", version};
}

int GameSaveVersion::ToNumberAsInt(float number) {
    return Strings::ParseInt(Strings::Replace(engine::ToString(number), ".", ""));
}

float GameSaveVersion::ToComparisonNumber(int numberAsInt, std::string_view postfix) {
    float fraction = 0;
    // The added 0 makes ".1" read as 0.1, so 1001 with ".1" gives 1001.1. A postfix that does not
    // read as a fraction adds nothing.
    const bool isPatch = postfix.starts_with('.') && Strings::TryParse("0" + std::string(postfix), fraction);
    return static_cast<float>(numberAsInt) + (isPatch ? fraction : 0);
}

void GameSaveVersion::SplitComparisonNumber(float value, int& numberAsInt, std::string& postfix) {
    // By way of its shortest text, so that the float's rounding noise does not become a digit.
    const int64_t scaled = std::llround(Strings::ParseDouble(engine::ToString(value)) * POSTFIX_SCALE);
    numberAsInt = static_cast<int>(scaled / POSTFIX_SCALE);
    // The padding restores leading zeros that the remainder lost: 1001.012 leaves 120, which
    // becomes "0120" and then ".012".
    const std::string decimals = Strings::TrimEnd(Format("{0:D4}", std::abs(scaled % POSTFIX_SCALE)), "0");
    postfix = decimals.empty() ? "" : "." + decimals;
}

std::string GameSaveVersion::ToString() const { return engine::ToString(number) + postfix; }

int GameSaveVersion::Patch() const {
    if (!postfix.starts_with('.')) return 0;
    const std::string_view digits = std::string_view(postfix).substr(1);
    const std::string leading(digits.substr(0, std::min(digits.find_first_not_of("0123456789"), digits.size())));
    int patch = 0;
    return Strings::TryParse(leading, patch) ? patch : 0;
}

bool GameSaveVersion::IsLaterReleaseThan(const GameSaveVersion& other) const {
    // Patches compare as numbers here, so at equal integers ".10" is later than ".2".
    return std::pair(numberAsInt, Patch()) > std::pair(other.numberAsInt, other.Patch());
}

bool GameSaveVersion::IsWrittenLike(std::string_view text, std::string_view release) {
    const WrittenForm form = FormOf(Strings::Trim(text));
    // Integers are comparable only at equal digit counts: "1.12" reads as 112, which falls below
    // the 1012 of "1.012".
    return form.isWhole && form.minorDigits == FormOf(Strings::Trim(release)).minorDigits;
}

int GameSaveVersion::CompareTo(const GameSaveVersion& other) const {
    return SignOf(std::tie(numberAsInt, postfix) <=> std::tie(other.numberAsInt, other.postfix));
}

int GameSaveVersion::CompareTo(float value) const {
    GameSaveVersion other;
    SplitComparisonNumber(value, other.numberAsInt, other.postfix);
    // Version "1.012.4" equals 1012 by its integer alone, while against 1012.4 its postfix is
    // compared too.
    return other.HasPostfix() ? CompareTo(other) : SignOf(numberAsInt <=> other.numberAsInt);
}

}  // namespace hollowmere
