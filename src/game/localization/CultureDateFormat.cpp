/*
 * Picks the date patterns for a language id from a fixed table, with English as the fallback.
 * Current asks MireLocBase for the language on each call, so a change of language shows at the
 * next call. The references returned point to static data and stay valid while the program runs.
 */
#include "game/localization/CultureDateFormat.h"

namespace MirelightTechnology {
namespace {

constexpr CultureDateFormat ENGLISH{"M/d/yyyy h:mm:ss tt", "M/d/yyyy"};

// By the ids of the language table; a language sharing another's way is listed under its own id all the same.
const OrderedMap<std::string, CultureDateFormat>& FormatsByLanguage() {
    // The keys mix hyphens and underscores, as in "pt-br" and "zh_cn", so a new entry must copy
    // the spelling of its id.
    static const OrderedMap<std::string, CultureDateFormat> TABLE{
        {"en", ENGLISH},
        {"de", {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy"}},
        {"fr", {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy"}},
        {"pt-br", {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy"}},
        {"es", {"dd/MM/yyyy H:mm:ss", "dd/MM/yyyy"}},
        {"ru", {"dd.MM.yyyy H:mm:ss", "dd.MM.yyyy"}},
        {"uk-ua", {"dd.MM.yyyy H:mm:ss", "dd.MM.yyyy"}},
        {"it", {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy"}},
        {"pl", {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy"}},
        {"tr", {"d.MM.yyyy HH:mm:ss", "d.MM.yyyy"}},
        {"ja", {"yyyy/MM/dd H:mm:ss", "yyyy/MM/dd"}},
        {"zh_cn", {"yyyy/M/d H:mm:ss", "yyyy/M/d"}},
        {"zh_cht", {"yyyy/M/d H:mm:ss", "yyyy/M/d"}},
        {"ko", {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}},
        {"th", {"d/M/yyyy H:mm:ss", "d/M/yyyy"}},
        {"vn", {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy"}},
    };
    return TABLE;
}

}  // namespace

const CultureDateFormat& CultureDateFormat::Current() { return ForLanguage(MireLocBase::CurrentLang()); }

const CultureDateFormat& CultureDateFormat::ForLanguage(std::string_view languageId) {
    // An unlisted id gives a null pointer here, not an error.
    const CultureDateFormat* own = FormatsByLanguage().Find(languageId);
    return own ? *own : ENGLISH;
}

}  // namespace MirelightTechnology
