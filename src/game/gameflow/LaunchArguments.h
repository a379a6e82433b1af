#pragma once

#include <string_view>

namespace hollowmere::LaunchArguments {

inline constexpr std::string_view ShowSaveFilenameArgument = "--show_save_filename";

// Whether the save slots show their file names.
bool ShowSaveFilename();
// Ignores case.
bool HasArgument(std::string_view argument);

}  // namespace hollowmere::LaunchArguments
