/*
 * Turns integers and floating-point values into text under a pattern. Integers without a pattern
 * and hexadecimal are printed directly; finite values otherwise become a Decimal, whose digits are
 * rounded, padded and shifted as text. ApplyPattern passes that Decimal to General, to a
 * LetterPattern such as "N0", or to DrawPictures when the pattern does not read as a letter. The
 * detail::Append functions at the end are the ways in, and nothing is kept between calls.
 */
#include <fmt/core.h>

#include <charconv>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/text/Strings.h"

namespace engine {

namespace {

// Plain notation serves from 0.0001 up to this many digits before the point.
constexpr int MAX_PLAIN_DIGITS = 15;
// 0.0001 has a `point` of -3 and is still plain; 0.00001 has -4 and prints as 1E-05.
constexpr int MAX_PLAIN_LEADING_ZEROS = 3;

// A finite number as 0.digits times ten to the power of `point`. Patterns round these digits and not the binary
// value, so a half that the player can see always goes away from zero.
struct Decimal {
    bool negative = false;
    std::string digits;  // without zeros at the end; none for zero
    // May be negative or exceed the digit count: 123.45 is "12345" with 3, 1200 is "12" with 4,
    // and 0.05 is "5" with -1.
    int point = 0;

    template <typename T>
    static Decimal Of(T value);

    bool IsZero() const { return digits.empty(); }
    // Positions outside the stored digits read as zero, which supplies both leading and trailing
    // zeros.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    std::string Sign() const { return negative && !IsZero() ? "-" : ""; }
    int Decimals() const { return std::max(static_cast<int>(digits.size()) - point, 0); }

    std::string Digits(int from, int to) const {
        std::string text;
        for (int i = from; i < to; ++i) text += DigitAt(i);
        return text;
    }
    // Starts left of the first digit to pad: 7 with three digits reads positions -2 to 0 and gives
    // "007". With a minimum of 0, a number below one gives no text.
    std::string Whole(int minDigits) const { return Digits(std::min(0, point - minDigits), point); }
    std::string Fraction(int decimals) const { return Digits(point, point + decimals); }

