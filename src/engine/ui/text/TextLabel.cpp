/*
 * Shapes a label's text lazily and turns it into quads. One layout at the largest size is cached
 * for measuring, and auto-sizing adds a second, smaller one when the first does not fit the
 * rectangle. A change to the text or its style drops both, and the next measurement or mesh build
 * shapes again. Preferred sizes come from the full-size layout alone, while drawing and character
 * queries use whichever layout was arranged.
 */
#include "engine/ui/text/TextLabel.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr Color SELECTION_COLOR{0.45f, 0.6f, 0.9f, 0.5f};

}  // namespace

REFLECT(TextLabel, Graphic, ILayoutElement) {
    FIELD(text).ShortForm();
    FIELD(font);
    FIELD(fontSize);
    FIELD(autoSize);
    FIELD(fontSizeMin);
    FIELD(fontSizeMax);
    FIELD(alignment);
    FIELD(justify);
    FIELD(wrap);
    FIELD(overflow);
    FIELD(margin);
    FIELD(lineSpacing);
    FIELD(characterSpacing);
    FIELD(wordSpacing);
    FIELD(richText);
    FIELD(rightToLeft);
    FIELD(effects);
    METHOD(SetText);
    // Fields written by reflection do not pass through ChangeText, so the caches are dropped here
    // instead.
    AFTER_FIELD_SET(SetTextDirty);
}

TextLabel::TextLabel() = default;

TextLabel::~TextLabel() = default;

Ref<Font> TextLabel::GetFont() const { return font ? font : Font::Default(); }

float TextLabel::FontSize() const { return fontSize > 0 ? fontSize : static_cast<float>(GetFont()->DefaultSize()); }

void TextLabel::SetPreprocessor(const Ref<ITextPreprocessor>& value) {
    preprocessor = value;
    SetTextDirty();
}

void TextLabel::SetMaterial(const Ref<Material>& value) {
    Graphic::SetMaterial(value);
    // BuildMesh reads the effects out of the material, so the quads must be rebuilt; the shaped
    // text stays valid.
    SetMeshDirty();
}

float TextLabel::PreferredWidth() { return PreferredSize().x; }

float TextLabel::PreferredHeight() { return PreferredSize(GetRectTransform()->Size().x).y; }

Vector2 TextLabel::PreferredSize(float width) { return MeasureWithMargin(FullSizeLayout(), width); }

Vector2 TextLabel::PreferredSizeOf(const std::string& otherText, float width) const {
    return MeasureWithMargin(Shape(otherText, LargestSize()), width);
}

bool TextLabel::KeepsWholeWordsAt(float width) {
    const float inside = width - margin.Total(Axis::Horizontal);
    return FullSizeLayout().Fits(Vector2(inside, Math::INFINITE));
}

const TextLayout& TextLabel::CurrentLayout() {
    // Comes first because a changed font clears arrangedArea here, which makes the area below
    // count as new.
    FullSizeLayout();
    const Rect area = margin.Shrink(GetRectTransform()->GetRect());
    const bool isNewArea = Change(arrangedArea, std::optional(area));
    if (isNewArea && autoSize) ShrinkToFit(area.Size());
    TextLayout& layout = shrunkLayout ? *shrunkLayout : *fullSizeLayout;
    if (isNewArea) layout.Arrange(area);
    return layout;
}

void TextLabel::ForceMeshUpdate() { SetTextDirty(); }

void TextLabel::BuildMesh(UIMesh& target) {
    const TextLayout& layout = CurrentLayout();
    for (const CharacterInfo& character : layout.Characters()) {
        // Characters come in reading order, so the first one at or past the end stops the search.
        // A selection from 2 to 5 marks the bytes 2, 3 and 4.
        if (character.sourceIndex >= editMarks.selectionEnd) break;
        if (character.sourceIndex >= editMarks.selectionStart) target.AddSolid(character.bounds, SELECTION_COLOR);
    }
    // The base class is named because this class's own override returns null.
    const Material* own = Graphic::DrawingMaterial();
    layout.AppendQuads(target, GetColor(), own && own != DefaultMaterial().Get() ? TextEffects::Of(*own) : effects);
    if (editMarks.caret) {
        const Rect caret = layout.CaretAt(*editMarks.caret);
        target.AddSolid({caret.x, caret.y, 1, caret.height}, GetColor());
    }
}

bool TextLabel::IsMeshOutdated() const { return shapedFont != GetFont(); }

void TextLabel::SetTextDirty() {
    fullSizeLayout.reset();
    shrunkLayout.reset();
    // Were the old area kept, CurrentLayout would take a freshly shaped layout for one already
    // arranged.
    arrangedArea.reset();
    SetMeshDirty();
    SetLayoutDirty();
}

TextLayout TextLabel::Shape(const std::string& source, float size) const {
    return {preprocessor ? preprocessor->PreprocessText(source) : source,
            {.font = GetFont(),
             .fontSize = Math::RoundToInt(size),
             .alignment = alignment,
             .overflow = overflow,
             .wrap = wrap,
             .justify = justify,
             .richText = richText,
             .rightToLeft = rightToLeft,
             .lineSpacing = lineSpacing,
             .characterSpacing = characterSpacing,
             .wordSpacing = wordSpacing}};
}

TextLayout& TextLabel::FullSizeLayout() {
    if (fullSizeLayout && IsMeshOutdated()) SetTextDirty();
    if (!fullSizeLayout) {
        shapedFont = GetFont();
        fullSizeLayout = Shape(text, LargestSize());
    }
    return *fullSizeLayout;
}

void TextLabel::ShrinkToFit(Vector2 room) {
    shrunkLayout.reset();
    if (fullSizeLayout->Fits(room)) return;
    // The rounded maximum has just failed, so the search starts one below it: 14.4 with a minimum
    // of 8 tries 13, 12 and so on down to 8. If nothing fits, the last size tried stays.
    for (float size = Math::Round(FontSizeMax()) - 1; size >= Math::Max(fontSizeMin, 1); --size) {
        shrunkLayout = Shape(text, size);
        if (shrunkLayout->Fits(room)) return;
    }
}

Vector2 TextLabel::MeasureWithMargin(const TextLayout& layout, float width) const {
    // Text is broken within the width less the margins, which are then added back, so an empty
    // text still measures as its margins.
    const Vector2 margins(margin.Total(Axis::Horizontal), margin.Total(Axis::Vertical));
    return layout.Measure(width - margins.x) + margins;
}

}  // namespace engine
