#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}

namespace MirelightTechnology {

class TextStyle;

// Gives the label of its object a style, whenever it is enabled.
class TextStyleComponent : public Behaviour {
public:
    Ref<TextStyle> CurrentTextStyle() const { return textStyle; }
    void SetTextStyle(const Ref<TextStyle>& newStyle);
    void SetCustomLineSpacing(bool hasCustomSpacing, float lineSpacing);

    void ApplyStyle();
    static void RefreshAll();

    bool ShouldIncreaseLineSpacingForCurrentLanguage() const;

private:
    REFLECTED(TextStyleComponent);

    void OnEnable() override;

    // Also notes the label's authored line spacing, before any style changes it.
    void FindLabel();

    Ref<TextStyle> textStyle;
    bool staticFont = false;
    bool hasCustomColor = false;
    Color customColor = Color::WHITE;
    bool hasCustomOutlineColor = false;
    Color customOutlineColor = Color::WHITE;
    bool hasCustomLineSpacing = false;
    float customLineSpacing = 0;
    bool increaseLineSpacingForAsianFonts = false;
    int asianFontsLineSpacingIncrease = 12;
    bool icnIfChinese = true;
    bool icnIfJapanese = false;
    bool icnIfKorean = false;
    std::optional<float> originalLineSpacing;
    Weak<TextLabel> label;
};

// Keeps its label in the style's own font in every language.
class StaticFontLabel : public Behaviour {};

// A second look for the label of its object, which code switches on and off.
class CustomFontSettings : public Behaviour {
public:
    enum class CustomParamType { Color };

    struct CustomParameterSetting {
        CustomParamType pType = CustomParamType::Color;
        Color color;
        float value = 0;
    };

    List<CustomParameterSetting> customParams;

    void Apply();
    void Restore();

private:
    void CaptureOriginals();
    void SetParameters(const List<CustomParameterSetting>& parameters);

    std::optional<List<CustomParameterSetting>> originalParams;
};

namespace MireTextLabelUtils {

// Sizes the label to the smallest box of that shape which holds its text. A text that needs more than `maxHeight`
// makes the label taller than `heightForScroll`.
void FitToAspectOrOverflowAndGetScrollHeight(const Ref<TextLabel>& label, float aspectRatio, float minHeight,
                                             float maxHeight, float& heightForScroll, float step = 5);

}  // namespace MireTextLabelUtils
}  // namespace MirelightTechnology
