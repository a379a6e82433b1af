/*
 * Checks text from its markup to the place of each character on the screen. The markup tests call
 * ParseMarkup directly and need no UI; the others put a label on the canvas, change its settings
 * and read the characters back with line, bounds and visibility. Reading after a setter must show
 * the new layout, mostly without a frame in between. Expected lines are written as strings without
 * blanks, and the widths are chosen for the fonts in use, so a change of font metrics can move the
 * breaks.
 */
#include "engine/core/text/Unicode.h"
#include "engine/render/Material.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/TextLabel.h"
#include "support/UITest.h"

namespace engine {
namespace {

TEST(Markup, KeepsWhatIsNoTagAsText) {
    // A closing tag with nothing to close disappears, tag names ignore case, and a space tag
    // yields one blank. A tag with a value that cannot be read, or with no end, stays as text. Of
    // "<<font ...>><>" only the complete tag in the middle goes. A byte that is not UTF-8 becomes
    // U+FFFD; its literal is split because the hex escape would otherwise take the b as a further
    // digit.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#f00>b</color></color>c", "abc"},
        {"<NOBR>a</NOBR><space=2px>b", "a b"},
        {"1 < 2 <b> <color=#zz> <space=x> <color", "1 < 2 <b> <color=#zz> <space=x> <color"},
        {"<<font=\"x\" material=\"y z\">><>", "<><>"},
        {"a\xFF"
         "b",
         "a\uFFFDb"},
    };
    for (const auto& [source, expected] : cases) {
        std::string shown;
        for (const MarkupElement& element : ParseMarkup(source).elements) Unicode::Append(shown, element.character);
        EXPECT_EQ(shown, expected);
    }
}

TEST(Markup, ColourAndFontTagsMayCross) {
    // The font is closed while the colour opened after it is still open, so b loses the font and
    // stays green. The closing colour tag ends only the inner colour, and c returns to the half
    // transparent red.
    const Markup markup = ParseMarkup("<color=#ff000080><font=\"bold\">a<color=#0f0></font>b</color>c");
    const auto styleAt = [&](int index) { return markup.styles[markup.elements[index].style]; };
    EXPECT_EQ(styleAt(0).font, "bold");
    EXPECT_EQ(styleAt(1).font, "");
    EXPECT_EQ(styleAt(1).color, Color::GREEN);
    EXPECT_EQ(styleAt(2).color->ToHexRgba(), "FF000080");
}

TEST(Markup, AColourTagColoursOnlyTheTextBetweenItsTags) {
    const Markup markup = ParseMarkup("a<color=#f00>b</color>c");
    // The colour is optional, and outside the tags it is empty, not some default colour.
    const auto colourAt = [&](int index) { return markup.styles[markup.elements[index].style].color; };
    EXPECT_FALSE(colourAt(0));
    EXPECT_EQ(colourAt(1), Color::RED);
    EXPECT_FALSE(colourAt(2));
}

class TextTest : public UITest {
protected:
    // Adds a further label to the canvas on every call and does not remove earlier ones. They
    // share a name, so use the returned reference and do not look labels up.
    Ref<TextLabel> Label(std::string text, Vector2 size) {
        const Ref<TextLabel> label =
            RectTransform::Create("Label", canvas)->GetSceneObject()->AddComponent<TextLabel>();
        label->GetRectTransform()->SetSize(size);
        label->SetText(std::move(text));
        return label;
    }

