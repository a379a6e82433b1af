/*
 * Shapes a text into clusters in reading order with HarfBuzz, then cuts them into lines of a given
 * width. The markup's styles are resolved first, since each later step reads fonts and metrics
 * from them. Characters with glyphs are then shaped in runs, while icons, gaps, tabs and
 * zero-width characters get clusters directly. Clusters refer to styles and glyphs by index, and
 * each owns an unbroken stretch of the glyph list, so the glyphs of one must all be added before
 * the next begins. Breaking lines only reads the result, so one shaped text can be broken at
 * several widths.
 */
#include "engine/ui/text/ShapedText.h"

#include <hb.h>

#include "engine/core/text/Unicode.h"
#include "engine/render/Material.h"
#include "engine/ui/text/BidiLevels.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/LetterFit.h"
#include "engine/ui/text/LineBreaking.h"
#include "engine/ui/text/Markup.h"

namespace engine {
namespace {

constexpr float SUBPIXELS = 64;
// Summed advances may pass the width by a rounding error; without this, a line that fits exactly
// could wrap.
constexpr float WIDTH_TOLERANCE = 0.01f;
constexpr float SPRITE_GAP = 1;
constexpr float SPACES_PER_TAB = 4;

// Ligatures would merge characters that a caret must be able to part, and blur at these sizes.
constexpr hb_feature_t FEATURES[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, static_cast<unsigned>(-1)},
                                     {HB_TAG('c', 'l', 'i', 'g'), 0, 0, static_cast<unsigned>(-1)}};

// All runs share this one buffer, so a caller must be done with its glyphs before the next call.
// Clearing also drops the content type and the direction, which is why AddRun sets them each time.
hb_buffer_t* EmptyBuffer() {
    static hb_buffer_t* const buffer = hb_buffer_create();
    hb_buffer_clear_contents(buffer);
    return buffer;
}

hb_script_t ScriptOf(char32_t character) { return hb_unicode_script(hb_unicode_funcs_get_default(), character); }

bool HasGlyph(const MarkupElement& element) {
    return element.kind == MarkupElement::Kind::Character && element.character != U'\t' &&
           !IsZeroWidth(element.character);
}

// An icon reads like any other object in a line, and a gap like a blank.
char32_t BidiStandIn(const MarkupElement& element) {
    switch (element.kind) {
        case MarkupElement::Kind::Sprite: return U'\uFFFC';
        case MarkupElement::Kind::Space: return U' ';
        case MarkupElement::Kind::Character: break;
    }
    return element.character;
}

// Puts in exactly one character for each element, so that a level can be looked up by the
// element's index.
BidiLevels LevelsOf(const Markup& markup, bool rightToLeft) {
    std::u32string text;
    text.reserve(markup.elements.size());
    for (const MarkupElement& element : markup.elements) text += BidiStandIn(element);
    return ResolveBidiLevels(text, rightToLeft);
}

class Shaper {
public:
    Shaper(const Markup& markup, const TextSettings& settings)
        : markup(markup), settings(settings), bidi(LevelsOf(markup, settings.rightToLeft)) {}

    ShapedText Shape() {
        // Must come first: choosing a face and beginning a cluster both read the resolved styles.
        for (const MarkupStyle& style : markup.styles) shaped.styles.push_back(Resolve(style));
        shaped.clusters.reserve(markup.elements.size());
        for (size_t index = 0; index < markup.elements.size();) {
            if (HasGlyph(markup.elements[index])) {
                index = AddRun(index);
            } else {
                AddWithoutGlyph(index++);
            }
        }
        if (settings.overflow == TextOverflow::Ellipsis) ShapeEllipsis();
        return std::move(shaped);
    }

private:
    // Another font keeps the proportion between the two fonts' own sizes.
    RunStyle Resolve(const MarkupStyle& tags) const {
        RunStyle style{.font = settings.font, .fontSize = settings.fontSize, .color = tags.color};
        // A label at size 20 whose font has default size 16 gives a tagged font of default size 12
        // the size 20 * 12 / 16 = 15. An unknown font name keeps the label's font and size.
        if (const Ref<Font> font = tags.font.empty() ? nullptr : Font::Find(tags.font)) {
            style.font = font;
            style.fontSize = settings.fontSize * font->DefaultSize() / Math::Max(1, settings.font->DefaultSize());
        }
        style.metrics = style.font->MetricsAt(style.fontSize);
        if (const Ref<Material> material = Font::FindMaterial(tags.material))
            style.effects = TextEffects::Of(*material);
        return style;
    }

