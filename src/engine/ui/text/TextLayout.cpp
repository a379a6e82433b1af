/*
 * Breaks shaped text into lines, sets them into a rectangle and turns the result into quads. The
 * constructor shapes once; measuring and fitting only break that result into lines and leave the
 * placement alone. Arranging optionally truncates the lines, then places each one from the top
 * down, filling parallel lists of clusters and characters that the caret, hit-testing and drawing
 * functions read. Those functions therefore answer for the last arranged rectangle and find
 * nothing before the first. Vertical positions grow upwards.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/core/text/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/UILoop.h"
#include "engine/ui/text/BidiLevels.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/ShapedText.h"

namespace engine {
namespace {

// Absorbs float error in summed advances, so that a line which exactly fills its room still counts
// as fitting.
constexpr float WIDTH_TOLERANCE = 0.01f;
constexpr float HEIGHT_TOLERANCE = 2;  // lines have about this much air above their letters
constexpr Vector2 SHADOW_OFFSET{1, -1};

// Back to front. Each is drawn for the whole text, so that no outline covers a neighbouring letter.
enum class Layer { Shadow, SecondOutline, Outline, Face };

// The spread is how many units the glyph's picture grows on every side.
struct LayerLook {
    Color color;
    int spread = 0;
    Vector2 offset;
};

LayerLook LookOf(Layer layer, Color color, const TextEffects& effects) {
    // Borders fade with the text: an outline of alpha 0.5 on text of alpha 0.5 is drawn at 0.25.
    const auto faded = [&](Color border) { return border.WithAlpha(border.a * color.a); };
    // The shadow is cast by the glyph with its outlines. With a spread of 0 under an outline of 2,
    // an offset of one unit would leave it hidden behind the outline.
    const int widestSpread = effects.secondOutline.a > 0 ? 2 : (effects.outline.a > 0 ? 1 : 0);
    switch (layer) {
        case Layer::Shadow: return {faded(effects.shadow), widestSpread, SHADOW_OFFSET};
        case Layer::SecondOutline: return {faded(effects.secondOutline), 2};
        case Layer::Outline: return {faded(effects.outline), 1};
        case Layer::Face: break;
    }
    return {color};
}

// Points into the shaped text of the same State, either at one of its clusters or at its ellipsis,
// so the shaped text must not change while placements exist.
struct PlacedCluster {
    const Cluster* cluster;
    Vector2 origin;  // the left end of its baseline
};

// For each line, whether its paragraph runs to at least three lines.
std::vector<bool> LinesInLongParagraphs(std::span<const TextLine> lines) {
    constexpr size_t FEWEST_LINES_OF_A_LONG_PARAGRAPH = 3;
    std::vector<bool> isLong(lines.size(), false);
    size_t paragraphStart = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        // A wrapped line continues in the next one, so a paragraph closes at an unwrapped line or
        // at the last line. Five lines of which the first, second and fourth are wrapped form
        // paragraphs of three and two lines, and only the first three are marked.
        if (lines[index].isWrapped && index + 1 < lines.size()) continue;
        const bool longParagraph = index + 1 - paragraphStart >= FEWEST_LINES_OF_A_LONG_PARAGRAPH;
        std::fill(isLong.begin() + paragraphStart, isLong.begin() + index + 1, longParagraph);
        paragraphStart = index + 1;
    }
    return isLong;
}

struct PlacedLine {
    Rect bounds;  // with the blanks at its end
    int firstCharacter = 0;
    int endOfCharacters = 0;
    int sourceStart = 0;
};

}  // namespace

struct TextLayout::State {
    TextSettings settings;
    ShapedText shaped;

    std::vector<PlacedCluster> placed;
    std::vector<CharacterInfo> characters;  // one for each placed cluster
    std::vector<PlacedLine> placedLines;
    Vector2 renderedSize;
    bool isTruncated = false;

    // A rectangle without width is only a point to align the text on.
    std::vector<TextLine> Lines(float width) const {
        return shaped.BreakLines(settings.wrap && width > 0 ? width : Math::INFINITE);
    }

    float LineGap() const {
        // Taken from the first style for all lines, so there must be a style even when the text is
        // empty. With a line height of 14, an ascent of 10 and a descent of -3 the gap is 1; a
        // line spacing of 20 at size 10 adds 2.
        const FontMetrics& metrics = shaped.styles.front().metrics;
        return metrics.lineHeight - (metrics.ascent - metrics.descent) +
               Math::Round(settings.lineSpacing * metrics.size / 100);
    }

    Vector2 SizeOf(std::span<const TextLine> lines) const {
        // Starts one gap below zero because the loop adds a gap after every line, the last
        // included. Three lines of 12 with gaps of 3 give -3 + 45 = 42.
        Vector2 size(0, -LineGap());
        for (const TextLine& line : lines) size = {Math::Max(size.x, line.width), size.y + line.Height() + LineGap()};
        return size;
    }

    // The first line always stays.
    void Truncate(std::vector<TextLine>& lines, Vector2 room) {
        size_t kept = 1;
        float height = lines.front().Height();
        for (; kept < lines.size(); ++kept) {
            // Three lines of 12 with gaps of 3 reach 12, 27 and 42. A room of 40 still keeps the
            // third thanks to the tolerance, a room of 39 drops it.
            height += LineGap() + lines[kept].Height();
            if (height > room.y + HEIGHT_TOLERANCE) break;
        }
        // Text is missing after this line, so it is shortened even if it fits by itself, to leave
        // room for the ellipsis.
        if (kept < lines.size()) Shorten(lines[kept - 1], room.x);
        lines.resize(kept);
        for (TextLine& line : lines) {
            // Without wrapping a line can be too wide although none was dropped.
            if (!line.hasEllipsis && line.width > room.x + WIDTH_TOLERANCE) Shorten(line, room.x);
        }
    }

    void Shorten(TextLine& line, float width) {
        isTruncated = true;
        // The ellipsis is paid for first. With clusters and ellipsis 10 wide each, "ab cd" in a
        // room of 50 keeps "ab c".
        float pen = shaped.ellipsis.advance;
        int end = line.first;
        for (int index = line.first; index < line.end; ++index) {
            pen += shaped.clusters[index].advance;
            if (pen > width + WIDTH_TOLERANCE) break;
            // The end moves only past visible clusters, so no blank is left before the cut: in a
            // room of 40 the same text keeps "ab". If not even the first cluster fits, the line
            // becomes empty.
            if (!shaped.clusters[index].isBlank) end = index + 1;
        }
        line = shaped.LineOf(line.first, end);
        line.hasEllipsis = settings.overflow == TextOverflow::Ellipsis;
        line.width += shaped.ellipsis.advance;
    }

    // The blanks between the words of a line, which justifying widens.
    int CountGaps(const TextLine& line) const {
        // Blanks at the end of the line separate no words. In "a b " only the first one counts,
        // while two blanks in a row between words count as two.
        int end = line.end;
        while (end > line.first && shaped.clusters[end - 1].isBlank) --end;
        const auto words = std::span(shaped.clusters).subspan(line.first, end - line.first);
        return static_cast<int>(std::ranges::count_if(words, &Cluster::isBlank));
    }

    // What each cluster of a line takes, in reading order: justifying widens its blanks.
    std::vector<float> AdvancesOf(const TextLine& line, float spare) const {
        int gaps = settings.justify && line.isWrapped ? CountGaps(line) : 0;
        if (gaps == 0) spare = 0;
        std::vector<float> advances;
        for (int index = line.first; index < line.end; ++index) {
            const Cluster& cluster = shaped.clusters[index];
            // Dividing what is left by the gaps that are left keeps every advance whole and loses
            // nothing. A spare of 10 over three gaps gives 3 to the first, and the last two share
            // the remaining 7. Blanks at the line's end find no gaps left and stay as they are.
            const float extra = cluster.isBlank && gaps > 0 ? Math::Round(spare / static_cast<float>(gaps--)) : 0;
            spare -= extra;
            advances.push_back(cluster.advance + extra);
        }
        if (line.hasEllipsis) advances.push_back(shaped.ellipsis.advance);
        return advances;
    }

    // The clusters of a line in reading order, with its ellipsis last.
    std::vector<const Cluster*> ClustersOf(const TextLine& line) const {
        std::vector<const Cluster*> clusters;
        for (int index = line.first; index < line.end; ++index) clusters.push_back(&shaped.clusters[index]);
        if (line.hasEllipsis) clusters.push_back(&shaped.ellipsis);
        return clusters;
    }

    // Blanks and an ellipsis at the end of a line go to its end in its paragraph's direction, whatever the words
    // before them read.
    std::vector<uint8_t> LevelsOf(const TextLine& line, std::span<const Cluster* const> clusters) const {
        std::vector<uint8_t> levels;
        for (const Cluster* cluster : clusters) levels.push_back(cluster->level);
        // Such a line may start past the last cluster, where there is no paragraph level to read.
        if (line.first == line.end) return levels;
        const uint8_t lineLevel = shaped.clusters[line.first].paragraphLevel;
        for (size_t index = clusters.size(); index > 0; --index) {
            const Cluster* cluster = clusters[index - 1];
            if (!cluster->isBlank && cluster != &shaped.ellipsis) break;
            levels[index - 1] = lineLevel;
        }
        return levels;
    }

    float BlankAdvanceOf(const TextLine& line) const {
        for (int index = line.first; index < line.end; ++index) {
            if (shaped.clusters[index].isBlank) return shaped.clusters[index].advance;
        }
        return 0;
    }

    // Justifying is for a paragraph of some length: a text of one or two lines reads better with even gaps. A line
    // that a long word ended early would open its few gaps wide and read as scattered words, so only a line whose
    // gaps grow by at most a couple of blanks is justified; any other keeps the label's alignment.
    bool Justifies(const TextLine& line, float areaWidth, bool isInLongParagraph) const {
        constexpr float MOST_BLANKS_ADDED_TO_A_GAP = 2;
        if (!settings.justify || !line.isWrapped || !isInLongParagraph) return false;
        const int gaps = CountGaps(line);
        if (gaps == 0) return false;
        // In an area of 200, a line of 180 with five gaps widens each by 4, which passes when a
        // blank is 3 wide, as the limit is 6. With two gaps it would be 10, and the line is left
        // alone.
        const float widening = (areaWidth - line.width) / static_cast<float>(gaps);
        return widening <= MOST_BLANKS_ADDED_TO_A_GAP * BlankAdvanceOf(line);
    }

    void PlaceLine(const TextLine& line, const Rect& area, float top, bool isInLongParagraph) {
        const bool justifies = Justifies(line, area.width, isInLongParagraph);
        // Rounded down to whole units, so that the widened blanks keep the glyphs on the grid.
        const float spare = justifies ? Math::Floor(area.width - line.width) : 0;
        const float width = line.width + spare;
        const float left =
            area.x + Math::Floor((area.width - width) * LeadingShare(settings.alignment, Axis::Horizontal));
        // A line after the last cluster has no cluster to take its source index from, so it starts
        // at the end of the source.
        const bool isEmpty = line.first == std::ssize(shaped.clusters);
        // The line goes in before its characters because Append reads its bounds and number from
        // the back of the list. Its width is only known once the pen has run.
        placedLines.push_back({.bounds = {left, top - line.Height(), 0, line.Height()},
                               .firstCharacter = static_cast<int>(characters.size()),
                               .endOfCharacters = static_cast<int>(characters.size()),
                               .sourceStart = isEmpty ? shaped.sourceLength : shaped.clusters[line.first].sourceIndex});

        const std::vector<const Cluster*> clusters = ClustersOf(line);
        const std::vector<float> advances = AdvancesOf(line, spare);
        std::vector<float> lefts(clusters.size());
        float pen = left;
        // Clusters, advances and lefts share one index in reading order, while the pen moves in
        // visual order. Levels 0, 0, 1, 1 with advances of 5 are visited as 0, 1, 3, 2 and get the
        // lefts 0, 5, 15, 10 from the line's start.
        for (const int index : VisualOrder(LevelsOf(line, clusters))) {
            lefts[index] = pen;
            pen += advances[index];
        }
        // An empty line of a text read right to left has its caret at its right end.
        placedLines.back().bounds.width = pen - left;
        if (clusters.empty() && settings.rightToLeft) placedLines.back().bounds.x = left + width;
        for (size_t index = 0; index < clusters.size(); ++index) {
            Append(*clusters[index], lefts[index], advances[index], top - line.ascent);
        }
    }

    void Append(const Cluster& cluster, float left, float advance, float baseline) {
        PlacedLine& line = placedLines.back();
        ++line.endOfCharacters;

        const bool isSprite = static_cast<bool>(cluster.sprite);
        // A character's box spans its whole advance and the line's height, so that neighbouring
        // selection boxes meet without holes, even across widened blanks.
        const Rect bounds = isSprite ? Rect({left, baseline + cluster.spriteBottom}, cluster.sprite->Size())
                                     : Rect(left, line.bounds.y, advance, line.bounds.height);
        placed.push_back({&cluster, {left, baseline}});
        characters.push_back({cluster.character, cluster.sourceIndex, static_cast<int>(placedLines.size()) - 1, bounds,
                              isSprite, isSprite || cluster.glyphCount > 0});
    }

    // In the bidirectional algorithm odd levels run from right to left.
    bool ReadsLeftwards(int character) const { return placed[character].cluster->level % 2 == 1; }

    // Where a character begins in its own direction, and where a line ends in the label's.
    float LeadingEdge(int character) const {
        const Rect& bounds = characters[character].bounds;
        return ReadsLeftwards(character) ? bounds.XMax() : bounds.XMin();
    }
    float TrailingEdge(const Rect& bounds) const { return settings.rightToLeft ? bounds.XMin() : bounds.XMax(); }

    int NearestCharacter(const PlacedLine& line, float x) const {
        const auto distance = [&](int character) {
            const Rect& bounds = characters[character].bounds;
            return Math::Max(Math::Max(bounds.XMin() - x, x - bounds.XMax()), 0.0f);
        };
        // The line must have at least one character. On a tie the earlier one in reading order
        // wins.
        int nearest = line.firstCharacter;
        for (int character = line.firstCharacter + 1; character < line.endOfCharacters; ++character) {
            if (distance(character) < distance(nearest)) nearest = character;
        }
        return nearest;
    }

    // Nearer the end of a character than its beginning, in its own direction.
    bool IsPastMiddle(int character, float x) const {
        // For a character from 10 to 20, a point at 17 is past the middle when it reads
        // rightwards, but not when it reads leftwards.
        return (x >= characters[character].bounds.Center().x) != ReadsLeftwards(character);
    }

    void AppendLayer(UIMesh& mesh, Layer layer, Color labelColor, const TextEffects& labelEffects) const {
        for (const auto& [cluster, origin] : placed) {
            const RunStyle& style = shaped.styles[cluster->style];
            const TextEffects& effects = style.effects ? *style.effects : labelEffects;
            // A run's own colour still takes the label's alpha, so fading the label fades coloured
            // runs too.
            const Color color = style.color ? style.color->WithAlpha(style.color->a * labelColor.a) : labelColor;
            const LayerLook look = LookOf(layer, color, effects);
            // Skipping transparent layers means that text without borders costs one quad per glyph
            // instead of four.
            if (look.color.a <= 0) continue;

            // Icons are drawn with the face only and get neither outline nor shadow.
            if (cluster->sprite && layer == Layer::Face) AppendSprite(mesh, *cluster, origin, color);
            for (const ShapedGlyph& glyph :
                 std::span(shaped.glyphs).subspan(cluster->firstGlyph, cluster->glyphCount)) {
                Sprite& sprite = glyph.glyph->SpriteOf(look.spread, effects.eightSide);
                // The grown picture has to start that much further left and down to stay centred
                // on the glyph. A glyph at (10, 10) with a spread of 2 starts at (8, 8), and its
                // shadow at (9, 7).
                const Vector2 corner =
                    origin + glyph.offset + look.offset - Vector2::ONE * static_cast<float>(look.spread);
                mesh.AddSprite({corner, sprite.Size()}, sprite, look.color);
            }
        }
    }

    static void AppendSprite(UIMesh& mesh, const Cluster& cluster, Vector2 origin, Color textColor) {
        // An icon with a colour of its own takes only the text's alpha; any other is tinted with
        // the whole text colour.
        const Color color = cluster.spriteColor ? *cluster.spriteColor * Color(1, 1, 1, textColor.a) : textColor;
        mesh.AddSprite({origin + Vector2::UP * cluster.spriteBottom, cluster.sprite->Size()}, *cluster.sprite, color);
    }
};

REFLECT_ENUM(TextOverflow);

REFLECT(TextEffects) {
    FIELD(outline);
    FIELD(secondOutline);
    FIELD(shadow);
    FIELD(eightSide);
}

TextEffects TextEffects::Of(const Material& material) {
    TextEffects effects;
    if (material.IsKeywordEnabled("UNDERLAY_ON")) effects.outline = material.GetColor("_UnderlayColor");
    // Comes after the underlay because its colour replaces the underlay's when both are on.
    if (material.GetFloat("_Outline") > 0) {
        effects.outline = material.GetColor("_OutlineColor");
        effects.secondOutline = material.GetColor("_OutlineColor2");
    }
    if (material.GetFloat("_UseShadow") > 0) effects.shadow = material.GetColor("_ShadowColor");
    const std::string shaderName = material.GetShader() ? Strings::ToLower(material.GetShader()->Name()) : "";
    effects.eightSide = material.GetFloat("_EightSide") > 0 || shaderName.find("eight") != std::string::npos;
    return effects;
}

TextLayout::TextLayout(std::string_view text, const TextSettings& settings) : state(std::make_unique<State>()) {
    ++UILoop::WorkDone().textLayouts;
    state->settings = settings;
    // Replaced in the kept copy, which both shaping and the later placement read.
    if (!settings.font) state->settings.font = Font::Default();
    state->shaped = ShapedText::Shape(text, state->settings);
}

// The moves and the destructor are defined here because the unique_ptr needs State to be complete.
// Moving leaves the State at its address, so the pointers in its placements stay valid.
TextLayout::TextLayout(TextLayout&&) noexcept = default;

TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

TextLayout::~TextLayout() = default;

Vector2 TextLayout::Measure(float width) const {
    return state->shaped.clusters.empty() ? Vector2() : state->SizeOf(state->Lines(width));
}

bool TextLayout::Fits(Vector2 size) const {
    const std::vector<TextLine> lines = state->Lines(size.x);
    const Vector2 needed = state->SizeOf(lines);
    // A word of 120 in a room of 100 is broken into pieces that each fit, so the sizes alone would
    // pass; the cut word makes the answer false.
    return needed.x <= size.x + WIDTH_TOLERANCE && needed.y <= size.y + HEIGHT_TOLERANCE &&
           std::ranges::none_of(lines, &TextLine::cutsWord);
}

void TextLayout::Arrange(const Rect& area) {
    ++UILoop::WorkDone().textLayouts;
    state->placed.clear();
    state->characters.clear();
    state->placedLines.clear();
    state->isTruncated = false;

    std::vector<TextLine> lines = state->Lines(area.width);
    // Truncation precedes the measuring, since the vertical alignment and the paragraph lengths
    // below count only the lines that are kept.
    if (state->settings.overflow != TextOverflow::Overflow) state->Truncate(lines, area.Size());
    const Vector2 size = state->SizeOf(lines);
    state->renderedSize = state->shaped.clusters.empty() ? Vector2() : size;

    // In an area of height 100 whose top is at 100, text 40 high with a share of one half starts
    // at 100 - 30 = 70. Text taller than the area makes the difference negative and rises above
    // the top unless the share is 0.
    float top =
        area.YMax() - Math::Floor((area.height - size.y) * LeadingShare(state->settings.alignment, Axis::Vertical));
    const std::vector<bool> inLongParagraph = LinesInLongParagraphs(lines);
    for (size_t index = 0; index < lines.size(); ++index) {
        state->PlaceLine(lines[index], area, top, inLongParagraph[index]);
        top -= lines[index].Height() + state->LineGap();
    }
}

const std::vector<CharacterInfo>& TextLayout::Characters() const { return state->characters; }

Vector2 TextLayout::RenderedSize() const { return state->renderedSize; }

bool TextLayout::IsTruncated() const { return state->isTruncated; }

Rect TextLayout::CaretAt(int sourceIndex) const {
    if (state->placedLines.empty()) return {};
    // Finds the first line that starts after the index; the caret belongs to the one before it.
    // With lines starting at 0 and 6, index 5 is in the first and index 6 begins the second. An
    // index before the first start falls to the first line.
    const auto next = std::ranges::upper_bound(state->placedLines, sourceIndex, {}, &PlacedLine::sourceStart);
    const PlacedLine& line = next == state->placedLines.begin() ? *next : *std::prev(next);
    for (int character = line.firstCharacter; character < line.endOfCharacters; ++character) {
        // An index inside a character of several bytes moves on to the next character of the line.
        if (state->characters[character].sourceIndex < sourceIndex) continue;
        return {state->LeadingEdge(character), line.bounds.y, 0, line.bounds.height};
    }
    return {state->TrailingEdge(line.bounds), line.bounds.y, 0, line.bounds.height};
}

int TextLayout::SourceIndexAt(Vector2 point) const {
    if (state->placedLines.empty()) return 0;
    const auto lastLine = std::prev(state->placedLines.end());
    // The last line is left out of the search, so that points below everything fall to it. Points
    // above the text get the first line, and those in a gap get the line beneath the gap.
    const auto line = std::find_if(state->placedLines.begin(), lastLine,
                                   [&](const PlacedLine& candidate) { return point.y >= candidate.bounds.YMin(); });
    if (line->firstCharacter == line->endOfCharacters) return state->shaped.sourceLength;

    const int nearest = state->NearestCharacter(*line, point.x);
    if (!state->IsPastMiddle(nearest, point.x)) return state->characters[nearest].sourceIndex;
    if (nearest + 1 < line->endOfCharacters) return state->characters[nearest + 1].sourceIndex;
    // The index after an earlier line's last character would put the caret at the start of the
    // next line, so the one before that character is returned to stay on the line that was hit.
    return line == lastLine ? state->shaped.sourceLength : state->characters[nearest].sourceIndex;
}

void TextLayout::AppendQuads(UIMesh& mesh, Color color, const TextEffects& effects) const {
    for (const Layer layer : {Layer::Shadow, Layer::SecondOutline, Layer::Outline, Layer::Face}) {
        state->AppendLayer(mesh, layer, color, effects);
    }
}

}  // namespace engine
