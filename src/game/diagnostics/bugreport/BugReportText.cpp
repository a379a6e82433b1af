#include "game/diagnostics/bugreport/BugReportText.h"

#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "game/Prelude.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"

namespace hollowmere::BugReportText {

std::string Limit(std::string_view value, int maxCodePoints) {
    if (value.empty() || maxCodePoints < 0) return std::string(value);
    return Unicode::FirstCodePoints(value, maxCodePoints);
}

bool IsLanguageCode(std::string_view value) {
    if (value.empty() || Unicode::Utf16Length(value) > BugReportLimits::LANGUAGE_MAX_CHARS) return false;
    size_t position = 0;
    while (position < value.size()) {
        const char32_t codePoint = Unicode::Next(value, position);
        if (codePoint != U'-' && !Unicode::IsLetterOrDigit(codePoint)) return false;
    }
    return true;
}

int64_t Utf8Bytes(std::string_view value) { return static_cast<int64_t>(value.size()); }

std::string TrimToNull(std::string_view value) { return Strings::Trim(value); }

}  // namespace hollowmere::BugReportText
