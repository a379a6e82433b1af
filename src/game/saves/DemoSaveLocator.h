#pragma once

#include "game/Prelude.h"

// Finds the demo's data folder when both editions run under a compatibility layer, which gives each a prefix of its
// own. Inside the layer the machine's own root is the drive "Z:".
namespace hollowmere::DemoSaveLocator {

inline constexpr const char* RELEASE_FOLDER_NAME = "Hollowmere 2";
inline constexpr const char* DEMO_FOLDER_NAME = "Hollowmere 2 Demo";
// Placeholders until the store assigns ids.
inline constexpr const char* STEAM_RELEASE_APP_ID = "9990001";
inline constexpr const char* STEAM_DEMO_APP_ID = "9990002";

// The answer is kept once it is final, which under the layer takes a running store client.
bool TryGetProtonDemoSaveFolder(std::string& demoSaveFolder);
// Where the demo's prefix may be, the likeliest place first.
List<std::string> DemoPrefixCandidates();
// The library roots that a library list of the store names.
List<std::string> ParseLibraryRoots(std::string_view vdf);

std::string NormalizeUnixPath(std::string_view path);
std::string GetUnixParent(std::string_view path);
std::string ToProtonAccessiblePath(std::string_view unixPath);
std::string GetPersistentDataPathRelativeToDriveC();
std::string ReplaceAppIdPathSegment(std::string_view path, const std::string& fromAppId, const std::string& toAppId);

}  // namespace hollowmere::DemoSaveLocator
