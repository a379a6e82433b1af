/*
 * Expands a pattern in one pass from left to right: literal text is copied, a doubled brace gives
 * one brace, and each hole is parsed and then filled from the arguments. Each step takes what it
 * has read off the front of `rest`, and the run ends when nothing is left. A malformed pattern
 * throws FormatException.
 */
#include "engine/core/Format.h"

#include "engine/core/Exception.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"

namespace engine {

namespace {

constexpr int MAX_WIDTH = 10'000;  // patterns also come from language packs

// What stands between a pair of braces: "index,width:valuePattern", each part optional.
struct Hole {
    int index = 0;
    int width = 0;
    std::string_view valuePattern;
};

// Shortens the text to what precedes the separator, and returns what follows it.
std::string_view CutAt(std::string_view& text, char separator) {
    // A missing separator and one with nothing after it both give an empty result, so "{0,}" reads
    // like "{0}".
    const size_t position = text.find(separator);
    if (position == std::string_view::npos) return {};
    const std::string_view rest = text.substr(position + 1);
    text = text.substr(0, position);
    return rest;
}

class Formatter {
public:
    Formatter(std::string_view pattern, std::span<const FormatArgument> arguments)
        : pattern(pattern), rest(pattern), arguments(arguments) {}

    std::string Run() {
        while (CopyUpToBrace()) {
            if (rest.starts_with("{{") || rest.starts_with("}}")) {
                out += rest.front();
                rest.remove_prefix(2);
            } else {
                Fill(ReadHole());
            }
        }
        return std::move(out);
    }

private:
    bool CopyUpToBrace() {
        const std::string_view literal = rest.substr(0, rest.find_first_of("{}"));
        out += literal;
        rest.remove_prefix(literal.size());
        return !rest.empty();
    }

    Hole ReadHole() {
        const size_t end = rest.find('}');
        // A '}' at the front closes nothing, and without a later '}' the hole never ends.
        if (end == 0 || end == std::string_view::npos) Fail("has an unmatched brace");
        std::string_view inside = rest.substr(1, end - 1);
        rest.remove_prefix(end + 1);

        Hole hole;
        // The colon is cut first, so that a comma in the value pattern is not taken for the
        // width's: "0,8:a,b" gives the pattern "a,b", width 8 and index 0.
        hole.valuePattern = CutAt(inside, ':');
        const std::string_view width = CutAt(inside, ',');
        hole.width = width.empty() ? 0 : ReadNumber(width);
        // Only a hole without an index moves the counter: "{} {1} {}" takes arguments 0, 1 and 1.
        hole.index = inside.empty() ? nextIndex++ : ReadNumber(inside);
        // Fill negates a negative width, which this bound keeps from overflowing.
        if (hole.width < -MAX_WIDTH || hole.width > MAX_WIDTH) Fail("asks for too wide a field");
        if (hole.index < 0 || hole.index >= std::ssize(arguments)) Fail("asks for an argument that was not given");
        return hole;
    }

    int ReadNumber(std::string_view text) const {
        int number = 0;
        if (!Strings::TryParse(text, number)) Fail("has text where a number belongs");
        return number;
    }

    void Fill(const Hole& hole) {
        // Without a width the value goes straight to the output, with no temporary string.
        if (hole.width == 0) return arguments[hole.index].AppendTo(out, hole.valuePattern);
        std::string value;
        arguments[hole.index].AppendTo(value, hole.valuePattern);
        out += hole.width > 0 ? Strings::PadLeft(value, hole.width) : Strings::PadRight(value, -hole.width);
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        // The pattern is passed as an argument, so its own broken braces are not parsed again.
        throw FormatException(Format("The pattern \"{}\" {}.", pattern, reason));
    }

    std::string_view pattern;
    std::string_view rest;
    std::span<const FormatArgument> arguments;
    int nextIndex = 0;
    std::string out;
};

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    return Formatter(pattern, arguments).Run();
}

void detail::AppendCodePoint(std::string& out, char32_t value) { Unicode::Append(out, value); }

}  // namespace engine
