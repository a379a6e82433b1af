/*
 * Chooses the current language and answers which languages can be offered, under what names and in
 * what order. Loading tries a pack, then the game's own texts, then English, and ends with a blank
 * language if all fail, so currentLang is set afterwards. The list of offered languages comes from
 * a virtual method of the current language, or of a blank one, and the lists of ids and names
 * follow its order.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Locale.h"
#include "game/localization/LanguageModHooks.h"
#include "game/localization/MireLoc.h"

namespace MirelightTechnology {
namespace {

using LanguageInfo = MireLocBase::LanguageInfo;

// Key and id can differ: "es-mx" has the id "es" and so shares the Spanish texts, which makes "es"
// appear twice in GetLanguagesRange().
const MireLocBase::Languages& LanguageTable() {
    static const MireLocBase::Languages TABLE{
        {"en", {"en", "en-US", "English"}},       {"de", {"de", "de-DE", "Deutsch"}},
        {"fr", {"fr", "fr-FR", "Français"}},      {"pt-br", {"pt-br", "pt-BR", "Português do Brasil"}},
        {"es", {"es", "es-ES", "Español"}},       {"es-mx", {"es", "es-MX", "Español"}},
        {"ru", {"ru", "ru-RU", "Русский"}},       {"uk-ua", {"uk-ua", "uk-UA", "Україньска"}},
        {"it", {"it", "it-IT", "Italiano"}},      {"pl", {"pl", "pl-PL", "Polski"}},
        {"tr", {"tr", "tr-TR", "Türkçe"}},        {"ja", {"ja", "ja-JP", "Japanese"}},
        {"zh_cn", {"zh_cn", "zh-CN", "Chinese"}}, {"zh_cht", {"zh_cht", "zh-CHT", "Chinese-Traditional"}},
        {"ko", {"ko", "ko-KR", "Korean"}},        {"th", {"th", "th-TH", "Siamese"}},
        {"vn", {"vn", "vn-VN", "tiếng Việt"}},
    };
    return TABLE;
}

}  // namespace

void MireLocBase::LoadLanguageResource(std::string langId) {
    Ref<MireLocBase> pack;
    if (LanguageModHooks::TryGetLanguage(langId, pack) && pack) {
        currentLang = pack;
        currentLang->InitHashDictionary();
        Log::Message("LoadLanguageResource(\"{}\") [mod], {} lines loaded", langId, pack->TextEntryCount());
        return;
    }
    currentLang = Assets::Load<MireLoc>(ResourcePathOf(langId));
    // The nested call leaves a language set, if only a blank one. English is exempt, or its
    // absence would recurse without end. After a fallback, the log below names the id asked for
    // with the line count of the language used instead.
    if (!currentLang && langId != DEFAULT_LANGUAGE) LoadLanguageResource(DEFAULT_LANGUAGE);
    currentLang = CurrentOrBlank();
    currentLang->InitHashDictionary();
    Log::Message("LoadLanguageResource(\"{}\"), {} lines loaded", langId, currentLang->TextEntryCount());
}

std::string MireLocBase::ResourcePathOf(std::string_view langId) { return Format("Locales/lng_{0}", langId); }

Ref<MireLocBase> MireLocBase::CurrentOrBlank() {
    if (currentLang) return currentLang;
    // A MireLoc rather than a base object, so that virtual calls give its list and locale codes.
    // It is not stored here; callers that keep it assign it.
    return New<MireLoc>();
}

std::string MireLocBase::GetCurrentLocaleCode() {
    return MatchSystemLanguage(CurrentOrBlank()->GetAvailableLanguages());
}

std::string MireLocBase::MatchSystemLanguage(const Languages& choice) {
    std::string code = Strings::ToLower(CurrentOrBlank()->GetLocaleCode());
    if (code == "ptbr") code = "pt-br";
    if (code == "es-es" || code == "es-mx") code = "es";
    // Italian gives "it", which MireLoc does not list, so unless a pack adds that key the answer
    // is "en".
    if (choice.Contains(code)) return code;
    Log::Warning("Language '{}' not found. Loading EN...", code);
    return DEFAULT_LANGUAGE;
}

std::string MireLocBase::GetLocaleCode() const {
    static const OrderedMap<SystemLanguage, std::string> CODES{
        {SystemLanguage::Belarusian, "ru"},
        {SystemLanguage::Russian, "ru"},
        {SystemLanguage::Chinese, "zh_cn"},
        {SystemLanguage::French, "fr"},
        {SystemLanguage::German, "de"},
        {SystemLanguage::Italian, "it"},
        {SystemLanguage::Japanese, "ja"},
        {SystemLanguage::Korean, "ko"},
        {SystemLanguage::Polish, "pl"},
        {SystemLanguage::Portuguese, "pt-br"},
        {SystemLanguage::Spanish, "es"},
        {SystemLanguage::Ukrainian, "uk-ua"},
        {SystemLanguage::ChineseTraditional, "zh_cht"},
    };
    // MireLoc answers for Turkish and simplified Chinese before it comes here; neither is in the
    // table, so both would give "en".
    return CODES.GetOrDefault(Locale::Language(), DEFAULT_LANGUAGE);
}

bool MireLocBase::IsEastern() {
    // Wider than MireLoc::IsCurrentLangAsian, which leaves out "th" and "vn".
    static const OrderedSet<std::string> EASTERN_LANG_IDS{"ja", "zh_cn", "zh_cht", "ko", "th", "vn"};
    return EASTERN_LANG_IDS.Contains(CurrentLang());
}

bool MireLocBase::IsEllipsisFriendly(std::string_view langId) {
    // Applied while texts are read, so a change here does not reach texts already stored.
    return langId == "ja" || langId == "zh_cn" || langId == "ko";
}

bool MireLocBase::HasShippedTexts(std::string_view langId) { return Assets::Exists<MireLoc>(ResourcePathOf(langId)); }

// A language without texts would show English under its own name: only those the game can show are offered.
MireLocBase::Languages MireLocBase::KnownLanguages(const List<std::string>& keys) {
    Languages fromPacks;
    LanguageModHooks::AppendLanguages(fromPacks);
    Languages chosen;
    for (const std::string& key : keys) {
        // A pack's entry only shows that it has texts; id and name come from the table, so each
        // key passed in must be listed there.
        if (HasShippedTexts(key) || fromPacks.Contains(key)) chosen.Add(key, LanguageTable()[key]);
    }
    return chosen;
}

MireLocBase::Languages MireLocBase::GetAvailableLanguages() const {
    return KnownLanguages({"en", "de", "fr", "pt-br", "es", "ru", "it", "pl", "ja", "zh_cn", "ko"});
}

MireLocBase::Languages MireLocBase::AvailableLanguages() {
    // Keeps the blank language when none is loaded, after which IsCurrentLangLoaded answers true.
    currentLang = CurrentOrBlank();
    return currentLang->GetAvailableLanguages();
}

std::string MireLocBase::GetLocaleNameByCode(std::string_view localeCode) {
    const List<std::string> names = GetAvailableLanguageNamesRange();
    const int index = GetIndexByLanguage(localeCode);
    // An unknown code gets the count as its index, one past the last name, and so gives "?".
    return names.HasIndex(index) ? names[index] : "?";
}

std::optional<LanguageInfo> MireLocBase::GetLanguageInfoById(std::string_view languageID) {
    const Languages available = AvailableLanguages();
    // Searches by key, while GetIndexByLanguage compares the id inside each entry.
    return available.Contains(languageID) ? std::optional(available[languageID]) : std::nullopt;
}

LanguageInfo MireLocBase::GetAvailableLanguageInfoByIndex(int index) {
    const Languages available = AvailableLanguages();
    // With 10 languages, -1 gives the first and 20 the last. The list must hold at least one, or
    // the upper bound would be -1.
    return available.ValueAt(Math::Clamp(index, 0, available.Count() - 1));
}

int MireLocBase::GetIndexByLanguage(std::string_view languageCode) {
    const List<std::string> ids = GetAvailableLanguagesRange();
    const int index = ids.IndexOf(std::string(languageCode));
    return index >= 0 ? index : ids.Count();
}

List<std::string> MireLocBase::GetAvailableLanguagesRange() { return GetLanguagesRange(AvailableLanguages()); }

List<std::string> MireLocBase::GetAvailableLanguageNamesRange() {
    return AvailableLanguages().Values().Map([](const LanguageInfo& language) { return language.name; });
}

List<std::string> MireLocBase::GetLanguagesRange() { return GetLanguagesRange(LanguageTable()); }

List<std::string> MireLocBase::GetLanguagesRange(const Languages& languageCollection) {
    return languageCollection.Values().Map([](const LanguageInfo& language) { return language.id; });
}

}  // namespace MirelightTechnology
