#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/localization/LocaleReplacementRuleSet.h"

namespace MirelightTechnology {

// The store of localized texts.
class MireLocBase {
public:
    // The id itself when it has no text.
    static std::string L(std::string_view lngId);
    static bool HasL(std::string_view lngId);
    // In every language, each id of the first list shows the texts of its partner in the second.
    static void AddAliases(const List<std::string>& aliases1, const List<std::string>& aliases2);

    static inline Ref<LocaleReplacementRuleSet> replacementRuleSet;
    static void LoadLanguageResource(std::string languageId);
};

}  // namespace MirelightTechnology
