/*
 * Turns ticks into calendar fields and text, and text back into ticks. Writing and reading share
 * one pattern reader: ReadPattern cuts a pattern into field runs and literals, which SpanField and
 * DateField write out and DateReader matches against the text. Whatever is read lands in
 * DateParts, whose Combine decides whether such a date exists; the field-by-field constructor goes
 * through it as well. An injected date, kept as file state, replaces the system clock in UtcNow
 * and switches off the local time zone in ToLocalTime.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <ctime>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/core/math/Math.h"
#include "engine/core/text/Strings.h"

namespace engine {

REFLECT_ENUM(Weekday);

namespace {

namespace chrono = std::chrono;

constexpr int FRACTION_DIGITS = 7;  // of a second, in ticks
constexpr std::string_view MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::pair<std::string_view, std::string_view> NAMED_PATTERNS[] = {
    {"", "MM/dd/yyyy HH:mm:ss"},
    {"G", "MM/dd/yyyy HH:mm:ss"},
    {"g", "MM/dd/yyyy HH:mm"},
    {"d", "MM/dd/yyyy"},
    {"T", "HH:mm:ss"},
    {"t", "HH:mm"},
    {"s", "yyyy-MM-ddTHH:mm:ss"},
    {"u", "yyyy-MM-dd HH:mm:ssZ"},
    {"o", "yyyy-MM-ddTHH:mm:ss.fffffff"},
    {"O", "yyyy-MM-ddTHH:mm:ss.fffffff"},
};

// What TryParse accepts: any of these dates followed by any of these times.
constexpr std::string_view DATE_LAYOUTS[] = {"yyyy-M-d", "M/d/yyyy", "d.M.yyyy"};
constexpr std::string_view TIME_LAYOUTS[] = {"",          " H:m", " H:m:s", " H:m:s.f", " h:m tt",
                                             " h:m:s tt", "TH:m", "TH:m:s", "TH:m:s.f"};

// The injected date at the moment when the real clock showed zero.
std::optional<DateTime> injectedStart;

// A run of one field letter, such as "yyyy", or else literal text.
struct PatternPiece {
    char field = 0;
    int width = 0;
    std::string_view literal;
};

// The pattern m\:ss gives the field m of width 1, the literal ":" and the field s of width 2.
// Literals are views into the pattern, so the pattern must outlive the pieces.
std::vector<PatternPiece> ReadPattern(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<PatternPiece> pieces;
    for (size_t i = 0, end = 0; i < pattern.size(); i = end) {
        const char symbol = pattern[i];
        if (Strings::Contains(fieldLetters, symbol)) {
            end = std::min(pattern.find_first_not_of(symbol, i), pattern.size());
            pieces.push_back({symbol, static_cast<int>(end - i)});
        } else if (symbol == '\'' || symbol == '"') {
            end = std::min(pattern.find(symbol, i + 1), pattern.size()) + 1;
            pieces.push_back({.literal = pattern.substr(i + 1, end - i - 2)});
        } else {
            // The character after a backslash is literal even if it is a field letter. A backslash
            // at the very end gives an empty literal.
            end = i + (symbol == '\\' ? 2 : 1);
            pieces.push_back({.literal = pattern.substr(end - 1, 1)});
        }
    }
    return pieces;
}

std::vector<PatternPiece> ReadDatePattern(std::string_view pattern) {
    // One letter alone is looked up first, so "d" is a whole date here, while in
    // TimeSpan::ToString, which skips this step, it is the number of days.
    for (const auto& [name, full] : NAMED_PATTERNS) {
        if (pattern == name) pattern = full;
    }
    return ReadPattern(pattern, "yMdHhmsft");
}

std::string Padded(int64_t number, int width) { return Strings::PadLeft(ToString(number), width, '0'); }

std::string SpanField(TimeSpan span, const PatternPiece& piece) {
    switch (piece.field) {
        case 'd': return Padded(span.Days(), piece.width);
        case 'H':
        case 'h': return Padded(span.Hours(), piece.width);
        case 'm': return Padded(span.Minutes(), piece.width);
        case 's': return Padded(span.Seconds(), piece.width);
        // Padded to all seven digits before the cut, so digits are dropped and never rounded:
        // 50,000 ticks become "0050000", and "fff" shows "005".
        case 'f': return Padded(span.ticks % TimeSpan::TICKS_PER_SECOND, FRACTION_DIGITS).substr(0, piece.width);
        default: return std::string(piece.literal);
    }
}

std::string NumberOrName(int number, std::string_view name, int width) {
    if (width < 3) return Padded(number, width);
    return std::string(width == 3 ? name.substr(0, 3) : name);
}

std::string DateField(DateTime date, const PatternPiece& piece) {
    switch (piece.field) {
        case 'y': return Padded(piece.width <= 2 ? date.Year() % 100 : date.Year(), piece.width);
        case 'M': return NumberOrName(date.Month(), MONTH_NAMES[date.Month() - 1], piece.width);
        case 'd': return NumberOrName(date.Day(), EnumName(date.DayOfWeek()), piece.width);
        // Hours 0 and 12 both show as 12, and 18 gives 29 % 12 + 1 = 6.
        case 'h': return Padded((date.Hour() + 11) % 12 + 1, piece.width);
        case 't': return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, piece.width);
        default: return SpanField(date.TimeOfDay(), piece);
    }
}

chrono::sys_days DaysOf(DateTime date) {
    // The time of day goes first because Days() cuts towards zero: 23:00 on 31 December 1969 would
    // otherwise be 0 days from the epoch and count as 1 January.
    return chrono::sys_days(chrono::days((date.Date() - DateTime::UNIX_EPOCH).Days()));
}

struct DateParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int fraction = 0;  // in ticks

    std::optional<DateTime> Combine() const {
        const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
        const chrono::year_month_day date = chrono::year(year) / month / day;
        // The plain numbers are checked too, since chrono's types hold narrower values and a month
        // of 257 could pass for January. `date.ok()` then refuses days such as 30 February.
        if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok()) return {};
        if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return {};
        const int64_t days = chrono::sys_days(date).time_since_epoch().count();
        return DateTime::FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second) + TimeSpan{fraction};
    }
};

// Eats the text from the front, one pattern piece at a time, and stops at the first that does not
// match. A reader serves one Read, as `rest` and `parts` keep what it has done.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest(text) {}

    std::optional<DateTime> Read(std::string_view pattern) {
        for (const PatternPiece& piece : ReadDatePattern(pattern)) {
            if (!ReadPiece(piece)) return {};
        }
        return rest.empty() ? parts.Combine() : std::nullopt;
    }

private:
    bool ReadPiece(const PatternPiece& piece) {
        switch (piece.field) {
            case 'y': return ReadYear(piece.width);
            // ReadNumber gets the width as its least number of digits: "M" takes one or two, "MM"
            // needs two, and "MMM" fails since no more than two are taken.
            case 'M': return ReadNumber(parts.month, piece.width, 2);
            case 'd': return ReadNumber(parts.day, piece.width, 2);
            case 'H':
            case 'h': return ReadNumber(parts.hour, piece.width, 2);
            case 'm': return ReadNumber(parts.minute, piece.width, 2);
            case 's': return ReadNumber(parts.second, piece.width, 2);
            case 'f':
                // The digits stand behind the point, so zeros go on the right: "25" becomes
                // 2,500,000 ticks, a quarter of a second.
                return Strings::TryParse(Strings::PadRight(TakeDigits(FRACTION_DIGITS), FRACTION_DIGITS, '0'),
                                         parts.fraction);
            case 't': return ReadHalfOfDay();
            default: return Skip(piece.literal);
        }
    }

    bool ReadYear(int width) {
        if (width > 2) return ReadNumber(parts.year, 4, 4);
        if (!ReadNumber(parts.year, width, 2)) return false;
        parts.year += 2000;
        return true;
    }

    // Corrects an hour that has already been read, so the hour must come before "tt" in the
    // pattern. 12 AM becomes 0, 12 PM stays 12 and 6 PM becomes 18.
    bool ReadHalfOfDay() {
        if (parts.hour > 12) return false;
        const bool afternoon = Skip("PM");
        parts.hour = parts.hour % 12 + (afternoon ? 12 : 0);
        return afternoon || Skip("AM");
    }

    bool ReadNumber(int& number, int minDigits, int maxDigits) {
        const std::string_view digits = TakeDigits(maxDigits);
        return std::ssize(digits) >= minDigits && Strings::TryParse(digits, number);
    }

    std::string_view TakeDigits(size_t maxCount) {
        const std::string_view digits = rest.substr(0, std::min(maxCount, rest.find_first_not_of("0123456789")));
        rest.remove_prefix(digits.size());
        return digits;
    }

    bool Skip(std::string_view literal) {
        if (!rest.starts_with(literal)) return false;
        rest.remove_prefix(literal.size());
        return true;
    }

    std::string_view rest;
    DateParts parts;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {Math::ToInt64(std::round(seconds * TICKS_PER_SECOND))}; }

std::string TimeSpan::ToString(std::string_view pattern) const {
    // Calls itself with a pattern and puts the sign in front, as the loop below writes the
    // absolute value; -90 seconds give "-00:01:30".
    if (pattern.empty()) return (ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
    std::string text;
    for (const PatternPiece& piece : ReadPattern(pattern, "dhmsf")) text += SpanField({Math::Abs(ticks)}, piece);
    return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> date = DateParts{year, month, day, hour, minute, second}.Combine();
    if (!date) {
        throw ArgumentOutOfRangeException(
            Format("There is no {}-{:00}-{:00} {:00}:{:00}:{:00}.", year, month, day, hour, minute, second));
    }
    *this = *date;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return UNIX_EPOCH + TimeSpan{seconds * TimeSpan::TICKS_PER_SECOND};
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
    if (injectedStart) return injectedStart->AddSeconds(Time::RealtimeAsDouble());
    using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    return UNIX_EPOCH + TimeSpan{chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch()).count()};
}

void DateTime::SetNow(std::optional<DateTime> now) {
    injectedStart = now;
    // Taking off the clock's reading lets UtcNow add it back: noon set at 90 seconds is stored as
    // 11:58:30, and at 100 seconds the time is 12:00:10.
    if (now) injectedStart = now->AddSeconds(-Time::RealtimeAsDouble());
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
    // The "Z" is dropped without shifting the time, as a DateTime knows no zone.
    const std::string bare = Strings::RemoveSuffix(Strings::Trim(text), "Z");
    for (const std::string_view date : DATE_LAYOUTS) {
        for (const std::string_view time : TIME_LAYOUTS) {
            if (TryParseExact(bare, std::string(date).append(time), result)) return true;
        }
    }
    return false;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view pattern, DateTime& result) {
    const std::optional<DateTime> date = DateReader(text).Read(pattern);
    if (date) result = *date;
    return date.has_value();
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime date;
    if (!TryParse(text, date)) throw FormatException(Format("'{}' is not a valid date.", text));
    return date;
}

int64_t DateTime::ToUnixSeconds() const {
    // Both sides are cut to seconds before subtracting, which rounds down: half a second before
    // 1970 gives -1, where dividing the difference would give 0.
    return ticks / TimeSpan::TICKS_PER_SECOND - UNIX_EPOCH.ticks / TimeSpan::TICKS_PER_SECOND;
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DaysOf(*this)).year()); }
int DateTime::Month() const { return static_cast<unsigned>(chrono::year_month_day(DaysOf(*this)).month()); }
int DateTime::Day() const { return static_cast<unsigned>(chrono::year_month_day(DaysOf(*this)).day()); }
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(DaysOf(*this)).c_encoding()); }

DateTime DateTime::ToLocalTime() const {
    const std::time_t seconds = ToUnixSeconds();
    std::tm local{};
    // An injected date counts as local already. A time that localtime_r cannot convert also comes
    // back unchanged.
    if (injectedStart || !localtime_r(&seconds, &local)) return *this;
    // tm_gmtoff is seconds east of UTC for that very moment, summer time included: 7200 means two
    // hours ahead.
    return AddSeconds(local.tm_gmtoff);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const PatternPiece& piece : ReadDatePattern(pattern)) text += DateField(*this, piece);
    return text;
}

}  // namespace engine
