#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

// Rewrites a label's text on its way to the screen.
class ITextPreprocessor {
public:
    virtual ~ITextPreprocessor() = default;
    virtual std::string PreprocessText(const std::string& text) = 0;
};

// Rich text in a rectangle. All measures are current whenever they are asked for, active or not.
class TextLabel : public Graphic, public ILayoutElement {
public:
    TextLabel();
    ~TextLabel() override;

    const std::string& Text() const { return text; }
    void SetText(std::string value) { ChangeText(text, value); }

    // The default font stands in for none, and for one that was destroyed.
    Ref<Font> GetFont() const;
    void SetFont(const Ref<Font>& value) { ChangeText(font, value); }
    // The font's own size until one is set.
    float FontSize() const;
    void SetFontSize(float value) { ChangeText(fontSize, value); }

    // Uses the largest whole size between the two limits at which the text fits.
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value) { ChangeText(autoSize, value); }
    void SetFontSizeMin(float value) { ChangeText(fontSizeMin, value); }
    float FontSizeMax() const { return fontSizeMax > 0 ? fontSizeMax : FontSize(); }
    void SetFontSizeMax(float value) { ChangeText(fontSizeMax, value); }

    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value) { ChangeText(alignment, value); }
    void SetJustify(bool value) { ChangeText(justify, value); }
    bool Wrap() const { return wrap; }
    void SetWrap(bool value) { ChangeText(wrap, value); }
    TextOverflow Overflow() const { return overflow; }
    void SetOverflow(TextOverflow value) { ChangeText(overflow, value); }
    Insets Margin() const { return margin; }
    void SetMargin(Insets value) { ChangeText(margin, value); }

    // In hundredths of the font size.
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { ChangeText(lineSpacing, value); }
    float CharacterSpacing() const { return characterSpacing; }
    void SetCharacterSpacing(float value) { ChangeText(characterSpacing, value); }
    float WordSpacing() const { return wordSpacing; }
    void SetWordSpacing(float value) { ChangeText(wordSpacing, value); }

    void SetRichText(bool value) { ChangeText(richText, value); }
    // Lays the characters leftwards, and nothing more.
    bool IsRightToLeft() const { return rightToLeft; }
    void SetRightToLeft(bool value) { ChangeText(rightToLeft, value); }
    Ref<ITextPreprocessor> Preprocessor() const { return preprocessor; }
    void SetPreprocessor(const Ref<ITextPreprocessor>& value);

    // A label's material only supplies its effects, in place of these.
    const TextEffects& Effects() const { return effects; }
    void SetEffects(const TextEffects& value) { ChangeMesh(effects, value); }
    void SetMaterial(const Ref<Material>& value) override;
    Material* DrawingMaterial() const override { return nullptr; }

    // With the margins. The width is that of the unwrapped text, the height that at the present width.
    float PreferredWidth() override;
    float PreferredHeight() override;
    Vector2 PreferredSize(float width = Math::INFINITE);
    // The same for another text in this label's style.
    Vector2 PreferredSizeOf(const std::string& otherText, float width = Math::INFINITE) const;
    // Whether the text wraps at that width, margins included, between words only: no word is cut in two.
    bool KeepsWholeWordsAt(float width);

    // The text as it is set in the rectangle now, in local space.
    const TextLayout& CurrentLayout();
    Vector2 RenderedSize() { return CurrentLayout().RenderedSize(); }
    const std::vector<CharacterInfo>& Characters() { return CurrentLayout().Characters(); }

    // Lays the text out anew. Needed only after a change that the label cannot see, such as in its preprocessor.
    void ForceMeshUpdate();

    // For text fields: the bytes to show as selected, and the place of the caret if it shows.
    struct EditMarks {
        int selectionStart = 0;
        int selectionEnd = 0;
        std::optional<int> caret;
        bool operator==(const EditMarks&) const = default;
    };
    void SetEditMarks(const EditMarks& value) { ChangeMesh(editMarks, value); }

protected:
    void BuildMesh(UIMesh& target) override;
    bool IsMeshOutdated() const override;

private:
    REFLECTED(TextLabel);

    template <class T>
    void ChangeText(T& field, const T& value) {
        if (Change(field, value)) SetTextDirty();
    }

    void SetTextDirty();
    TextLayout Shape(const std::string& source, float size) const;
    float LargestSize() const { return autoSize ? FontSizeMax() : FontSize(); }
    TextLayout& FullSizeLayout();
    void ShrinkToFit(Vector2 room);
    Vector2 MeasureWithMargin(const TextLayout& layout, float width) const;

    std::string text;
    Ref<Font> font;
    float fontSize = 0;
    bool autoSize = false;
    float fontSizeMin = 8;
    float fontSizeMax = 0;
    Alignment alignment = Alignment::TopLeft;
    bool justify = false;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    Insets margin;
    float lineSpacing = 0;
    float characterSpacing = 0;
    float wordSpacing = 0;
    bool richText = true;
    bool rightToLeft = false;
    TextEffects effects;

    Weak<ITextPreprocessor> preprocessor;
    EditMarks editMarks;
    Weak<Font> shapedFont;
    std::optional<TextLayout> fullSizeLayout;
    std::optional<TextLayout> shrunkLayout;  // only while auto-sizing has to shrink the text
    std::optional<Rect> arrangedArea;
};

}  // namespace engine
