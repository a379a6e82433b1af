/*
 * Turns Arabic letters into their joined presentation forms and rearranges each line for a label
 * that lays characters leftwards. Shape looks up each letter's forms and picks one by its nearest
 * neighbours that are not marks. FixDirectionalRuns cuts the text into units, single characters or
 * whole tags, gathers them line by line and lets AppendFixedLine reverse the left-to-right runs.
 * ShapeForRender shapes first and reorders last, which works because IsStrongRtl also covers the
 * presentation forms. The lookup tables are built once, on first use, and only read afterwards.
 */
#include "game/localization/ArabicShaper.h"

#include "engine/core/text/Unicode.h"

namespace MirelightTechnology::ArabicShaper {
namespace {

// Counted from the "<" itself; a tag whose ">" lies beyond this many characters is treated as
// plain text.
constexpr int MAX_TAG_LENGTH = 130;

bool IsBetween(char32_t character, char32_t first, char32_t last) { return character >= first && character <= last; }

// The presentation forms of a letter follow each other: isolated, final, initial, medial.
struct Forms {
    char32_t isolated = 0;
    int count = 0;

    bool HasFinal() const { return count >= 2; }
    bool HasMedial() const { return count == 4; }

    // The offsets add up to the order of the forms: 0 isolated, 1 final, 2 initial, 3 medial. For
    // beh, isolated at 0xFE8F, a join on both sides gives 0xFE92. A letter with two forms ignores
    // what follows it, since it cannot join onwards.
    char32_t Joined(bool before, bool after) const {
        return isolated + (before && HasFinal() ? 1 : 0) + (after && HasMedial() ? 2 : 0);
    }
};

// Unicode lists the forms in the order of the letters.
OrderedMap<char32_t, Forms> BuildLetterForms() {
    constexpr char32_t HAMZA = 0x0621;
    constexpr std::u32string_view RIGHT_JOINING =
        U"\u0622\u0623\u0624\u0625\u0627\u0629\u062F\u0630\u0631\u0632\u0648\u0649";

    OrderedMap<char32_t, Forms> table;
    char32_t nextForm = 0xFE80;
    for (char32_t letter = HAMZA; letter <= 0x064A; ++letter) {
        // These codes have no forms in this block. Skipping them without moving nextForm keeps the
        // later letters aligned with their forms.
        if (IsBetween(letter, 0x063B, TATWEEL)) continue;
        const int joiningCount = RIGHT_JOINING.find(letter) != RIGHT_JOINING.npos ? 2 : 4;
        const int count = letter == HAMZA ? 1 : joiningCount;
        table.Add(letter, {nextForm, count});
        // Each letter starts where the last one's forms end: hamza takes 0xFE80, alef with madda
        // 0xFE81 and 0xFE82, and so on. One wrong count would shift every letter after it.
        nextForm += count;
    }
    return table;
}

// A character outside the table gets a count of 0, which makes it join on neither side and tells
// Shape to copy it unchanged.
Forms FormsOf(char32_t letter) {
    static const OrderedMap<char32_t, Forms> LETTERS = BuildLetterForms();
    return LETTERS.GetOrDefault(letter, {letter, 0});
}

// Keyed by the alef that follows a lam. There are only two forms, isolated and final, because an
// alef never joins to the letter after it.
const Forms* FindLamLigature(char32_t alef) {
    static const OrderedMap<char32_t, Forms> LIGATURES{
        {0x0622, {0xFEF5, 2}}, {0x0623, {0xFEF7, 2}}, {0x0625, {0xFEF9, 2}}, {0x0627, {0xFEFB, 2}}};
    return LIGATURES.Find(alef);
}

enum class Flow { LeftToRight, RightToLeft, Neutral };

// A character or a whole tag.
struct Unit {
    // A view into the caller's characters, which must outlive the unit. A tag keeps the neutral
    // flow, so it neither starts a run nor ends one.
    std::u32string_view text;
    Flow flow = Flow::Neutral;

