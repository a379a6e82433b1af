#pragma once

#include "engine/core/DateTime.h"
#include "game/localization/MireLocBase.h"

namespace MirelightTechnology {

// How a language writes a moment for the player to read: the general form, date and time, and the short date.
// Only what is shown changes; saves keep their dates in one fixed form.
struct CultureDateFormat {
    std::string_view generalPattern;
    std::string_view shortDatePattern;

    // The interface's current language; a language without its own way writes as English does.
    static const CultureDateFormat& Current();
    static const CultureDateFormat& ForLanguage(std::string_view languageId);

    std::string General(const DateTime& moment) const { return moment.ToString(generalPattern); }
    std::string ShortDate(const DateTime& moment) const { return moment.ToString(shortDatePattern); }
};

}  // namespace MirelightTechnology