    Decimal Shifted(int places) const { return {negative, digits, IsZero() ? 0 : point + places}; }
    Decimal RoundedToDigits(int count) const;
    Decimal RoundedToDecimals(int count) const { return RoundedToDigits(point + count); }
};

// IsZero tests for empty digits, so zeros at the end must go. Zero gets point 0, which keeps it in
// plain notation.
Decimal Trimmed(Decimal number) {
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    if (number.IsZero()) number.point = 0;
    return number;
}

template <typename T>
Decimal Decimal::Of(T value) {
    char buffer[32];
    if constexpr (std::is_integral_v<T>) {
        // The minus is taken off the text and not the value, because the lowest int64_t has no
        // positive counterpart.
        const std::string text(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
        const std::string digits = Strings::RemovePrefix(text, "-");
        return Trimmed({text.starts_with('-'), digits, static_cast<int>(digits.size())});
    } else {
        // Without a precision, to_chars writes the fewest digits that read back as the same T.
        // 1234.5 becomes "1.2345e+03", hence the digits "12345" and the point 3 + 1 = 4.
        const char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
        const std::string_view text(buffer, end);
        const size_t exponent = text.find('e');
        const std::string digits = Strings::Replace(text.substr(0, exponent), ".", "");
        return Trimmed({value < 0, digits, Strings::ParseInt(text.substr(exponent + 1)) + 1});
    }
}

// Only the first dropped digit decides. A negative count gives zero: 0.05 to no decimals asks for
// -1 digits.
Decimal Decimal::RoundedToDigits(int count) const {
    Decimal rounded{negative, digits.substr(0, std::max(count, 0)), point};
    if (DigitAt(count) < '5') return Trimmed(rounded);

    // Nines at the end would carry into zeros, which are not stored, so they are dropped and the
    // digit before them goes up: 1.296 to two decimals goes from "129" to "12" to "13".
    rounded.digits.erase(rounded.digits.find_last_not_of('9') + 1);
    // Nothing but nines was kept, or nothing at all, so the carry becomes a new first digit: 9.96
    // to one decimal gives 10, and 0.5 to none gives 1.
    if (rounded.IsZero()) return {negative, "1", point + 1};
    ++rounded.digits.back();
    return rounded;
}

std::string Grouped(std::string whole) {
    // Going from the right keeps the later positions valid: 1234567 gets a comma at 4, then at 1.
    for (int position = static_cast<int>(whole.size()) - 3; position > 0; position -= 3) whole.insert(position, ",");
    return whole;
}

std::string Fixed(const Decimal& exact, int decimals, bool grouped = false) {
    // The sign is read after rounding, so -0.001 with two decimals prints 0.00.
    const Decimal number = exact.RoundedToDecimals(decimals);
    const std::string whole = grouped ? Grouped(number.Whole(1)) : number.Whole(1);
    return number.Sign() + whole + (decimals > 0 ? "." : "") + number.Fraction(decimals);
}

std::string Scientific(const Decimal& exact, int decimals, char letter, int exponentDigits) {
    // Rounding can add a digit, so it precedes the exponent: 9.99 with "E1" rounds to 10 and
    // prints 1.0E+001.
    const Decimal number = exact.RoundedToDigits(decimals + 1);
    const int exponent = number.IsZero() ? 0 : number.point - 1;
    return Fixed(number.Shifted(-exponent), decimals) + fmt::format("{}{:+0{}}", letter, exponent, exponentDigits + 1);
}

std::string General(const Decimal& number, int maxPlainDigits) {
    // Zero has point 0 and never gets in here, so there is at least one digit to count.
    if (number.point > maxPlainDigits || number.point < -MAX_PLAIN_LEADING_ZEROS) {
        return Scientific(number, static_cast<int>(number.digits.size()) - 1, 'E', 2);
    }
    return Fixed(number, number.Decimals());
}

// One letter and up to two digits, such as "F2".
struct LetterPattern {
    char letter = 0;
    std::optional<int> precision;

    // The pattern must not be empty; both callers check that first. No result means that the
    // pattern is a picture.
    static std::optional<LetterPattern> Read(std::string_view pattern) {
        const bool startsWithLetter = std::isalpha(static_cast<unsigned char>(pattern.front()));
        const std::string_view digits = pattern.substr(1);
        if (!startsWithLetter || digits.size() > 2 || digits.find_first_not_of("0123456789") != digits.npos) return {};
        if (digits.empty()) return LetterPattern{pattern.front()};
        return LetterPattern{pattern.front(), Strings::ParseInt(digits)};
    }

    char Kind() const { return static_cast<char>(std::toupper(letter)); }

    std::string Apply(const Decimal& number) const {
        switch (Kind()) {
            case 'F': return Fixed(number, precision.value_or(2));
            case 'N': return Fixed(number, precision.value_or(2), true);
            case 'P': return Fixed(number.Shifted(2), precision.value_or(2), true) + " %";
            case 'E': return Scientific(number, precision.value_or(6), letter, 3);
            case 'R': return General(number, MAX_PLAIN_DIGITS);
            case 'G':
                if (precision.value_or(0) == 0) return General(number, MAX_PLAIN_DIGITS);
                // The precision also limits plain notation: 123456 with "G5" rounds to 123460,
                // whose six whole digits are too many, and prints 1.2346E+05.
                return General(number.RoundedToDigits(*precision), *precision);
            // FormatInteger handles D and X before this point, so they end up here only for
            // floating-point values.
            default: throw FormatException(Format("The pattern \"{}\" does not suit this number.", letter));
        }
    }
};

// A pattern that draws the number: 0 is a digit, # a digit if needed, and other text is copied.
class Picture {
public:
    explicit Picture(std::string_view pattern) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == '\\' && i + 1 < pattern.size()) {
                pendingText += pattern[++i];
            } else if (pattern[i] == '\'' || pattern[i] == '"') {
                // A quote that is never closed runs to the end of the pattern.
                const size_t end = std::min(pattern.find(pattern[i], i + 1), pattern.size());
                pendingText += pattern.substr(i + 1, end - i - 1);
                i = end;
            } else {
                ReadSymbol(pattern[i]);
            }
        }
    }

    Decimal Round(const Decimal& number) const {
        return number.Shifted(shift).RoundedToDecimals(fractionPlaces.size());
    }

    // Leaves out the sign.
    std::string Draw(const Decimal& exact) const {
        const Decimal number = Round(exact);
        return DrawWhole(number) + DrawFraction(number) + pendingText;
    }

private:
    void ReadSymbol(char symbol) {
        if (symbol == '0' || symbol == '#') {
            AddPlace(symbol == '0');
        } else if (symbol == '.') {
            // Gives ".00" an optional place before the point, so that 12.5 prints as 12.50.
            if (wholePlaces.empty()) AddPlace(false);
            pastPoint = true;
        } else if (symbol == ',' && !wholePlaces.empty() && !pastPoint) {
            grouped = true;
        } else {
            if (symbol == '%') shift += 2;
            pendingText += symbol;
        }
    }

    void AddPlace(bool required) {
        (pastPoint ? fractionPlaces : wholePlaces).push_back(std::exchange(pendingText, {}));
        // The last 0 decides: "0.#0" shows two decimals even for a whole number.
        if (pastPoint && required) minDecimals = fractionPlaces.size();
        // After the first 0, a # is required too: "0#" prints 7 as 07.
        if (!pastPoint && (required || minWholeDigits > 0)) ++minWholeDigits;
    }

