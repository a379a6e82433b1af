#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The parts, as a clock shows them.
    int Days() const { return ticks / TICKS_PER_DAY; }
    int Hours() const { return ticks / TICKS_PER_HOUR % 24; }
    int Minutes() const { return ticks / TICKS_PER_MINUTE % 60; }
    int Seconds() const { return ticks / TICKS_PER_SECOND % 60; }
    int Milliseconds() const { return ticks / TICKS_PER_MILLISECOND % 1000; }

    double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
    double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TICKS_PER_MILLISECOND; }

    // Fields d, h, m, s and f, without a sign, as in "m\\:ss". No pattern gives "[-][d.]hh:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of the years 1 to 9999, in ticks since that range began. It does not know its time zone.
class DateTime {
public:
    static const DateTime MIN, MAX, UNIX_EPOCH;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks(ticks) {}

    // Throws ArgumentOutOfRangeException for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(int64_t seconds);

    static DateTime Now();
    static DateTime UtcNow();

    // Sets the date, which then runs on with Time's real clock and has no time zone. None restores the system's.
    static void SetNow(std::optional<DateTime> now);

    // Reads "2031-12-24", "12/24/2031" or "24.12.2031", then perhaps a time such as "18:05", "T18:05:09.25Z" or
    // "6:05:09 PM". Failure leaves `result` alone.
    static bool TryParse(std::string_view text, DateTime& result);

    // Reads what ToString writes with this pattern, except for names of months and days.
    static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& result);

    // Throws FormatException where TryParse fails.
    static DateTime Parse(std::string_view text);

    int64_t Ticks() const { return ticks; }
    int64_t ToUnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Weekday DayOfWeek() const;
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TICKS_PER_DAY}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // From UTC to the player's time zone.
    DateTime ToLocalTime() const;

    // Fields yyyy, yy, M to MMMM, d to dddd, H, h, m, s, f and tt; text in quotes or after a backslash is literal.
    // Single letters are whole patterns: "G" (MM/dd/yyyy HH:mm:ss), "g", "d", "T", "t", "s", "u" and "o".
    std::string ToString(std::string_view pattern = "G") const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.ticks); }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

inline constexpr DateTime DateTime::MIN{};
inline constexpr DateTime DateTime::MAX{3'652'059 * TimeSpan::TICKS_PER_DAY - 1};
inline constexpr DateTime DateTime::UNIX_EPOCH{719'162 * TimeSpan::TICKS_PER_DAY};

}  // namespace engine
