/*
 * Gives a text label its look from a shared style plus per-component overrides of colour, outline
 * colour and line spacing. ApplyStyle is where these meet: enabling, a new style, new spacing and
 * RefreshAll lead to it, and it finds the label before it touches the spacing. The rest works on
 * labels by itself: one component swaps a label's colour and brings it back, and a helper searches
 * for the smallest box of a given shape that holds a text.
 */
#include "game/ui/framework/TextStyleComponent.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/hud/UIObjectBubbleManager.h"

namespace MirelightTechnology {

REFLECT(TextStyleComponent, Behaviour) {
    FIELD(textStyle).ShortForm();
    FIELD(staticFont);
    FIELD(hasCustomColor);
    FIELD(customColor);
    FIELD(hasCustomOutlineColor);
    FIELD(customOutlineColor);
    FIELD(hasCustomLineSpacing);
    FIELD(customLineSpacing);
    FIELD(increaseLineSpacingForAsianFonts);
    FIELD(asianFontsLineSpacingIncrease);
    FIELD(icnIfChinese);
    FIELD(icnIfJapanese);
    FIELD(icnIfKorean);
    FIELD(originalLineSpacing);
    FIELD(label);
}

void TextStyleComponent::OnEnable() {
    FindLabel();
    if (textStyle) ApplyStyle();
}

void TextStyleComponent::FindLabel() {
    if (!label) label = GetComponent<TextLabel>();
    // Noted once and then kept, so that applying the style again adds the language increase to the
    // authored spacing and not to an earlier sum.
    if (label && !originalLineSpacing) originalLineSpacing = label->LineSpacing();
}

void TextStyleComponent::ApplyStyle() {
    if (!textStyle) {
        Log::Error("Null style on go:[{}]", Name());
        return;
    }
    // RefreshAll also reaches components whose OnEnable has not run yet, so the label is looked up
    // here as well.
    FindLabel();
    textStyle->ApplyStyle(label, staticFont, hasCustomColor ? std::optional(customColor) : std::nullopt,
                          hasCustomOutlineColor ? std::optional(customOutlineColor) : std::nullopt);
    // Has to come before the spacing is read: without a label, originalLineSpacing may still be
    // empty.
    if (!label) return;

    const float spacing = hasCustomLineSpacing ? customLineSpacing : *originalLineSpacing;
    // An authored spacing of 10 with the default increase of 12 gives 22 in zh_cn if the increase
    // is switched on, and 10 again once RefreshAll runs in English.
    label->SetLineSpacing(spacing +
                          (ShouldIncreaseLineSpacingForCurrentLanguage() ? asianFontsLineSpacingIncrease : 0));
}

void TextStyleComponent::SetTextStyle(const Ref<TextStyle>& newStyle) {
    if (!newStyle) {
        Log::Warning("Can't find TextStyle!");
    } else if (newStyle != textStyle) {
        textStyle = newStyle;
        ApplyStyle();
    }
}

void TextStyleComponent::SetCustomLineSpacing(bool hasCustomSpacing, float lineSpacing) {
    hasCustomLineSpacing = hasCustomSpacing;
    customLineSpacing = lineSpacing;
    // On a disabled component the values just wait: OnEnable applies them, provided there is a
    // style.
    if (IsActiveAndEnabled()) ApplyStyle();
}

bool TextStyleComponent::ShouldIncreaseLineSpacingForCurrentLanguage() const {
    if (!increaseLineSpacingForAsianFonts) return false;
    const std::string lang = MireLocBase::CurrentLang();
    if (lang == "zh_cn" || lang == "zh_cht") return icnIfChinese;
    return (lang == "ja" && icnIfJapanese) || (lang == "ko" && icnIfKorean);
}

void TextStyleComponent::RefreshAll() {
    // Hidden windows too: a window prints its key tips before it shows, by the direction its labels have then.
    for (const Ref<TextStyleComponent>& styled : Scenes::FindComponents<TextStyleComponent>(Inactive::Include))
        styled->ApplyStyle();
    // The bubbles over the world keep the size they were laid out at, which a wider font would overrun.
    if (const Ref<hollowmere::UIObjectBubbleManager> bubbles = hollowmere::UIObjectBubbleManager::Instance()) {
        bubbles->RedrawShownBubbles();
    }
}

REFLECT(StaticFontLabel, Behaviour) {}

REFLECT_ENUM(CustomFontSettings::CustomParamType);

REFLECT(CustomFontSettings::CustomParameterSetting) {
    FIELD(pType);
    FIELD(color);
    FIELD(value);
}

REFLECT(CustomFontSettings, Behaviour) {
    FIELD(customParams);
    METHOD(Apply);
    METHOD(Restore);
}

void CustomFontSettings::Apply() {
    // Must precede the change, or the custom colour would be noted as the original. Restore
    // captures too, so calling it first leaves the label as it is.
    CaptureOriginals();
    SetParameters(customParams);
}

void CustomFontSettings::Restore() {
    CaptureOriginals();
    SetParameters(*originalParams);
}

void CustomFontSettings::CaptureOriginals() {
    // Later colours of the label are not noted; Restore goes back to the one found at the first
    // call.
    if (originalParams) return;
    const Color color = GetComponent<TextLabel>()->GetColor();
    originalParams = customParams.Map([&](const auto& custom) { return CustomParameterSetting{custom.pType, color}; });
}

void CustomFontSettings::SetParameters(const List<CustomParameterSetting>& parameters) {
    for (const CustomParameterSetting& parameter : parameters) {
        if (parameter.pType != CustomParamType::Color) throw ArgumentException("Unknown type of font parameter");
        GetComponent<TextLabel>()->SetColor(parameter.color);
    }
}

void MireTextLabelUtils::FitToAspectOrOverflowAndGetScrollHeight(const Ref<TextLabel>& label, float aspectRatio,
                                                                 float minHeight, float maxHeight,
                                                                 float& heightForScroll, float step) {
    constexpr float FINEST_STEP = 0.01f;
    label->SetWrap(true);
    label->SetOverflow(TextOverflow::Overflow);
    // The box widens with its height, so a taller box also wraps less. That makes bisection
    // possible: once one height fits, greater ones do too.
    const auto neededHeight = [&](float boxHeight) { return label->PreferredSize(boxHeight * aspectRatio).y; };

    float low = minHeight;
    float high = maxHeight;
    // The floor lets the search end even with a step of 0. From 20 to 100 with step 5 and a text
    // that fits from 50 up, it tries 60, 40, 50 and 45, then stops with high at 50.
    while (high - low > Math::Max(step, FINEST_STEP)) {
        const float middle = (low + high) / 2;
        (middle >= neededHeight(middle) ? high : low) = middle;
    }
    // high moves only to a height that held the text, so high still at maxHeight means that no
    // tested height did.
    const bool hasFit = high < maxHeight;
    heightForScroll = high;
    label->GetRectTransform()->SetSize({high * aspectRatio, hasFit ? high : neededHeight(maxHeight)});
}

}  // namespace MirelightTechnology