    // The digits fill the places from the right, and the first place takes all that are left over.
    std::string DrawWhole(const Decimal& number) const {
        if (wholePlaces.empty()) return {};
        std::string digits = number.Whole(minWholeDigits);
        if (grouped) return wholePlaces.front() + Grouped(digits);

        std::string tail;
        // With "00-00", 91234 fills the last three places as 2-34, and the first place takes the
        // remaining 91, giving 912-34.
        for (size_t place = wholePlaces.size() - 1; place > 0; --place) {
            if (!digits.empty()) {
                tail.insert(tail.begin(), digits.back());
                digits.pop_back();
            }
            tail.insert(0, wholePlaces[place]);
        }
        return wholePlaces.front() + digits + tail;
    }

    std::string DrawFraction(const Decimal& number) const {
        // Round left no more decimals than there are places, so every digit finds one. 3 prints
        // without a point under "0.##" and as 3.0 under "0.0#".
        const std::string digits = number.Fraction(std::max(number.Decimals(), minDecimals));
        std::string text = digits.empty() ? "" : ".";
        for (size_t place = 0; place < fractionPlaces.size(); ++place) {
            text += fractionPlaces[place];
            if (place < digits.size()) text += digits[place];
        }
        return text;
    }

    // For each digit place, the text that stands before it.
    std::vector<std::string> wholePlaces;
    std::vector<std::string> fractionPlaces;
    std::string pendingText;  // in the end, what follows the last place
    int minWholeDigits = 0;
    int minDecimals = 0;
    int shift = 0;
    bool pastPoint = false;
    bool grouped = false;
};

// Up to three pictures: "positive;negative;zero". A picture for negative numbers brings its own sign.
std::string DrawPictures(const Decimal& number, std::string_view pattern) {
    List<std::string> sections = Strings::Split(pattern, ';');
    // Sections left out become empty, which the choices below read as absent.
    sections.Resize(3);
    const bool useNegative = number.negative && !sections[1].empty();
    const Picture picture(sections[useNegative ? 1 : 0]);
    // Zero is judged after rounding: -0.4 under "+0;-0;0" picks the second picture, rounds to zero
    // there and is drawn by the third.
    if (picture.Round(number).IsZero()) return Picture(sections[sections[2].empty() ? 0 : 2]).Draw({});
    return (useNegative ? "" : number.Sign()) + picture.Draw(number);
}

std::string ApplyPattern(const Decimal& number, std::string_view pattern) {
    if (pattern.empty()) return General(number, MAX_PLAIN_DIGITS);
    const std::optional<LetterPattern> letter = LetterPattern::Read(pattern);
    return letter ? letter->Apply(number) : DrawPictures(number, pattern);
}

// `bits` is the value as it lies in memory, which is what hexadecimal shows.
template <typename T>
std::string FormatInteger(T value, uint64_t bits, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(value);
    const Decimal number = Decimal::Of(value);
    const LetterPattern letter = LetterPattern::Read(pattern).value_or(LetterPattern{});
    // At least one digit, so that "D0" still prints zero as 0.
    const int minDigits = std::max(letter.precision.value_or(1), 1);
    if (letter.letter == 'X') return fmt::format("{:0{}X}", bits, minDigits);
    if (letter.letter == 'x') return fmt::format("{:0{}x}", bits, minDigits);
    if (letter.Kind() == 'D') return number.Sign() + number.Whole(minDigits);
    return ApplyPattern(number, pattern);
}

template <typename T>
std::string FormatReal(T value, std::string_view pattern) {
    // NaN and the infinities have no digits for Decimal::Of to read, so they ignore the pattern.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return ApplyPattern(Decimal::Of(value), pattern);
}

}  // namespace

void detail::AppendSigned(std::string& out, int64_t value, size_t size, std::string_view pattern) {
    // The value arrives widened to 64 bits, and the mask cuts off the copied sign bits: an int8_t
    // of -1 shows as FF. A size outside 1 to 8 would make the shift invalid.
    const uint64_t mask = ~uint64_t{0} >> (64 - size * 8);
    out += FormatInteger(value, value & mask, pattern);
}

void detail::AppendUnsigned(std::string& out, uint64_t value, std::string_view pattern) {
    out += FormatInteger(value, value, pattern);
}

// Floats are not widened first, since 0.1f as a double would print 0.10000000149011612.
void detail::AppendFloat(std::string& out, float value, std::string_view pattern) { out += FormatReal(value, pattern); }

void detail::AppendDouble(std::string& out, double value, std::string_view pattern) {
    out += FormatReal(value, pattern);
}

}  // namespace engine