    FontFace& FaceOf(const MarkupElement& element) const {
        const RunStyle& style = shaped.styles[element.style];
        return style.font->FaceFor(element.character, style.fontSize);
    }

    // A run is of one face, one script and one direction. Punctuation is a script of its own; in a run that reads
    // right to left its brackets are mirrored.
    size_t EndOfRun(size_t first, const FontFace& face) const {
        const hb_script_t script = ScriptOf(markup.elements[first].character);
        const auto continuesRun = [&](size_t index) {
            const MarkupElement& element = markup.elements[index];
            if (!HasGlyph(element) || bidi.levels[index] != bidi.levels[first]) return false;
            // A mark has no script of its own to match. It stays in the run if the face can draw
            // it, so that HarfBuzz can set it on its letter.
            if (Unicode::IsMark(element.character) && face.GlyphId(element.character) != 0) return true;
            return ScriptOf(element.character) == script && &FaceOf(element) == &face;
        };
        size_t end = first + 1;
        while (end < markup.elements.size() && continuesRun(end)) ++end;
        return end;
    }

    // The clusters of a run that reads right to left are put back into reading order; the line puts them the
    // other way round again when it is placed.
    size_t AddRun(size_t first) {
        FontFace& face = FaceOf(markup.elements[first]);
        const size_t end = EndOfRun(first, face);
        const bool readsLeftwards = bidi.levels[first] % 2 == 1;
        hb_buffer_t* buffer = EmptyBuffer();
        hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
        // Each character carries its element's index as cluster number, by which TakeGlyphs finds
        // the element again.
        for (size_t index = first; index < end; ++index) hb_buffer_add(buffer, markup.elements[index].character, index);
        // Guessing fills in script and language, but also takes the direction from the script. The
        // direction is therefore set afterwards, from the resolved level.
        hb_buffer_guess_segment_properties(buffer);
        hb_buffer_set_direction(buffer, readsLeftwards ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_shape(face.Shaper(), buffer, FEATURES, std::size(FEATURES));
        // Glyphs within a cluster keep their order, so marks still follow the pen positions they
        // were shaped for.
        if (readsLeftwards) hb_buffer_reverse_clusters(buffer);
        TakeGlyphs(buffer, face, readsLeftwards);
        return end;
    }

    // Advances are the hinted ones of the pictures, without kerning, so that the gaps stay even.
    void TakeGlyphs(hb_buffer_t* buffer, FontFace& face, bool readsLeftwards) {
        // Marks where this run begins, so that FitCapitals leaves earlier runs alone.
        const size_t firstCluster = shaped.clusters.size();
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        // Glyphs with the same number form one cluster. A letter at element 5 and its mark at 6
        // both come back as 5, so element 6 gets no cluster of its own.
        for (unsigned index = 0; index < count;) {
            const unsigned element = infos[index].cluster;
            Cluster& cluster = BeginCluster(element);
            for (; index < count && infos[index].cluster == element; ++index) {
                const Vector2 offset(Math::Round(static_cast<float>(positions[index].x_offset) / SUBPIXELS),
                                     Math::Round(static_cast<float>(positions[index].y_offset) / SUBPIXELS));
                // HarfBuzz's advance tells only whether the pen moves at all; the distance comes
                // from the glyph itself. A mark with no advance thus leaves the pen in place.
                AddGlyph(cluster, face.GetGlyph(infos[index].codepoint), offset, positions[index].x_advance != 0);
            }
            // A fallback face can be opened larger than the style asks, for example at 12 pixels
            // for a size of 10. The cluster then needs the face's own height.
            const bool isFallback = face.Metrics().size > shaped.styles[cluster.style].metrics.size;
            if (isFallback) MakeRoom(cluster, face.Metrics().ascent, face.Metrics().descent);
            cluster.advance += Spacing(settings.characterSpacing + (cluster.isBlank ? settings.wordSpacing : 0));
        }
        // The gap is measured from the left glyph to the right one, which matches reading order
        // only in runs that read left to right.
        if (!readsLeftwards) FitCapitals(firstCluster, face);
    }

    // Hinting rounds some capitals' advances up, which leaves a blank before the next letter; such a pair is brought
    // back to the room the face leaves between its lower-case letters.
    void FitCapitals(size_t firstCluster, FontFace& face) {
        const std::optional<int> usualGap = face.UsualLetterGap();
        if (!usualGap) return;
        for (size_t index = firstCluster + 1; index < shaped.clusters.size(); ++index) {
            Cluster& capital = shaped.clusters[index - 1];
            const Cluster& next = shaped.clusters[index];
            // Needs one inked glyph on each side, which leaves out pairs with a blank and letters
            // whose marks are separate glyphs.
            if (capital.glyphCount != 1 || next.glyphCount != 1) continue;
            if (!LetterFit::IsFittedPair(capital.character, next.character)) continue;
            const std::optional<int> gap = LetterFit::InkGapBetween(*shaped.glyphs[capital.firstGlyph].glyph,
                                                                    *shaped.glyphs[next.firstGlyph].glyph);
            // With a gap of 3 and a usual gap of 1 the advance shrinks by 2. Closer pairs are not
            // pushed apart, and letter spacing already added to the advance remains.
            if (gap && *gap > *usualGap) capital.advance -= static_cast<float>(*gap - *usualGap);
        }
    }

    void AddGlyph(Cluster& cluster, Glyph& glyph, Vector2 offset, bool advances) {
        const Vector2 pen(cluster.advance, shaped.styles[cluster.style].metrics.baseline);
        // A glyph without ink, such as a space, is not stored but still moves the pen.
        if (glyph.HasInk()) {
            shaped.glyphs.push_back({&glyph, pen + offset + glyph.bearing});
            ++cluster.glyphCount;
        }
        if (advances) cluster.advance += glyph.advance;
    }

    void AddWithoutGlyph(size_t index) {
        const MarkupElement& element = markup.elements[index];
        Cluster& cluster = BeginCluster(index);
        if (element.kind == MarkupElement::Kind::Sprite) {
            PutSprite(cluster, markup.sprites[element.sprite]);
        } else if (element.kind == MarkupElement::Kind::Space) {
            // The element's character is a space, so BeginCluster marked it blank. Undoing that
            // makes a gap keep its width at the end of a line, while a break after it stays
            // possible.
            cluster.advance = element.width;
            cluster.isBlank = false;
        } else if (element.character == U'\t') {
            const RunStyle& style = shaped.styles[element.style];
            FontFace& face = style.font->FaceFor(U' ', style.fontSize);
            // A tab is a fixed four spaces wide, wherever in the line it stands.
            cluster.advance = SPACES_PER_TAB * face.GetGlyph(face.GlyphId(U' ')).advance;
        }
    }

    // An icon sits on the baseline. One taller than the capitals sinks, as far as descenders do, to stay centred.
    void PutSprite(Cluster& cluster, const MarkupSprite& tag) const {
        cluster.sprite = tag.name.empty() ? nullptr : Sprite::Find(tag.name);
        // An icon that isn't found leaves a cluster without width, so indices and caret positions
        // still have something to refer to.
        if (!cluster.sprite) return;
        const Vector2 size = cluster.sprite->Size();
        const FontMetrics& metrics = shaped.styles[cluster.style].metrics;
        // With capitals 10 high and a descent of -4, an icon 8 high stays at 0, one of 14 sinks to
        // -2, and one of 24 would need -7 but stops at -4.
        cluster.spriteBottom = Math::Clamp(Math::Ceil((metrics.capHeight - size.y) / 2), metrics.descent, 0);
        // Left unset only for a tinted icon without a colour of its own, which then follows the
        // text.
        if (tag.color || !tag.takesTextColor) cluster.spriteColor = tag.color.value_or(Color::WHITE);
        cluster.advance = size.x + SPRITE_GAP;
        MakeRoom(cluster, cluster.spriteBottom + size.y, cluster.spriteBottom);
    }

    void ShapeEllipsis() {
        FontFace& face = settings.font->FaceFor(U'…', settings.fontSize);
        // Stands for no element, so it is built without BeginCluster. Its style stays 0, the
        // label's own, and its glyph lies behind those of the text.
        shaped.ellipsis = {.character = U'…',
                           .firstGlyph = static_cast<int>(shaped.glyphs.size()),
                           .level = static_cast<uint8_t>(settings.rightToLeft ? 1 : 0),
                           .paragraphLevel = static_cast<uint8_t>(settings.rightToLeft ? 1 : 0)};
        AddGlyph(shaped.ellipsis, face.GetGlyph(face.GlyphId(U'…')), {}, true);
    }

    Cluster& BeginCluster(size_t index) {
        const MarkupElement& element = markup.elements[index];
        const FontMetrics& metrics = shaped.styles[element.style].metrics;
        // Compares with the element before, not the cluster before, since a mark may have been
        // merged into its letter. The first element has no break before it.
        const bool canBreak = index > 0 && !element.isGluedToPrevious &&
                              CanBreakBetween(markup.elements[index - 1].character, element.character);
        // The returned reference holds until the next cluster is added, as the list may then move.
        shaped.clusters.push_back({.character = element.character,
                                   .sourceIndex = element.sourceIndex,
                                   .style = element.style,
                                   .firstGlyph = static_cast<int>(shaped.glyphs.size()),
                                   .level = bidi.levels[index],
                                   .paragraphLevel = bidi.paragraphLevels[index],
                                   .ascent = metrics.ascent,
                                   .descent = metrics.descent,
                                   .canBreakBefore = canBreak,
                                   .isBlank = IsBreakingSpace(element.character) || element.character == U'\n'});
        return shaped.clusters.back();
    }

    static void MakeRoom(Cluster& cluster, float ascent, float descent) {
        cluster.ascent = Math::Max(cluster.ascent, ascent);
        // Descents are negative, so the smaller one reaches lower.
        cluster.descent = Math::Min(cluster.descent, descent);
    }

    float Spacing(float hundredths) const {
        // The setting is in hundredths of the font size: 5 at size 20 gives 1 pixel. Rounding
        // keeps the pen on whole pixels.
        return Math::Round(hundredths * static_cast<float>(settings.fontSize) / 100);
    }

    // Both are references, so the markup and settings must outlive the shaper. In
    // ShapedText::Shape the parsed markup is a temporary that lasts until the end of that
    // statement.
    const Markup& markup;
    const TextSettings& settings;
    const BidiLevels bidi;  // one for each element of the markup
    ShapedText shaped;
};

}  // namespace

ShapedText ShapedText::Shape(std::string_view text, const TextSettings& settings) {
    ShapedText shaped = Shaper(ParseMarkup(text, settings.richText), settings).Shape();
    shaped.sourceLength = static_cast<int>(text.size());
    return shaped;
}

std::vector<TextLine> ShapedText::BreakLines(float width) const {
    // An empty text still gets this one line. While clusters remain, NextLine takes at least one,
    // so the loop comes to an end.
    std::vector<TextLine> lines = {NextLine(0, width)};
    while (lines.back().end < std::ssize(clusters)) lines.push_back(NextLine(lines.back().end, width));
    if (!clusters.empty() && clusters.back().character == U'\n') lines.push_back(NextLine(lines.back().end, width));
    return lines;
}

TextLine ShapedText::LineOf(int first, int end) const {
    // Starting from the label's own metrics gives a line without clusters a height too.
    TextLine line{first, end, 0, styles.front().metrics.ascent, styles.front().metrics.descent};
    float pen = 0;
    for (int index = first; index < end; ++index) {
        const Cluster& cluster = clusters[index];
        pen += cluster.advance;
        // Blanks count once something visible follows: advances 5, 5 and a blank of 3 give a width
        // of 10, not 13.
        if (!cluster.isBlank) line.width = pen;
        line.ascent = Math::Max(line.ascent, cluster.ascent);
        line.descent = Math::Min(line.descent, cluster.descent);
    }
    return line;
}

TextLine ShapedText::NextLine(int first, float width) const {
    const int count = static_cast<int>(clusters.size());
    int lastBreak = first;
    float pen = 0;
    for (int index = first; index < count; ++index) {
        const Cluster& cluster = clusters[index];
        if (cluster.character == U'\n') return LineOf(first, index + 1);
        // Noted before the width is checked, so that the cluster that overflows can itself begin
        // the next line.
        if (cluster.canBreakBefore) lastBreak = index;
        pen += cluster.advance;
        // The first cluster is taken however wide it is, or no progress would be made. Blanks may
        // hang past the edge.
        if (index == first || cluster.isBlank || pen <= width + WIDTH_TOLERANCE) continue;

        // With advances of 5 and a width of 22, "aa bb" overflows at the last b, with pen 25, and
        // breaks before the first b. "aaaaa" has no break, so it is cut before its fifth letter.
        TextLine line = LineOf(first, lastBreak > first ? lastBreak : index);
        line.isWrapped = true;
        line.cutsWord = lastBreak == first;
        return line;
    }
    return LineOf(first, count);
}

}  // namespace engine
