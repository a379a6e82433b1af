#pragma once

#include <compare>

#include "game/Prelude.h"

namespace hollowmere {

// The parsed form of a version text such as "1.011" or "1.011.2". The default stands for a save without a version.
class GameSaveVersion {
public:
    GameSaveVersion() = default;
    GameSaveVersion(float number, std::string postfix);
    GameSaveVersion(float number, std::string postfix, int numberAsInt)
        : number(number), postfix(std::move(postfix)), numberAsInt(numberAsInt) {}

    // Throws ArgumentException.
    static GameSaveVersion Parse(std::string_view version);
    static bool TryParse(std::string_view version, GameSaveVersion& result);
    static GameSaveVersion FromInt(int version);
    static int ToNumberAsInt(float number);
    static float ToComparisonNumber(int numberAsInt, std::string_view postfix);
    static void SplitComparisonNumber(float value, int& numberAsInt, std::string& postfix);

    float Number() const { return number; }
    const std::string& Postfix() const { return postfix; }
    int NumberAsInt() const { return numberAsInt; }
    bool HasPostfix() const { return !postfix.empty(); }
    float ComparisonNumber() const { return ToComparisonNumber(numberAsInt, postfix); }
    std::string ToString() const;

    // The number after the second dot ("1.012.4" has 4), whatever words follow it; 0 for none.
    int Patch() const;
    // Whether this is a later release than `other`, by its number and patch alone: a build's own words
    // ("1.012.4.local") make no release of their own.
    bool IsLaterReleaseThan(const GameSaveVersion& other) const;

    // Whether `text` is written the way `release` is: the same count of digits after the first point, then at most a
    // point and a patch number, then at most a point and words that begin with a letter ("1.012.4.local"). Only a text
    // of that form can be ordered against the release with any trust.
    static bool IsWrittenLike(std::string_view text, std::string_view release);

    int CompareTo(const GameSaveVersion& other) const;
    // 1001.1 stands for "1.001.1". A whole value ignores this version's postfix.
    int CompareTo(float value) const;

    bool operator==(const GameSaveVersion& other) const { return CompareTo(other) == 0; }
    bool operator==(int version) const { return numberAsInt == version; }
    bool operator==(float value) const { return CompareTo(value) == 0; }
    std::strong_ordering operator<=>(const GameSaveVersion& other) const { return CompareTo(other) <=> 0; }
    std::strong_ordering operator<=>(int version) const { return numberAsInt <=> version; }
    std::strong_ordering operator<=>(float value) const { return CompareTo(value) <=> 0; }

private:
    float number = 0;
    std::string postfix;
    int numberAsInt = 0;
};

}  // namespace hollowmere
