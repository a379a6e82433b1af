/*
 * Wraps the PCRE2 library for searching, replacing and splitting UTF-8 text. A Regex compiles its
 * pattern once and shares the result among its copies. Match is the only place that runs a search:
 * it copies the captured text into a RegexMatch, so matches do not depend on the searched text
 * staying alive. Matches calls it repeatedly, and Replace and Split walk that list, copying what
 * lies between the matches.
 */
#include "engine/core/text/Regex.h"

// The library's header needs this before it is included; 8 selects the functions that work on
// bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "engine/core/Exception.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"

namespace engine {

namespace {

using CodeHandle = std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>;
using MatchDataHandle = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

// A single shared object, so that TakeReference can recognise an unknown group by its address.
// Returning a fresh or copied group would break that test.
const RegexGroup& AbsentGroup() {
    static const RegexGroup absent;
    return absent;
}

// An empty view may have no address, which the library rejects.
PCRE2_SPTR UnitsOf(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

std::string ErrorText(int error) {
    PCRE2_UCHAR text[256] = {};
    pcre2_get_error_message(error, text, std::size(text));
    return reinterpret_cast<const char*>(text);
}

CodeHandle Compile(std::string_view pattern, RegexOptions options) {
    // With PCRE2_MATCH_INVALID_UTF, malformed bytes in a searched text do not make the search
    // fail; they just cannot be part of a match. The pattern itself must still be valid UTF-8.
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (HasFlag(options, RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
    if (HasFlag(options, RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
    if (HasFlag(options, RegexOptions::Singleline)) flags |= PCRE2_DOTALL;

    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(UnitsOf(pattern), pattern.size(), flags, &error, &offset, nullptr);
    if (!code)
        throw ArgumentException(Format("Invalid pattern '{}' at offset {}: {}.", pattern, offset, ErrorText(error)));
    return {code, pcre2_code_free};
}

// The library writes through an untyped pointer, so T must be exactly the type it documents for
// the item: uint32_t for the counts and sizes, a pointer for the name table.
template <typename T>
T PatternInfo(const CodeHandle& code, uint32_t what) {
    T value{};
    pcre2_pattern_info(code.get(), what, &value);
    return value;
}

// One for each group. An entry of the library's table is a big-endian group number followed by the name.
List<std::string> GroupNames(const CodeHandle& code) {
    // The extra entry is for group 0, the whole match, which has no name.
    List<std::string> names(PatternInfo<uint32_t>(code, PCRE2_INFO_CAPTURECOUNT) + 1, "");
    PCRE2_SPTR entry = PatternInfo<PCRE2_SPTR>(code, PCRE2_INFO_NAMETABLE);
    for (uint32_t left = PatternInfo<uint32_t>(code, PCRE2_INFO_NAMECOUNT); left > 0; --left) {
        // An entry of the bytes 0, 2, "year" and a terminating zero sets names[2] to "year".
        // Entries have a fixed size, so the pointer moves by that and not by the length of the
        // name.
        names[entry[0] << 8 | entry[1]] = reinterpret_cast<const char*>(entry + 2);
        entry += PatternInfo<uint32_t>(code, PCRE2_INFO_NAMEENTRYSIZE);
    }
    return names;
}

// Takes what follows a dollar sign off the text, if it refers to a group of the match.
const RegexGroup* TakeReference(const RegexMatch& match, std::string_view& text) {
    const bool braced = text.starts_with('{') && Strings::Contains(text, '}');
    std::string_view name =
        braced ? text.substr(1, text.find('}') - 1) : text.substr(0, text.find_first_not_of("0123456789"));
    // The name "0" is as long as the sign it replaces, so remove_prefix below drops just the "&".
    if (text.starts_with('&')) name = "0";

    int number = 0;
    const RegexGroup& group = Strings::TryParse(name, number) ? match.Group(number) : match.Group(name);
    // A known group that took no part in the match has an address of its own, passes this test and
    // expands to nothing. On null the text is left untouched.
    if (&group == &AbsentGroup()) return nullptr;
    text.remove_prefix(name.size() + (braced ? 2 : 0));
    return &group;
}

}  // namespace

const RegexGroup& RegexMatch::Group(int number) const {
    return groups.HasIndex(number) ? groups[number] : AbsentGroup();
}

const RegexGroup& RegexMatch::Group(std::string_view name) const {
    // Unnamed groups hold an empty name, so searching for one would wrongly find the whole match.
    if (name.empty()) return AbsentGroup();
    return Group(groups.FindIndex([&](const RegexGroup& group) { return group.name == name; }));
}

std::string RegexMatch::Expand(std::string_view replacement) const {
    std::string expanded;
    while (!replacement.empty()) {
        const char symbol = replacement.front();
        replacement.remove_prefix(1);
        if (symbol != '$') {
            expanded += symbol;
        } else if (const RegexGroup* group = TakeReference(*this, replacement)) {
            expanded += group->value;
        } else {
            // An unresolved reference stays as written: with one group, "$7" gives "$" here and
            // "7" on the next turn. For "$$" the second sign is dropped, so it cannot start a
            // reference.
            expanded += '$';
            if (replacement.starts_with('$')) replacement.remove_prefix(1);
        }
    }
    return expanded;
}

// The order of the members matters: groupNames is read from code, and members are initialised in
// the order of their declaration.
struct Regex::Compiled {
    Compiled(std::string_view pattern, RegexOptions options)
        : pattern(pattern), code(Compile(pattern, options)), groupNames(GroupNames(code)) {}

    std::string pattern;
    CodeHandle code;
    List<std::string> groupNames;
};

Regex::Regex(std::string_view pattern, RegexOptions options) : compiled(std::make_shared<Compiled>(pattern, options)) {}

std::string Regex::Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // A backslash before punctuation makes it literal, so "a.b" becomes "a\.b". Letters and
        // digits must stay bare, since a backslash would give many of them a special meaning.
        if (Strings::Contains("\\^$.|?*+()[]{}#- ", character)) escaped += '\\';
        escaped += character;
    }
    return escaped;
}

bool Regex::IsMatch(std::string_view text) const { return static_cast<bool>(Match(text)); }

RegexMatch Regex::Match(std::string_view text, int start) const {
    // A start outside the text counts as no match; a start at its very end is allowed, as an empty
    // match can be found there.
    if (start < 0 || start > std::ssize(text)) return {};
    const pcre2_code* code = compiled->code.get();
    // Each call has its own match data, so simultaneous searches share only the compiled code,
    // which they do not change.
    const MatchDataHandle data(pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    const int result = pcre2_match(code, UnitsOf(text), text.size(), start, 0, data.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) return {};
    if (result < 0) throw InvalidOperationException(Format("Matching '{}' failed: {}.", *this, ErrorText(result)));

    RegexMatch match;
    // Holds a start and an end offset for each group, in the order of groupNames, because the data
    // was created from the same pattern.
    const PCRE2_SIZE* range = pcre2_get_ovector_pointer(data.get());
    for (const std::string& name : compiled->groupNames.Items()) {
        RegexGroup group{name};
        // An unset range keeps the index at -1, which tells a group that took no part from one
        // that captured an empty text.
        if (range[0] != PCRE2_UNSET) {
            group.value = text.substr(range[0], range[1] - range[0]);
            group.index = static_cast<int>(range[0]);
        }
        match.groups.Add(std::move(group));
        range += 2;
    }
    return match;
}

List<RegexMatch> Regex::Matches(std::string_view text) const {
    List<RegexMatch> matches;
    size_t position = 0;
    // Passes the whole text with a position instead of cutting it, so that anchors and lookbehinds
    // still see what comes before.
    while (const RegexMatch match = Match(text, position)) {
        matches.Add(match);
        position = match.Group(0).End();
        if (match.Length() > 0) continue;

        // An empty match would be found again and again.
        if (position == text.size()) break;
        // Steps over a whole code point, as a search must not begin inside one. The pattern "a*"
        // on "baa" finds an empty match at 0, "aa" at 1 and an empty match at 3, where the loop
        // ends.
        Unicode::Next(text, position);
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const RegexMatch& match) { return match.Expand(replacement); });
}

// Finds all matches in the original text before the first call to replace, so inserted text is
// never searched.
std::string Regex::Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const {
    std::string replaced;
    int copiedUpTo = 0;
    for (const RegexMatch& match : Matches(text)) {
        replaced.append(text.substr(copiedUpTo, match.Index() - copiedUpTo)).append(replace(match));
        copiedUpTo = match.Group(0).End();
    }
    return replaced.append(text.substr(copiedUpTo));
}

// Gives one more piece than there are matches, plus the captures: "a1b2c" split by "(\d)" gives
// "a", "1", "b", "2", "c". Matches that touch each other or an end of the text leave empty pieces.
List<std::string> Regex::Split(std::string_view text) const {
    List<std::string> parts;
    int start = 0;
    for (const RegexMatch& match : Matches(text)) {
        parts.Add(Strings::Substring(text, start, match.Index() - start));
        for (const RegexGroup& group : match.groups.Items().subspan(1)) {
            if (group.Success()) parts.Add(group.value);
        }
        start = match.Group(0).End();
    }
    parts.Add(Strings::Substring(text, start));
    return parts;
}

const std::string& Regex::ToString() const { return compiled->pattern; }

}  // namespace engine
