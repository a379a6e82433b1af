#pragma once

#include "game/localization/MireLocBase.h"

namespace MirelightTechnology {

// A language of the game: a folder of content/texts.
class MireLoc : public MireLocBase {
public:
    enum class LocModificator { None, VoiceOverMuted };

    static constexpr const char* LATIN_AMERICA_CODE = "es-419";

    static bool IsCurrentLangAsian();
    static std::string GetSpace();
    static std::string GetHintsSeparator();

    // Whether the text is really translated, rather than missing or still English.
    static bool HasLocalizedValueForCurrentLang(std::string_view lngId);
    static std::string NormalizeForTranslationCompare(std::string_view text);
    static Ref<MireLoc> GetEnglishLang();

    Languages GetAvailableLanguages() const override;
    std::string GetLocaleCode() const override;

private:
    REFLECTED(MireLoc);

    bool ReadTexts(const Document& texts, ReadContext& context);

    static inline Ref<MireLoc> englishLang;
};

}  // namespace MirelightTechnology
