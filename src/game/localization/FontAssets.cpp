/*
 * Chooses the font for a language and the shader for a set of text effects, and lists the data
 * behind both for reflection. MireFontData weighs its own default font, a language pack's font and
 * the overrides by language. TextShaderSetup searches its list for matching flags and falls back
 * to a default with a warning.
 */
#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Shader.h"
#include "engine/ui/text/Font.h"
#include "game/localization/LanguageModHooks.h"
#include "game/localization/MireFontData.h"
#include "game/localization/TextShaderSetup.h"

namespace MirelightTechnology {
namespace {

Ref<Font> LoadFont(const std::string& path) { return path.empty() ? nullptr : Assets::Load<Font>(path); }

}  // namespace

REFLECT(MireFontData::FontOverrideData) {
    FIELD(langId);
    FIELD(fontAssetPath);
    FIELD(useOwnMaterial);
}

REFLECT(MireFontData, Asset) {
    FIELD(fontAssetPath);
    FIELD(assetOverrideByLang);
}

Ref<Font> MireFontData::FontOverrideData::GetFontAsset() const { return LoadFont(fontAssetPath); }

// A static font ignores the language altogether. Otherwise a language pack comes first, then the
// override for the language, then the default. An override with an empty path gives null, not the
// default font.
Ref<Font> MireFontData::GetFontAssetFor(const std::string& lang, bool staticFont, bool applyLanguagePackFont) const {
    if (staticFont) return LoadFont(fontAssetPath);
    Ref<Font> packFont;
    if (applyLanguagePackFont && LanguageModHooks::TryGetFontAsset(lang, false, LoadFont(fontAssetPath), packFont))
        return packFont;
    const FontOverrideData* languageFont = FindOverride(lang);
    return languageFont ? languageFont->GetFontAsset() : LoadFont(fontAssetPath);
}

// Either source is enough: the language pack's hook or the flag on the override.
bool MireFontData::IsFontUsesOwnMaterial(const std::string& lang) const {
    const FontOverrideData* languageFont = FindOverride(lang);
    return LanguageModHooks::UsesOwnMaterial(lang) || (languageFont && languageFont->useOwnMaterial);
}

// The first entry wins if a language is listed twice. The pointer leads into the list, so it must
// not be kept across changes to it.
const MireFontData::FontOverrideData* MireFontData::FindOverride(const std::string& lang) const {
    for (const FontOverrideData& entry : assetOverrideByLang.Items()) {
        if (entry.langId == lang) return &entry;
    }
    return nullptr;
}

REFLECT(ShaderConditionData) {
    FIELD(outline);
    FIELD(secondOutline);
    FIELD(shadow);
    FIELD(eightSide);
    FIELD(shader);
}

REFLECT(TextShaderSetup, Asset) { FIELD(shaderDataList); }

Ref<Shader> TextShaderSetup::FindShader(bool outline, bool secondOutline, bool shadow, bool overlayTexture,
                                        bool eightSide) const {
    const auto fits = [&](const ShaderConditionData& entry) {
        return entry.outline == outline && entry.secondOutline == secondOutline && entry.shadow == shadow &&
               entry.eightSide == eightSide;
    };
    // An entry that fits but has no shader set is treated like no match and also ends at the
    // default.
    if (const Ref<Shader> shader = shaderDataList.Find(fits).shader) return shader;
    Log::Warning(
        "Cant find shader for setup:(outline:[{0}] shadow:[{1}] overlayTexture:[{2}] eightSide:[{3}]) return default",
        outline, shadow, overlayTexture, eightSide);
    return Default();
}

// Fills only an empty list, so repeated calls add nothing. The entry keeps the default value of
// every flag.
void TextShaderSetup::AddDefault() {
    if (shaderDataList.IsEmpty()) shaderDataList.Add({.shader = Shader::Find("ui")});
}

}  // namespace MirelightTechnology
