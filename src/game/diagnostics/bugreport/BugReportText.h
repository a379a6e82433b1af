#pragma once

#include <string>
#include <string_view>

namespace hollowmere::BugReportText {

// The start of the text, of at most that many code points; a negative maximum keeps it whole.
std::string Limit(std::string_view value, int maxCodePoints);
// Letters, digits and "-", at most 35 characters: what the tracker takes as a language.
bool IsLanguageCode(std::string_view value);
int64_t Utf8Bytes(std::string_view value);
// Empty for text that is only white space, else the text without the white space around it.
std::string TrimToNull(std::string_view value);

}  // namespace hollowmere::BugReportText