    bool IsOneOf(std::u32string_view characters) const {
        return text.size() == 1 && characters.find(text[0]) != characters.npos;
    }
};

Flow FlowOf(char32_t character) {
    // Arabic digits lie inside the range of IsStrongRtl, yet numbers read from left to right, so
    // they are taken out before that test.
    const bool isArabicDigit = IsBetween(character, 0x0660, 0x0669) || IsBetween(character, 0x06F0, 0x06F9);
    if (IsStrongRtl(character) && !isArabicDigit) return Flow::RightToLeft;
    return Unicode::IsLetterOrDigit(character) ? Flow::LeftToRight : Flow::Neutral;
}

Unit UnitAt(std::u32string_view text, int index) {
    const int tagEnd = text[index] == '<' ? FindTagEnd(text, index) : -1;
    if (tagEnd >= 0) return {text.substr(index, tagEnd - index + 1)};
    return {text.substr(index, 1), FlowOf(text[index])};
}

// A sign before a number or word belongs to it.
bool StartsRun(const List<Unit>& line, int index) {
    const auto isLeftToRight = [&](int at) { return line.HasIndex(at) && line[at].flow == Flow::LeftToRight; };
    return isLeftToRight(index) || (line[index].IsOneOf(U"+-#$") && isLeftToRight(index + 1));
}

// Neutral characters are crossed but count only when more left-to-right text follows: in "12:30 "
// before an Arabic word the run ends at the 0, and the space stays outside. A percent sign right
// after the run is taken in.
int LastOfRun(const List<Unit>& line, int first) {
    int last = first;
    for (int index = first; index < line.Count() && line[index].flow != Flow::RightToLeft; ++index) {
        if (line[index].flow == Flow::LeftToRight) last = index;
    }
    return line.HasIndex(last + 1) && line[last + 1].IsOneOf(U"%") ? last + 1 : last;
}

void AppendReversed(std::u32string& output, const List<Unit>& line, int first, int last) {
    for (int index = last; index >= first; --index) output += line[index].text;
}

void AppendFixedLine(std::u32string& output, const List<Unit>& line) {
    const auto has = [&](Flow flow) { return line.Any([flow](const Unit& unit) { return unit.flow == flow; }); };
    // Without any right-to-left character the whole line is one run, so spaces and punctuation at
    // its ends are reversed with it.
    if (has(Flow::LeftToRight) && !has(Flow::RightToLeft)) {
        AppendReversed(output, line, 0, line.Count() - 1);
        return;
    }
    for (int index = 0; index < line.Count(); ++index) {
        if (StartsRun(line, index)) {
            const int last = LastOfRun(line, index);
            // "-5%" goes out as "%5-", which reads "-5%" again once laid leftwards. Brackets
            // within a run are not mirrored, since the reversal already makes them face the right
            // way.
            AppendReversed(output, line, index, last);
            index = last;
        } else if (line[index].text.size() == 1) {
            output += MirrorBracket(line[index].text[0]);
        } else {
            output += line[index].text;
        }
    }
}

}  // namespace

std::string ShapeForRender(std::string_view text, bool keepTashkeel) {
    const std::string shaped = Shape(text);
    return FixDirectionalRuns(keepTashkeel ? shaped : RemoveTashkeel(shaped));
}

// Neighbours are read from the unshaped letters, because the table knows only those codes. Three
// beh in a row become the initial, medial and final forms 0xFE91, 0xFE92 and 0xFE90.
std::string Shape(std::string_view text) {
    const std::u32string letters = Unicode::ToUtf32(text);
    std::u32string shaped;
    for (int index = 0; index < std::ssize(letters); ++index) {
        const Forms forms = FormsOf(letters[index]);
        if (forms.count == 0) {
            shaped += letters[index];
            continue;
        }
        int nextIndex = 0;
        const char32_t next = NextSolid(letters, index, nextIndex);
        const bool joinedBefore = JoinsToFollowing(PrevSolid(letters, index));
        if (const Forms* ligature = letters[index] == LAM ? FindLamLigature(next) : nullptr) {
            shaped += ligature->Joined(joinedBefore, false);
            // Marks between the lam and the alef are kept, behind the ligature. With the lam at 4,
            // a mark at 5 and the alef at 6, one mark is copied and the loop goes on at 7.
            shaped.append(letters, index + 1, nextIndex - index - 1);
            index = nextIndex;
        } else {
            shaped += forms.Joined(joinedBefore, AcceptsJoinFromPreceding(next));
        }
    }
    return Unicode::ToUtf8(shaped);
}

std::string RemoveTashkeel(std::string_view text) {
    std::u32string letters = Unicode::ToUtf32(text);
    std::erase_if(letters, IsTashkeel);
    return Unicode::ToUtf8(letters);
}

std::string FixDirectionalRuns(std::string_view text) {
    const std::u32string characters = Unicode::ToUtf32(text);
    std::u32string output;
    List<Unit> line;
    for (int index = 0; index < std::ssize(characters);) {
        const Unit unit = UnitAt(characters, index);
        index += static_cast<int>(unit.text.size());
        if (unit.IsOneOf(U"\n\r")) {
            // The exchange empties the line for the next one. The break itself stays outside the
            // reordering, and the call after the loop handles a last line without a break.
            AppendFixedLine(output, std::exchange(line, {}));
            output += unit.text;
        } else {
            line.Add(unit);
        }
    }
    AppendFixedLine(output, line);
    return Unicode::ToUtf8(output);
}

bool IsTashkeel(char32_t character) { return IsBetween(character, 0x064B, 0x0652) || character == 0x0670; }

// Wider than IsTashkeel: a mark such as 0x0653 survives RemoveTashkeel but still does not
// interrupt a join.
bool IsTransparent(char32_t character) {
    return IsBetween(character, 0x0610, 0x061A) || IsBetween(character, 0x064B, 0x065F) || character == 0x0670;
}

bool IsStrongRtl(char32_t character) {
    return IsBetween(character, 0x0590, 0x08FF) || IsBetween(character, 0xFB1D, 0xFDFF) ||
           IsBetween(character, 0xFE70, 0xFEFF);
}

// Tatweel has no entry in the table but joins on both sides, so it is named here and in the next
// test.
bool JoinsToFollowing(char32_t character) { return character == TATWEEL || FormsOf(character).HasMedial(); }

bool AcceptsJoinFromPreceding(char32_t character) { return character == TATWEEL || FormsOf(character).HasFinal(); }

char32_t MirrorBracket(char32_t character) {
    constexpr std::u32string_view BRACKETS = U"()[]{}";
    constexpr std::u32string_view MIRRORED = U")(][}{";
    const size_t index = BRACKETS.find(character);
    return index != BRACKETS.npos ? MIRRORED[index] : character;
}

char32_t PrevSolid(std::u32string_view text, int index) {
    while (--index >= 0) {
        if (!IsTransparent(text[index])) return text[index];
    }
    return 0;
}

// When nothing solid follows, solidIndex ends at the text's length.
char32_t NextSolid(std::u32string_view text, int index, int& solidIndex) {
    for (solidIndex = index + 1; solidIndex < std::ssize(text); ++solidIndex) {
        if (!IsTransparent(text[solidIndex])) return text[solidIndex];
    }
    return 0;
}

// The character after "<" must be a letter, "/" or "#", so "<3" and "a < b" stay text. Another "<"
// before the ">" also rules the tag out. The index must lie within the text.
int FindTagEnd(std::u32string_view text, int open) {
    const std::u32string_view tag = text.substr(open, MAX_TAG_LENGTH);
    if (tag.size() < 2 || !(Unicode::IsLetter(tag[1]) || tag[1] == '/' || tag[1] == '#')) return -1;
    const size_t end = tag.find_first_of(U"<>", 1);
    return end != tag.npos && tag[end] == '>' ? open + static_cast<int>(end) : -1;
}

}  // namespace MirelightTechnology::ArabicShaper
