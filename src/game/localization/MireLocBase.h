#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// Says what the "@(key)" markers of texts stand for.
class BaseReplacementRuleSet : public Object {
public:
    virtual std::string Replace(const std::string& input) { return input; }
};

// The positions of both records are byte offsets into the stored text, from which all markers are cut.
struct NestedLocalesMetaInfo {
    bool hasMetaInfo = false;
    List<int> idsToInsert;
    List<std::string> localeIDsToInsert;

    void AddEntry(int idxToInsert, std::string localeIDToInsert);
};

struct ReplacementKeysMetadata {
    std::string id;
    List<int> keysIndexes;
    List<std::string> keys;
};

// The texts of one language, and the way to those of the current one. The markup is in docs/texts-and-input.md.
class MireLocBase : public Asset {
public:
    struct LanguageInfo {
        std::string id;
        std::string iso;
        std::string name;
    };
    using Languages = OrderedMap<std::string, LanguageInfo>;

    static constexpr const char* DEFAULT_LANGUAGE = "en";

    static inline Ref<BaseReplacementRuleSet> replacementRuleSet;

    std::string id = DEFAULT_LANGUAGE;
    List<std::string> aliases1;
    List<std::string> aliases2;  // what the alias at the same index stands for

    // The id itself when it has no text.
    static std::string L(std::string_view lngId);
    // Fills in %1, %2 and %3, in that order.
    template <class... Values>
        requires(sizeof...(Values) >= 1 && sizeof...(Values) <= 3)
    static std::string L(std::string_view lngId, const Values&... values) {
        return WithArguments(L(lngId), {Format("{0}", values)...});
    }
    static bool HasL(std::string_view lngId);
    static std::string ResolveAlias(std::string_view lngId);
    // In every language, each id of the first list shows the texts of its partner in the second.
    static void AddAliases(const List<std::string>& alias1, const List<std::string>& alias2);
    static void InitReplacementRuleSet(Ref<BaseReplacementRuleSet> ruleSet) { replacementRuleSet = std::move(ruleSet); }

    // A language pack of that id, else the shipped language, else English.
    static void LoadLanguageResource(std::string langId);
    static std::string CurrentLang() { return currentLang ? currentLang->id : DEFAULT_LANGUAGE; }
    static bool IsCurrentLangLoaded() { return static_cast<bool>(currentLang); }
    // The language for a first start: the system's, if it is offered.
    static std::string GetCurrentLocaleCode();
    static bool IsEastern();
    static bool IsEllipsisFriendly(std::string_view langId);
    // Whether the game's own content holds the texts of that language.
    static bool HasShippedTexts(std::string_view langId);

    // The languages that the player is offered.
    static Languages AvailableLanguages();
    static std::string GetLocaleNameByCode(std::string_view localeCode);
    static std::optional<LanguageInfo> GetLanguageInfoById(std::string_view languageID);
    static LanguageInfo GetAvailableLanguageInfoByIndex(int index);
    // Their count when none has that id.
    static int GetIndexByLanguage(std::string_view languageCode);
    static List<std::string> GetAvailableLanguagesRange();
    static List<std::string> GetAvailableLanguageNamesRange();
    // The ids of every language that the library knows, or of those given.
    static List<std::string> GetLanguagesRange();
    static List<std::string> GetLanguagesRange(const Languages& languageCollection);

    virtual Languages GetAvailableLanguages() const;
    // The id that fits the system's language.
    virtual std::string GetLocaleCode() const;

    // Adds or replaces a text, and leaves its stored form in `txt`. Lookups see it after `InitHashDictionary`.
    void AddLangString(const std::string& textId, std::string& txt, bool isEllipsisFriendly = false);
    void InitHashDictionary();
    int TextEntryCount() const { return entries.Count(); }
    const std::string& GetTextIdAt(int index) const { return entries.KeyAt(index); }
    std::string GetTextWithMarkup(int index) const;
    std::string ToJSON() const;
    // Null for an id without a text.
    const std::string* FindStoredText(std::string_view textId) const;

protected:
    static inline Ref<MireLocBase> currentLang;

    // Those of the known languages named that have texts, shipped or from a pack.
    static Languages KnownLanguages(const List<std::string>& keys);
    static std::string ResourcePathOf(std::string_view langId);
    // The current language, or an empty one to ask in its place.
    static Ref<MireLocBase> CurrentOrBlank();
    // The key of the system's language among these, else English.
    static std::string MatchSystemLanguage(const Languages& choice);

private:
    struct Entry {
        std::string text;
        NestedLocalesMetaInfo nested;
        ReplacementKeysMetadata replacements;
    };
    struct Expansion;
    using PieceMaker = std::function<std::string(const std::string&)>;

    static Entry CutMarkers(std::string_view source);
    static std::string InsertPieces(const Entry& entry, const PieceMaker& nestedPiece, const PieceMaker& keyPiece);
    static std::string Expand(std::string_view lngId, Expansion& expansion);
    static std::string WithArguments(std::string text, const List<std::string>& values);
    static std::string FollowAliases(std::string_view lngId, int maxSteps);

    const Entry* FindEntry(std::string_view textId) const;

    OrderedMap<std::string, Entry> entries;
    OrderedMap<std::string, std::string> aliasTargets;
    bool isIndexed = false;
};

}  // namespace MirelightTechnology
