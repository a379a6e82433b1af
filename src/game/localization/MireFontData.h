#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace engine {
class Font;
}

namespace MirelightTechnology {

// A font, with those that take its place in some languages.
class MireFontData : public Asset {
public:
    struct FontOverrideData {
        std::string langId;
        std::string fontAssetPath;
        bool useOwnMaterial = false;

        Ref<Font> GetFontAsset() const;
    };

    std::string fontAssetPath;
    List<FontOverrideData> assetOverrideByLang;

    // None where the path is empty.
    Ref<Font> GetFontAssetFor(const std::string& lang, bool staticFont, bool applyLanguagePackFont = true) const;
    bool IsFontUsesOwnMaterial(const std::string& lang) const;

private:
    const FontOverrideData* FindOverride(const std::string& lang) const;
};

}  // namespace MirelightTechnology
