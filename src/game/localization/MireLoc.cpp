/*
 * Reads a language's folder into stored texts, lists the languages the game offers and tells
 * whether a text is really translated. Reading hands each entry to AddLangString, and lookups find
 * the texts only once InitHashDictionary has run. The translation check compares the current
 * language with an English one that is kept apart and loaded on first need.
 */
#include "game/localization/MireLoc.h"

#include "engine/assets/Assets.h"
#include "engine/core/text/Regex.h"
#include "engine/platform/Locale.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"
#include "game/localization/LanguageModHooks.h"

namespace MirelightTechnology {
namespace {

// The one key of a language's folder that is not a text.
constexpr std::string_view LANGUAGE_KEY = "languageId";

}  // namespace

REFLECT_ENUM(MireLoc::LocModificator);

REFLECT(MireLoc, MireLocBase) { READ_WITH(ReadTexts); }

bool MireLoc::ReadTexts(const Document& texts, ReadContext&) {
    // The id is read before the loop, since it decides whether "..." becomes "…" in the texts.
    id = texts.Require(LANGUAGE_KEY).AsText();
    for (const Document& entry : texts) {
        if (entry.Key() == LANGUAGE_KEY) continue;
        std::string text = entry.AsText();
        AddLangString(entry.Key(), text, IsEllipsisFriendly(id));
    }
    return true;
}

MireLocBase::Languages MireLoc::GetAvailableLanguages() const {
    Languages offered = KnownLanguages({"en", "de", "fr", "pt-br", "es", "ru", "pl", "ja", "zh_cn", "ko", "tr"});
    if (offered.Contains("zh_cn")) offered["zh_cn"].name = "Chinese (Simplified)";
    // KnownLanguages asks packs only which ids they have; this call lets them add to or change the
    // real list.
    LanguageModHooks::AppendLanguages(offered);
    return offered;
}

std::string MireLoc::GetLocaleCode() const {
    const SystemLanguage language = Locale::Language();
    Log::Message("[{0}]: Detected System Language = {1}", "MireLoc", language);
    if (language == SystemLanguage::Turkish) return "tr";
    if (language == SystemLanguage::ChineseSimplified) return "zh_cn";
    // The base class would answer "uk-ua", which the list above does not name.
    if (language == SystemLanguage::Ukrainian) return DEFAULT_LANGUAGE;
    return MireLocBase::GetLocaleCode();
}

bool MireLoc::IsCurrentLangAsian() {
    const std::string lang = CurrentLang();
    return lang == "zh_cn" || lang == "ja" || lang == "ko" || lang == "zh_cht";
}

std::string MireLoc::GetSpace() { return CurrentLang() == "zh_cht" ? "<space=6>" : " "; }

std::string MireLoc::GetHintsSeparator() { return Strings::Repeat(GetSpace(), 4); }

bool MireLoc::HasLocalizedValueForCurrentLang(std::string_view lngId) {
    const std::string textId = ResolveAlias(lngId);
    const std::string* text = currentLang && !textId.empty() ? currentLang->FindStoredText(textId) : nullptr;
    if (!text) return false;
    if (CurrentLang() == DEFAULT_LANGUAGE) return true;

    const std::string translated = NormalizeForTranslationCompare(*text);
    if (translated.empty()) return false;
    const std::string* english = GetEnglishLang() ? englishLang->FindStoredText(textId) : nullptr;
    // A text equal to the English one counts as untranslated, so "OK" in both gives false; an id
    // that English lacks counts as translated.
    return !english || NormalizeForTranslationCompare(*english) != translated;
}

std::string MireLoc::NormalizeForTranslationCompare(std::string_view text) {
    static const Regex LAYOUT_MARKS(R"(</?nobr>|<space=\d+>|\x{200B})", RegexOptions::IgnoreCase);
    static const Regex WHITE_SPACE(R"(\s+)");
    // Marks go first, so that the blanks around one fall together: "New <space=6> game" gives "New
    // game".
    return Strings::Trim(WHITE_SPACE.Replace(LAYOUT_MARKS.Replace(text, ""), " "));
}

Ref<MireLoc> MireLoc::GetEnglishLang() {
    if (englishLang) return englishLang;
    englishLang = Assets::Load<MireLoc>(ResourcePathOf(DEFAULT_LANGUAGE));
    // FindStoredText answers null until this has run. A failed load is not remembered, so the next
    // call tries again.
    if (englishLang) englishLang->InitHashDictionary();
    return englishLang;
}

}  // namespace MirelightTechnology
