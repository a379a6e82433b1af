#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace engine {
class Material;
class TextLabel;
class Texture;
}  // namespace engine

namespace MirelightTechnology {

class MireFontData;

// Each value counts only when its `contains` flag is set.
struct TextStyleData {
    bool containsFontColor = false;
    Color fontColor = Color::WHITE;
    bool containsOutline = false;
    bool eightSide = false;
    Color outlineColor = Color::WHITE;
    bool containsSecondOutline = false;
    Color secondOutlineColor = Color::WHITE;
    bool containsShadow = false;
    Color shadowOutlineColor = Color::WHITE;
    bool containsOverlayTexture = false;
    Ref<Texture> overlayTexture;
    bool containsLineSpacing = true;
    float lineSpacing = 0;
    bool isAlwaysStaticFont = false;
};

struct OverrideTextStyleData {
    List<std::string> languages;
    TextStyleData data;
};

// How one kind of text looks in every language. A static font is the style's own, whatever the language.
class TextStyle : public Asset {
public:
    using OptionalColor = std::optional<Color>;

    Ref<MireFontData> GetFont() const { return mireFont; }

    void ApplyStyle(const Ref<TextLabel>& label, bool staticFont = false, OptionalColor overrideColor = {},
                    OptionalColor overrideOutlineColor = {}, OptionalColor overrideSecondOutlineColor = {});
    void ApplyStyleAndLanguage(const Ref<TextLabel>& label, const std::string& lang, bool staticFont = false,
                               OptionalColor overrideColor = {}, OptionalColor overrideOutlineColor = {},
                               OptionalColor overrideSecondOutlineColor = {});

    // Wraps the text in this style's tags, for use inside a label of another style.
    std::string ApplyStyleToString(std::string_view text, bool staticFont = false, bool includeFontTag = true);
    // Does that to the parts in square brackets.
    std::string ColorizeTags(std::string_view text);
    std::string TranslateAndColorizeTags(std::string_view localeKey);

    // The style's own colour comes before the override. Clear when there is neither.
    Color GetColorForLabel(const std::string& lang, OptionalColor overrideColor = {}) const;
    void SetColor(const Ref<TextLabel>& label, const std::string& lang, OptionalColor overrideColor = {}) const;

    Ref<Material> GetMaterialFor(const std::string& lang, bool staticFont, OptionalColor overrideOutlineColor = {},
                                 OptionalColor overrideSecondOutlineColor = {}, bool applyLanguagePackFont = true);
    // For fonts that bring a material of their own.
    Ref<Material> GetMaterialFor(const Ref<Material>& fontMaterial, const std::string& lang,
                                 OptionalColor overrideOutlineColor = {},
                                 OptionalColor overrideSecondOutlineColor = {});
    void ClearDynamicMaterialCache();
    static void ClearDynamicMaterialCaches();
    // The styles that made a material for some language since the caches were last cleared.
    static List<Ref<TextStyle>> StylesWithDynamicMaterials();
    // The name under which the font tag finds this style's material for a language.
    std::string InlineMaterialName(std::string_view lang, bool staticFont) const;

    // The language's override that has the flag set, else the base data if that has, else null.
    const TextStyleData* FindData(const std::string& lang, bool TextStyleData::* flag) const;

    static Color LinearizeColor(Color color);
    static float LinearizeColorComponent(float value);

private:
    REFLECTED(TextStyle);

    using MaterialCache = OrderedMap<std::string, Ref<Material>>;

    MaterialCache& CacheFor(bool staticFont);
    Ref<Material> CreateMaterial(const std::string& lang, OptionalColor outlineColor,
                                 OptionalColor secondOutlineColor) const;
    // The name for the font tag; empty when the font brings its own material.
    std::string RegisterInlineMaterial(const std::string& lang, bool staticFont);

    Ref<MireFontData> mireFont;
    TextStyleData data;
    List<OverrideTextStyleData> overrideDataList;
    MaterialCache cachedMaterialsByDynamicLangId;
    MaterialCache cachedMaterialsByStaticLangId;
};

}  // namespace MirelightTechnology
