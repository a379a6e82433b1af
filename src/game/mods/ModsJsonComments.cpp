/*
 * Copies JSON text through a small state machine that leaves the comments out. Each step looks at
 * the character at `index`, moves past one or two characters and may change the state for the next
 * step. Strings have a state of their own, so that the "//" in a quoted web address is copied and
 * not cut.
 */
#include "game/mods/ModsJsonComments.h"

namespace MirelightTechnology {

namespace {

enum class Scanning { Normal, String, LineComment, BlockComment };

class CommentStripper {
public:
    // The result is never longer than the input, so one reservation is enough.
    explicit CommentStripper(std::string_view json) : json(json) { result.reserve(json.size()); }

    std::string Run() {
        while (index < json.size()) Step();
        // Moves the result out, so a stripper serves for one run.
        return std::move(result);
    }

private:
    void Step() {
        switch (state) {
            case Scanning::Normal: return StepNormal();
            case Scanning::String: return StepString();
            case Scanning::LineComment: return StepLineComment();
            case Scanning::BlockComment: return StepBlockComment();
        }
    }

    void StepNormal() {
        const char character = json[index];
        if (character == '/' && Next() == '/') {
            state = Scanning::LineComment;
            index += 2;
            return;
        }
        if (character == '/' && Next() == '*') {
            state = Scanning::BlockComment;
            index += 2;
            return;
        }
        if (character == '"') state = Scanning::String;
        result += character;
        ++index;
    }

    void StepString() {
        const char character = json[index];
        result += character;
        ++index;
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string. After an escaped backslash the pair is used up, and a quote that follows does
        // end it.
        if (character == '\\' && index < json.size()) {
            result += json[index];
            ++index;
        } else if (character == '"') {
            state = Scanning::Normal;
        }
    }

    // The line feed stays, so that line numbers in parse errors still match the file; a carriage return before it
    // goes with the comment.
    void StepLineComment() {
        if (json[index] == '\n') {
            result += '\n';
            state = Scanning::Normal;
        }
        ++index;
    }

    void StepBlockComment() {
        if (json[index] == '*' && Next() == '/') {
            state = Scanning::Normal;
            index += 2;
            return;
        }
        ++index;
    }

    // The zero at the end of the text matches no marker, so a slash that comes last is copied like
    // other text.
    char Next() const { return index + 1 < json.size() ? json[index + 1] : '\0'; }

    // Only a view: the caller's text must outlive the stripper.
    std::string_view json;
    std::string result;
    size_t index = 0;
    Scanning state = Scanning::Normal;
};

}  // namespace

std::string ModsJsonComments::Strip(std::string_view json) {
    if (json.empty()) return {};
    return CommentStripper(json).Run();
}

}  // namespace MirelightTechnology
