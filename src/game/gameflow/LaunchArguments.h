#pragma once

#include <string_view>

namespace hollowmere::LaunchArguments {

inline constexpr std::string_view ShowSaveFilenameArgument = "--show_save_filename";
// Runs the desktop game with the three fixed save slots of the consoles.
inline constexpr std::string_view LimitedSaveSlotsArgument = "--limited_save_slots";

// Whether the save slots show their file names.
bool ShowSaveFilename();
bool LimitedSaveSlots();
// Ignores case.
bool HasArgument(std::string_view argument);

}  // namespace hollowmere::LaunchArguments
