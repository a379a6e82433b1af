/*
 * Turns a text style into the font, colour, line spacing and material of a label, or into rich
 * text tags for a part of a string. Each property is looked up on its own through FindData, so a
 * language override can replace the outline and leave the colour to the base data. Materials are
 * made on first use and kept per style in two caches, for static and for dynamic fonts. Styles
 * that use the dynamic cache enter a shared list, through which those caches are cleared together.
 */
#include "game/ui/framework/TextStyle.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/LanguageModHooks.h"
#include "game/localization/MireFontData.h"
#include "game/localization/TextShaderSetup.h"
#include "game/ui/framework/TextStyleComponent.h"

namespace MirelightTechnology {
namespace {

constexpr float UNDERLAY_DILATE = 0.7f;

// Weak, so that being listed does not keep a style alive; whoever walks the list must test each
// entry.
List<Weak<TextStyle>> stylesWithDynamicMaterials;

// A missing colour leaves its field empty but keeps the bar, so a lone outline colour and a lone
// second outline colour of the same value get different keys.
std::string CacheKey(std::string_view lang, std::optional<Color> outline, std::optional<Color> secondOutline) {
    return Format("{0}|{1}|{2}", lang, outline ? outline->ToString() : "",
                  secondOutline ? secondOutline->ToString() : "");
}

}  // namespace

REFLECT(TextStyleData) {
    FIELD(containsFontColor);
    FIELD(fontColor);
    FIELD(containsOutline);
    FIELD(eightSide);
    FIELD(outlineColor);
    FIELD(containsSecondOutline);
    FIELD(secondOutlineColor);
    FIELD(containsShadow);
    FIELD(shadowOutlineColor);
    FIELD(containsOverlayTexture);
    FIELD(overlayTexture);
    FIELD(containsLineSpacing);
    FIELD(lineSpacing);
    FIELD(isAlwaysStaticFont);
}

REFLECT(OverrideTextStyleData) {
    FIELD(languages);
    FIELD(data);
}

REFLECT(TextStyle, Asset) {
    FIELD(mireFont);
    FIELD(data);
    FIELD(overrideDataList);
}

const TextStyleData* TextStyle::FindData(const std::string& lang, bool TextStyleData::* flag) const {
    for (const OverrideTextStyleData& entry : overrideDataList.Items()) {
        // An override for the language that lacks the flag does not end the search: later
        // overrides and then the base data still get their turn. The first match wins.
        if (entry.languages.Contains(lang) && entry.data.*flag) return &entry.data;
    }
    return data.*flag ? &data : nullptr;
}

void TextStyle::ApplyStyle(const Ref<TextLabel>& label, bool staticFont, OptionalColor overrideColor,
                           OptionalColor overrideOutlineColor, OptionalColor overrideSecondOutlineColor) {
    ApplyStyleAndLanguage(label, MireLocBase::CurrentLang(), staticFont, overrideColor, overrideOutlineColor,
                          overrideSecondOutlineColor);
}

void TextStyle::ApplyStyleAndLanguage(const Ref<TextLabel>& label, const std::string& lang, bool staticFont,
                                      OptionalColor overrideColor, OptionalColor overrideOutlineColor,
                                      OptionalColor overrideSecondOutlineColor) {
    if (!label) {
        Log::Error("Error in ApplyStyle(): Label is null");
        return;
    }
    // Any one of the three makes the font static: the caller, the style's base data or a
    // StaticFontLabel on the same object.
    const bool isStatic = staticFont || data.isAlwaysStaticFont || label->GetComponent<StaticFontLabel>();
    label->SetFont(mireFont->GetFontAssetFor(lang, isStatic));
    LanguageModHooks::ApplyDirection(label, lang, isStatic);
    SetColor(label, lang, overrideColor);
    if (const TextStyleData* spacing = FindData(lang, &TextStyleData::containsLineSpacing)) {
        label->SetLineSpacing(spacing->lineSpacing);
    }
    // Static text always takes a material built from the style, even in a language whose font
    // brings its own.
    const bool usesOwnMaterial = !isStatic && mireFont->IsFontUsesOwnMaterial(lang);
    label->SetMaterial(
        usesOwnMaterial
            ? GetMaterialFor(Graphic::DefaultMaterial(), lang, overrideOutlineColor, overrideSecondOutlineColor)
            : GetMaterialFor(lang, isStatic, overrideOutlineColor, overrideSecondOutlineColor));
    // Comes after font, spacing and material, as these affect the mesh, and the layout is rebuilt
    // last from the finished label.
    label->ForceMeshUpdate();
    Layout::RebuildNow(label->GetRectTransform());
}

Color TextStyle::GetColorForLabel(const std::string& lang, OptionalColor overrideColor) const {
    const TextStyleData* colored = FindData(lang, &TextStyleData::containsFontColor);
    return colored ? colored->fontColor : overrideColor.value_or(Color::CLEAR);
}

void TextStyle::SetColor(const Ref<TextLabel>& label, const std::string& lang, OptionalColor overrideColor) const {
    const Color color = GetColorForLabel(lang, overrideColor);
    // Clear stands for "no colour given", so the label then keeps the colour it has.
    if (color != Color::CLEAR) label->SetColor(color);
}

std::string TextStyle::ApplyStyleToString(std::string_view text, bool staticFont, bool includeFontTag) {
    const std::string lang = MireLocBase::CurrentLang();
    const std::string colored = Format("<color=#{0}>{1}</color>", GetColorForLabel(lang).ToHexRgb(), text);
    const std::string material = RegisterInlineMaterial(lang, staticFont);
    const Ref<Font> font = mireFont->GetFontAssetFor(lang, staticFont);
    // Without the font tag the text only changes colour and stays in the font of the label around
    // it.
    if (!includeFontTag || !font) return colored;

    // The tag carries only the font's name, so the font has to be registered under it for the tag
    // to be resolved.
    Font::Register(font);
    const std::string materialPart = material.empty() ? "" : Format(" material=\"{0}\"", material);
    return Format("<font=\"{0}\"{1}>{2}</font>", font->Name(), materialPart, colored);
}

std::string TextStyle::RegisterInlineMaterial(const std::string& lang, bool staticFont) {
    if (!staticFont && mireFont->IsFontUsesOwnMaterial(lang)) return {};
    const std::string materialName = InlineMaterialName(lang, staticFont);
    // Done on each call and not just when the material is made, so that after a cache clear the
    // name is registered with the new material.
    Font::RegisterMaterial(materialName, GetMaterialFor(lang, staticFont));
    return materialName;
}

std::string TextStyle::ColorizeTags(std::string_view text) {
    std::string result(text);
    while (true) {
        // Each round handles the first pair. In "Take [wood] now" open is 5 and close is 10, the
        // piece is "[wood]" and "wood" gets wrapped.
        const size_t open = result.find('[');
        const size_t close = result.find(']');
        // A missing opening bracket gives npos, the largest value, so the second test covers that
        // case too. A closing bracket that comes before the first opening one ends the work, and
        // later pairs stay as they are.
        if (close == std::string::npos || open > close) return result;
        const std::string piece = result.substr(open, close - open + 1);
        const std::string wrapped = ApplyStyleToString(piece.substr(1, piece.size() - 2));
        // A pack may name its font or language with brackets, which would be wrapped without end.
        if (Strings::Contains(wrapped, ']')) return result;
        // The wrapped text has no closing bracket, so each round leaves fewer of them and the loop
        // comes to an end.
        result = Strings::Replace(result, piece, wrapped);
    }
}

std::string TextStyle::TranslateAndColorizeTags(std::string_view localeKey) {
    return ColorizeTags(MireLocBase::L(localeKey));
}

std::string TextStyle::InlineMaterialName(std::string_view lang, bool staticFont) const {
    return Format("{0}:{1}_{2}", lang, Name(), staticFont ? "static" : "dynamic");
}

TextStyle::MaterialCache& TextStyle::CacheFor(bool staticFont) {
    if (staticFont) return cachedMaterialsByStaticLangId;
    // An empty cache means first use or a clear since then, the two cases where the style may be
    // off the shared list. After a clear of this style alone it is still listed, hence AddUnique.
    if (cachedMaterialsByDynamicLangId.IsEmpty()) stylesWithDynamicMaterials.AddUnique(this);
    return cachedMaterialsByDynamicLangId;
}

Ref<Material> TextStyle::GetMaterialFor(const std::string& lang, bool staticFont, OptionalColor overrideOutlineColor,
                                        OptionalColor overrideSecondOutlineColor, bool applyLanguagePackFont) {
    // The last flag changes only the key, not how the material is made: "en" and "en:style" give
    // two separate materials with the same look.
    const std::string key =
        CacheKey(applyLanguagePackFont ? lang : lang + ":style", overrideOutlineColor, overrideSecondOutlineColor);
    // A reference into the cache, so nothing may be added to it before the assignment below;
    // CreateMaterial is const and leaves the caches alone.
    Ref<Material>& material = CacheFor(staticFont).GetOrAdd(key);
    if (!material) material = CreateMaterial(lang, overrideOutlineColor, overrideSecondOutlineColor);
    return material;
}

// All fonts share the engine's glyph atlas, so a material carries only the effects.
Ref<Material> TextStyle::CreateMaterial(const std::string& lang, OptionalColor outlineColor,
                                        OptionalColor secondOutlineColor) const {
    // The four effects are looked up one by one and may come from different overrides.
    const TextStyleData* outline = FindData(lang, &TextStyleData::containsOutline);
    const TextStyleData* secondOutline = FindData(lang, &TextStyleData::containsSecondOutline);
    const TextStyleData* shadow = FindData(lang, &TextStyleData::containsShadow);
    const TextStyleData* overlay = FindData(lang, &TextStyleData::containsOverlayTexture);
    // Read from the same entry that supplied the outline, not looked up by itself.
    const bool eightSide = outline && outline->eightSide;

    const Ref<Material> material =
        New<Material>(TextShaderSetup::Instance()->FindShader(outline, secondOutline, shadow, overlay, eightSide));
    material->SetName(Format("{0}:[{1}]", lang, Name()));
    // A second outline alone also switches this on; the flags are stored as 1 or 0.
    material->SetFloat("_Outline", outline || secondOutline);
    material->SetFloat("_EightSide", eightSide);
    material->SetFloat("_UseShadow", shadow != nullptr);
    // An override colour replaces the colour of an outline that the style has; it does not add
    // one.
    if (outline) material->SetColor("_OutlineColor", outlineColor.value_or(outline->outlineColor));
    if (secondOutline) {
        material->SetColor("_OutlineColor2", secondOutlineColor.value_or(secondOutline->secondOutlineColor));
    }
    if (shadow) material->SetColor("_ShadowColor", shadow->shadowOutlineColor);
    if (overlay) material->SetTexture("_FaceTex", overlay->overlayTexture);
    return material;
}

Ref<Material> TextStyle::GetMaterialFor(const Ref<Material>& fontMaterial, const std::string& lang,
                                        OptionalColor overrideOutlineColor, OptionalColor overrideSecondOutlineColor) {
    // Uses the same cache and the same keys as the other overload, and the font material is not
    // part of the key. A language must therefore keep to one overload and one font material until
    // the cache is cleared.
    Ref<Material>& material =
        CacheFor(false).GetOrAdd(CacheKey(lang, overrideOutlineColor, overrideSecondOutlineColor));
    if (material) return material;

    // A copy, so that the underlay settings do not reach other users of the font material.
    material = fontMaterial->Copy();
    const TextStyleData* outline = FindData(lang, &TextStyleData::containsOutline);
    // Set in both cases, because the copy may bring the keyword along already switched on.
    material->SetKeyword("UNDERLAY_ON", outline != nullptr);
    if (outline) {
        material->SetColor("_UnderlayColor", LinearizeColor(overrideOutlineColor.value_or(outline->outlineColor)));
        material->SetFloat("_UnderlayDilate", UNDERLAY_DILATE);
    }
    return material;
}

void TextStyle::ClearDynamicMaterialCache() { cachedMaterialsByDynamicLangId.Clear(); }

void TextStyle::ClearDynamicMaterialCaches() {
    // The list is emptied before the loop, so each style enters it again when it next needs a
    // dynamic material.
    for (const Weak<TextStyle>& style : std::exchange(stylesWithDynamicMaterials, {})) {
        if (style) style->ClearDynamicMaterialCache();
    }
}

List<Ref<TextStyle>> TextStyle::StylesWithDynamicMaterials() {
    List<Ref<TextStyle>> styles;
    for (const Weak<TextStyle>& style : stylesWithDynamicMaterials) {
        if (style) styles.Add(style);
    }
    return styles;
}

// Alpha is coverage and not light, so it passes through unchanged.
Color TextStyle::LinearizeColor(Color color) {
    return {LinearizeColorComponent(color.r), LinearizeColorComponent(color.g), LinearizeColorComponent(color.b),
            color.a};
}

float TextStyle::LinearizeColorComponent(float value) {
    // The sRGB curve: a straight line near black and a power above it. 0.5 becomes about 0.214,
    // while 0 and 1 stay as they are; values over 1 are not clamped.
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

}  // namespace MirelightTechnology
