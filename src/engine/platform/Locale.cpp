/*
 * Turns the environment's locale setting into a culture name and that name into a language.
 * Language builds on CultureName, which takes the first variable that is set. Nothing is cached,
 * so each call reads the environment anew.
 */
#include "engine/platform/Locale.h"

#include "engine/platform/Application.h"

namespace engine {
namespace {

using enum SystemLanguage;

// A culture is looked up whole first, then by its language alone.
const std::map<std::string, SystemLanguage> LANGUAGES = {
    {"be", Belarusian},
    {"de", German},
    {"en", English},
    {"es", Spanish},
    {"fr", French},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ru", Russian},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"zh", Chinese},
    {"zh-CN", ChineseSimplified},
    {"zh-SG", ChineseSimplified},
    {"zh-HK", ChineseTraditional},
    {"zh-MO", ChineseTraditional},
    {"zh-TW", ChineseTraditional},
};

// Such as "pt_BR.UTF-8", or a list like "de_AT:de:en".
std::string LocaleSetting() {
    // Order is precedence: the first variable that is not empty wins.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = Application::EnvironmentVariable(variable);
        if (!value.empty()) return value;
    }
    return {};
}

}  // namespace

REFLECT_ENUM(SystemLanguage);

SystemLanguage Locale::Language() {
    const std::string culture = CultureName();
    auto found = LANGUAGES.find(culture);
    // "pt-BR" has no entry, so "pt" is tried; "zh-TW" was already found whole.
    if (found == LANGUAGES.end()) found = LANGUAGES.find(culture.substr(0, culture.find('-')));
    return found == LANGUAGES.end() ? Unknown : found->second;
}

std::string Locale::CultureName() {
    const std::string setting = LocaleSetting();
    // "pt_BR.UTF-8" becomes "pt_BR", and the list "de_AT:de:en" keeps only "de_AT".
    std::string name = setting.substr(0, setting.find_first_of(".@:"));
    // "C.UTF-8" also arrives here as "C".
    if (name.empty() || name == "C" || name == "POSIX") return "en-US";
    std::ranges::replace(name, '_', '-');
    return name;
}

}  // namespace engine
