#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/List.h"

namespace engine {

enum class RegexOptions {
    None = 0,
    IgnoreCase = 1,
    Multiline = 2,   // ^ and $ match at every line
    Singleline = 4,  // . matches line breaks too
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<int>(a) | static_cast<int>(b));
}

struct RegexGroup {
    std::string name;  // empty for a group that has only a number
    std::string value;
    int index = -1;  // in bytes; -1 for a group that took no part in the match

    bool Success() const { return index >= 0; }
    int Length() const { return static_cast<int>(value.size()); }
    int End() const { return index + Length(); }
};

struct RegexMatch {
    List<RegexGroup> groups;  // the whole match first; none when nothing matched

    explicit operator bool() const { return !groups.IsEmpty(); }
    const std::string& Value() const { return Group(0).value; }
    int Index() const { return Group(0).index; }
    int Length() const { return Group(0).Length(); }

    // An unknown group is one that took no part.
    const RegexGroup& Group(int number) const;
    const RegexGroup& Group(std::string_view name) const;

    // Fills in $1, ${1}, ${name} and $& (the whole match); $$ is a dollar sign.
    std::string Expand(std::string_view replacement) const;
};

// A compiled regular expression over UTF-8, in which \w, \d and \s know every script. Copies are cheap, and any
// thread may use one. A search that backtracks without end throws InvalidOperationException.
class Regex {
public:
    // Throws ArgumentException for a malformed pattern.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

    // A pattern that matches exactly this text.
    static std::string Escape(std::string_view text);

    bool IsMatch(std::string_view text) const;
    RegexMatch Match(std::string_view text, int start = 0) const;
    List<RegexMatch> Matches(std::string_view text) const;

    // These replace every match; see RegexMatch::Expand for what a replacement may hold.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const;

    // The parts between the matches, and between them whatever the groups captured.
    List<std::string> Split(std::string_view text) const;

    const std::string& ToString() const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

}  // namespace engine
