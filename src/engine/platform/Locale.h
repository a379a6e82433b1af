#pragma once

#include <string>

namespace engine {

enum class SystemLanguage {
    Unknown,
    Belarusian,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Turkish,
    Ukrainian,
};

// The player's language, as the environment gives it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
class Locale {
public:
    static SystemLanguage Language();
    // Such as "pt-BR" or "de"; "en-US" when the system names none.
    static std::string CultureName();
};

}  // namespace engine
