#include "game/localization/UnclosedMarkup.h"

namespace MirelightTechnology {
namespace {

bool IsIdCharacter(char character) {
    const unsigned char byte = static_cast<unsigned char>(character);
    return std::isalnum(byte) || character == '_' || character == '-';
}

bool IsTagStart(std::string_view rest) {
    return rest.size() > 1 && rest[0] == '<' && (std::isalpha(static_cast<unsigned char>(rest[1])) || rest[1] == '/');
}

// Walks a text once, copying what is whole and leaving out what is opened and never closed.
class MarkupMender {
public:
    explicit MarkupMender(std::string_view text) : text(text) {}

    UnclosedMarkup::Mended Run() {
        while (at < text.size()) {
            if (!TryLeaveOutUnclosed()) mended.text += text[at++];
        }
        return std::move(mended);
    }

private:
    bool TryLeaveOutUnclosed() {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("#(") || rest.starts_with("@(")) {
            return !ClosesOnItsLine(rest, ")") && LeaveOut(std::string(rest.substr(0, 2)), SkipId(at + 2));
        }
        if (rest.starts_with("(*")) return !ClosesBeforeNextOpener(rest) && LeaveOut("(*", SkipId(at + 2));
        if (rest.starts_with("[")) return rest.find(']') == std::string_view::npos && LeaveOut("[", at + 1);
        if (IsTagStart(rest)) return !TagCloses(rest) && LeaveOut(std::string(rest.substr(0, TagNameEnd())), TagEnd());
        return false;
    }

    // Markers of ids never reach past their line.
    static bool ClosesOnItsLine(std::string_view rest, std::string_view closer) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        return line.find(closer) != std::string_view::npos;
    }

    static bool ClosesBeforeNextOpener(std::string_view rest) {
        const size_t closer = rest.find("*)", 2);
        return closer != std::string_view::npos && closer < rest.find("(*", 2);
    }

    // A tag ends at its ">", unless another "<" opens first.
    static bool TagCloses(std::string_view rest) {
        const size_t end = rest.find_first_of("<>", 1);
        return end != std::string_view::npos && rest[end] == '>';
    }

    size_t SkipId(size_t from) const {
        while (from < text.size() && IsIdCharacter(text[from])) ++from;
        return from;
    }

    size_t TagNameEnd() const { return SkipId(at + 1 + (text[at + 1] == '/')) - at; }

    // The name and the attributes that follow it, such as name="coin, go with the tag.
    size_t TagEnd() const {
        size_t end = at + TagNameEnd();
        while (end < text.size() && text[end] == ' ') {
            const size_t wordEnd = std::min(text.find(' ', end + 1), text.size());
            if (text.substr(end + 1, wordEnd - end - 1).find('=') == std::string_view::npos) break;
            end = wordEnd;
        }
        return end;
    }

    // One of the two blanks around what is left out goes with it.
    bool LeaveOut(std::string opener, size_t end) {
        const bool blankBefore = mended.text.empty() || mended.text.back() == ' ';
        if (blankBefore && end < text.size() && text[end] == ' ') ++end;
        mended.openers.Add(std::move(opener));
        at = end;
        return true;
    }

    std::string_view text;
    size_t at = 0;
    UnclosedMarkup::Mended mended;
};

}  // namespace

UnclosedMarkup::Mended UnclosedMarkup::Mend(std::string_view text) { return MarkupMender(text).Run(); }

}  // namespace MirelightTechnology