    // The visible characters, with a bar between lines.
    static std::string LinesOf(const Ref<TextLabel>& label) {
        std::string lines;
        int line = 0;
        for (const CharacterInfo& character : label->Characters()) {
            // One bar for each line passed, so an empty line shows as two in a row: "1||2". Blanks
            // are not visible and leave no trace.
            for (; line < character.line; ++line) lines += '|';
            if (character.isVisible) Unicode::Append(lines, character.character);
        }
        return lines;
    }
};

TEST_F(TextTest, BreaksLinesWhereTheScriptAllows) {
    // Six digits fit into the width of 40. A no-break space or a nobr tag takes 22 down to the
    // next line together with 333, and a zero width space allows a break inside a word. Chinese
    // breaks between any two characters except where one may not start a line: the full stop pulls
    // the character before it down, and so does the word joiner U+2060.
    const std::pair<const char*, const char*> cases[] = {
        {"11 22 333", "1122|333"},       {"11 22\u00A0333", "11|22333"}, {"11 <nobr>22 333</nobr>", "11|22333"},
        {"1111\u200B2222", "1111|2222"}, {"11111111", "111111|11"},      {"1\n\n2", "1||2"},
        {"古老的墓地", "古老的|墓地"},   {"古老的。墓", "古老|的。墓"},  {"古老的\u2060墓", "古老|的墓"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(LinesOf(Label(text, {40, 100})), expected) << text;
}

TEST_F(TextTest, EveryScriptHasGlyphs) {
    for (const char32_t character : std::u32string_view(U"aŻğ×Ж墓お묘\u0645\uFEFB\u0E01")) {
        EXPECT_TRUE(Font::Default()->HasCharacter(character)) << static_cast<int>(character);
    }
}

TEST_F(TextTest, IconsTakeRoomAndUnknownOnesNone) {
    const Ref<TextLabel> label = Label("1<sprite name=\"gld\">2", {100, 20});
    // Index 1 is the icon itself: it counts as one character, and the 2 after it may not start
    // before the icon ends.
    const CharacterInfo icon = label->Characters().at(1);
    EXPECT_TRUE(icon.isSprite);
    EXPECT_GE(label->Characters().at(2).bounds.x, icon.bounds.XMax());
    // An unknown name, an empty one and no name at all must not leave a gap.
    EXPECT_EQ(label->PreferredSizeOf("1<sprite name=\"none\"><sprite name=\"\"><sprite>2"),
              label->PreferredSizeOf("12"));
}

// A log or a mod's text indented with a tab lines up with one indented by four spaces.
TEST_F(TextTest, ATabIsAsWideAsFourSpaces) {
    const Ref<TextLabel> label = Label("", {400, 20});
    EXPECT_EQ(label->PreferredSizeOf("\tx").x, label->PreferredSizeOf("    x").x);
    // Shows that blanks at the start are measured at all. Were they ignored, the equality above
    // would hold for a tab of any width.
    EXPECT_GT(label->PreferredSizeOf("\tx").x, label->PreferredSizeOf("   x").x);
}

TEST_F(TextTest, TooLongTextIsShortenedOrShrunk) {
    // The height leaves room for two lines, so the third is dropped and the ellipsis goes to the
    // end of the second. Without wrapping there is one line, and it is cut after its first word.
    const Ref<TextLabel> label = Label("1111 2222 3333", {40, 24});
    label->SetOverflow(TextOverflow::Ellipsis);
    EXPECT_EQ(LinesOf(label), "1111|2222…");
    label->SetWrap(false);
    EXPECT_EQ(LinesOf(label), "1111…");

    // Seven digits are one too many for the width. With automatic size the text shrinks and keeps
    // every digit, so it is drawn narrower than it would be at full size.
    label->SetText("1234567");
    label->SetAutoSize(true);
    EXPECT_EQ(LinesOf(label), "1234567");
    EXPECT_LT(label->RenderedSize().x, label->PreferredWidth());
}

// Justifying is for long paragraphs: a line reaches the edge only in a paragraph of three lines or more, never the
// paragraph's last line, and not a line that a long word ends early.
TEST_F(TextTest, OnlyTheFullLinesOfALongParagraphAreJustified) {
    const struct {
        const char* text;
        float width;
        const char* lines;           // the visible characters, a bar between lines
        const char* reachesTheEdge;  // for each line
    } cases[] = {
        {"1 2 3 444 5", 40, "123|4445", "nn"},  // two lines are too few
        {"1 222 333", 30, "1222|333", "nn"},
        {"1 222 333 4 555 666 7 888", 30, "1222|3334|555|6667|888", "yynyn"},
        {"1 2 33333 4 5 6 7 8 9 0 1 2", 40, "12|333334|5678|9012", "nyyn"},  // its one gap would grow by eight blanks
        {"1 2 3 4 55555 6 7 8 9 0 1 2", 40, "1234|555556|7890|12", "yyyn"},
        {"1 2 3 4\n5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1", 40, "1234|5678|9012|3456|7890|1",
         "nyyyyn"},  // a line of its own
    };
    for (const auto& [text, width, lines, reachesTheEdge] : cases) {
        const Ref<TextLabel> label = Label(text, {width, 100});
        label->SetJustify(true);
        const Rect area = label->GetRectTransform()->GetRect();
        std::string edges;
        for (const CharacterInfo& character : label->Characters()) {
            // Every line starts as n and turns to y once a visible character ends exactly at the
            // right edge. Marks are added one at a time, so each line of a case must hold at least
            // one character.
            if (std::ssize(edges) <= character.line) edges += 'n';
            if (character.isVisible && character.bounds.XMax() == area.XMax()) edges[character.line] = 'y';
        }
        EXPECT_EQ(LinesOf(label), lines) << text;
        EXPECT_EQ(edges, reachesTheEdge) << text;
    }
}

// Arabic letters in their presentation forms, as the language packs store them: beh, teh, alef.
constexpr char BEH[] = "\uFE91";
constexpr char TEH[] = "\uFE98";
constexpr char ALEF[] = "\uFE8E";

TEST_F(TextTest, LinesOrderTheirRunsAsTheyAreReadAndKeepTheirOwnOrder) {
    struct Case {
        std::string text;
        bool rightToLeft;
        float width;
        std::string drawn;  // from left to right, a bar between lines
    };
    const std::string word = std::string(BEH) + TEH + ALEF;
    // The first letter read stands furthest right, so from left to right the word appears in
    // reverse.
    const std::string backwards = std::string(ALEF) + TEH + BEH;
    // In all these cases the first letter of a line decides which way its runs are ordered,
    // whatever the label is set to. "game by ..." stays on the left in a right to left label,
    // while "12 " before the Arabic word is drawn to its right in a left to right one. Latin words
    // and numbers keep their inner order. After Arabic, the percent sign and the closing bracket
    // are read last and so stand leftmost.
    const Case cases[] = {
        {word, true, 100, backwards},
        {word + " 1280x720 " + word, true, 200, backwards + "1280x720" + backwards},
        {word + " 50%", true, 100, "%50" + backwards},  // a number after Arabic letters is an Arabic one
        {"game by Hollowmere " + word, true, 200, "gamebyHollowmere" + backwards},
        {word + " Hollowmere.", true, 200, ".Hollowmere" + backwards},
        {"Leave for the menu?", true, 200, "Leaveforthemenu?"},  // a line left untranslated
        {word + " <color=#fff>1.1011rc3</color>", true, 200, "1.1011rc3" + backwards},
        {word + " (12)", true, 100, ")12(" + backwards},
        {"ab " + word + " cd", false, 100, "ab" + backwards + "cd"},
        {word + " 12 ab", false, 100, "ab12" + backwards},
        {"12 " + word, false, 100, backwards + "12"},
        {"one two three", true, 30, "one|two|three"},
    };
    for (const Case& each : cases) {
        const Ref<TextLabel> label = Label(each.text, {each.width, 200});
        label->SetRightToLeft(each.rightToLeft);
        std::vector<CharacterInfo> drawn;
        for (const CharacterInfo& character : label->Characters()) {
            if (character.isVisible) drawn.push_back(character);
        }
        // The characters come in reading order. Sorting them by line and then by left edge gives
        // the order seen on the screen.
        std::ranges::sort(drawn, [](const CharacterInfo& one, const CharacterInfo& other) {
            return std::pair(one.line, one.bounds.x) < std::pair(other.line, other.bounds.x);
        });
        std::string shown;
        for (size_t index = 0; index < drawn.size(); ++index) {
            if (index > 0 && drawn[index].line != drawn[index - 1].line) shown += '|';
            Unicode::Append(shown, drawn[index].character);
        }
        EXPECT_EQ(shown, each.drawn) << each.text;
    }
}

// A click right of a wrapped line puts the caret before its last character, where the next line takes over; right of
// the last line it goes to the end of the text.
TEST_F(TextTest, AClickPastALinesEndFindsItsLastCharacterAndPastTheLastLineTheEnd) {
    const std::string text = "alpha beta gamma delta";
    const Ref<TextLabel> label = Label(text, {60, 100});
    const TextLayout& layout = label->CurrentLayout();
    const std::vector<CharacterInfo>& characters = layout.Characters();
    const auto endOfFirstLine =
        std::ranges::find_if(characters, [](const CharacterInfo& info) { return info.line > 0; });
    // Must stop the test here: without a second line there is no character to step back from, and
    // the iterator may not be read.
    ASSERT_NE(endOfFirstLine, characters.end()) << "the text wraps";
    const CharacterInfo& lastOfFirst = *std::prev(endOfFirstLine);
    const CharacterInfo& last = characters.back();
    EXPECT_EQ(layout.SourceIndexAt({lastOfFirst.bounds.XMax() + 30, lastOfFirst.bounds.Center().y}),
              lastOfFirst.sourceIndex);
    EXPECT_EQ(layout.SourceIndexAt({last.bounds.XMax() + 30, last.bounds.Center().y}), static_cast<int>(text.size()));
}

TEST_F(TextTest, RightToLeftTextEndsAtTheLeftAndItsCaretStartsAtTheRight) {
    const std::string text = std::string(BEH) + TEH + ALEF;
    const Ref<TextLabel> label = Label(text, {100, 20});
    label->SetRightToLeft(true);
    const TextLayout& layout = label->CurrentLayout();
    // The first character read is the rightmost one and the last is the leftmost.
    const float right = layout.Characters().front().bounds.XMax();
    const float left = layout.Characters().back().bounds.XMin();
    EXPECT_EQ(layout.CaretAt(0).x, right);
    // Positions in the text are byte offsets: the end of these three letters is 9, as each takes
    // three bytes.
    EXPECT_EQ(layout.CaretAt(static_cast<int>(text.size())).x, left);
    EXPECT_EQ(layout.SourceIndexAt({right - 1, 0}), 0);
    EXPECT_EQ(layout.SourceIndexAt({left - 5, 0}), static_cast<int>(text.size()));

    std::string longText;
    // Twenty words are far too wide for 100, so the text must be cut.
    for (int count = 0; count < 20; ++count) longText += text + " ";
    label->SetText(longText);
    label->SetOverflow(TextOverflow::Ellipsis);
    // Also where the label reads left to right, as a language's own name does in the menu of another language.
    for (const bool rightToLeft : {true, false}) {
        label->SetRightToLeft(rightToLeft);
        const CharacterInfo& ellipsis = label->Characters().back();
        ASSERT_EQ(ellipsis.character, U'…');
        // Every character has to lie at or right of the ellipsis, which puts it at the left end,
        // where such a line is read last.
        EXPECT_TRUE(std::ranges::all_of(
            label->Characters(),
            [&](const CharacterInfo& character) { return character.bounds.x >= ellipsis.bounds.x; }))
            << "an ellipsis ends the line where it is read last, in a label read right to left: " << rightToLeft;
    }
}

TEST_F(TextTest, FontTagBringsTheEffectsOfARegisteredMaterial) {
    // Works on a copy, so the outline does not reach labels that use the default material.
    const Ref<Material> outlined = Graphic::DefaultMaterial()->Copy();
    outlined->SetFloat("_Outline", 1);
    outlined->SetColor("_OutlineColor", Color::RED);
    Font::RegisterMaterial("en:Warning", outlined);
    // The name is written in another case than the registered one and must still be found.
    const Ref<TextLabel> label = Label("a<font=\"bold\" material=\"EN:warning\">b</font>", {100, 20});
    // Three quads for two letters: a, b, and the outline of b. The outline comes first in the
    // mesh, so the letters are drawn over it.
    ASSERT_EQ(label->CurrentMesh().quads.size(), 3);
    EXPECT_EQ(Color(label->CurrentMesh().quads.front().color), Color::RED);
}

TEST_F(TextTest, LabelOutlivesItsFont) {
    // A file that is not a font gives an empty reference.
    EXPECT_FALSE(Font::FromFile("content/catalog.yaml"));
    const Ref<TextLabel> label = Label("Cellar", {100, 20});
    const Vector2 plainSize = label->RenderedSize();
    const Ref<Font> font = New<Font>();
    font->OverrideMetrics({.size = 10, .lineHeight = 20, .ascent = 15, .descent = -5});
    label->SetFont(font);
    EXPECT_EQ(label->RenderedSize().y, 20);

    // The label still refers to this font when it is destroyed. A frame is laid out and drawn
    // without it, and the label must return to the size it had before.
    DestroyNow(font);
    StepAndDraw();
    EXPECT_EQ(label->RenderedSize(), plainSize);
}

}  // namespace
}  // namespace engine
