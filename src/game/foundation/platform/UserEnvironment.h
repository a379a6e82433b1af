#pragma once

#include "engine/platform/Screen.h"
#include "game/Prelude.h"

// The report on the program and the machine that opens every log. What is not known reads "n/a".
namespace hollowmere::UserEnvironment {

// Never throws.
void LogUserEnvironment();
std::string BuildReport();

std::string Safe(std::string_view text);
std::string FormatMegabytes(int megabytes);
std::string FormatBytes(int64_t bytes);
std::string FormatRefreshRate(const DisplayMode& resolution);

}  // namespace hollowmere::UserEnvironment
