#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Where mods live: the folder "Mods" in the player's data folder, its sub-folders, and the shared file names. Paths
// from packs and players may use either separator and any letter case; these helpers take both, even on a disk that
// tells cases apart.
class ModsPaths {
public:
    static constexpr char ModsFolderName[] = "Mods";
    static constexpr char LanguagesFolderName[] = "Languages";
    static constexpr char VoiceOversFolderName[] = "VoiceOvers";
    static constexpr char ExampleFolderName[] = "~Example";
    static constexpr char ReadmeFileName[] = "README.txt";
    static constexpr char GameFolderReadmeFileName[] = "README_MODS.txt";
    static constexpr char LanguageJsonFileName[] = "language.json";
    static constexpr char StringsCsvFileName[] = "strings.csv";
    static constexpr char MissingLinesCsvFileName[] = "_missing_lines.csv";
    static constexpr char VoiceOverManifestFileName[] = "mod.json";
    static constexpr char WorkshopConfigFileName[] = "workshop.json";
    static constexpr char CodeFolderName[] = "Code";
    static constexpr char CodeModManifestFileName[] = "modinfo.json";
    static constexpr char AssembliesFolderName[] = "Assemblies";
    static constexpr char CodeModApprovalsFileName[] = "code_mods.json";
    static constexpr char GameDataFolderName[] = "Hollowmere2_Data";
    static constexpr char ManagedFolderName[] = "Managed";
    static constexpr char BepInExFolderName[] = "BepInEx";
    static constexpr char WorkshopSyncFolderName[] = "HM2.WorkshopSync";
    static constexpr char WorkshopSyncSourcesFileName[] = "sources.json";
    static constexpr char WorkshopSyncStateFileName[] = "state.json";
    static constexpr char DescriptionFileName[] = "_description.bbcode";
    static constexpr char ChangeNoteFileName[] = "_changenote.txt";
    // Taken when the installation folder has no "steam_appid.txt"; the game has no store id of its own yet.
    static constexpr char DefaultSteamAppId[] = "0";
    static constexpr char SteamAppIdFileName[] = "steam_appid.txt";

    static std::string Root();
    static std::string CodeRoot();
    static std::string LanguagesRoot();
    static std::string VoiceOversRoot();
    static std::string ExampleLanguageFolder();
    static std::string WorkshopConfigPath();
    static std::string CodeApprovalsPath();

    // The game's installation folder.
    static std::string GetGameExecutableDirectory();

    // Existing folders only, each once, in the order they are searched: the mods root, then (unless only local data
    // is searched) the installation folder and the workshop items, then the extra roots.
    static List<std::string> GetModSearchRoots();
    static void ClearExtraSearchRoots();
    static void AddExtraSearchRoot(std::string path);
    // The enabled folders of `CodeRoot`, sorted by name ignoring case.
    static List<std::string> GetLocalCodeFolders();

    static bool IsDisabledFolderName(std::string_view folderName);
    // A backslash reads as a separator everywhere a mod's own paths are taken apart, so a folder whose name holds one
    // cannot be read as a mod: true, with a warning under `logTag`, for such a folder.
    static bool WarnIfUnreadableFolderName(std::string_view folder, std::string_view logTag);
    // A name or path from the disk as the log shows it: control characters and backslashes escaped, so that a folder's
    // name cannot write lines of its own into the log or hide what it is.
    static std::string ForLog(std::string_view text);
    static std::string GetSteamAppId();
    // Whether the path lies in the mods root or in the installation folder, also once links are followed: the game
    // writes into no other folder, so a linked folder that leads elsewhere is only read.
    static bool IsEditableModPath(std::string_view path);
    // Whether `path` is `root` or inside it, ignoring case and trailing separators of either kind. Never throws.
    static bool IsUnder(std::string_view path, std::string_view root);

    // Backslashes become forward slashes.
    static std::string WithForwardSlashes(std::string_view path);
    // The existing file or folder that `relative` names inside `folder`, each part matched ignoring case when no part
    // matches exactly; empty when there is none, or when `relative` is absolute or climbs out with "..".
    static std::string FindInside(std::string_view folder, std::string_view relative);

private:
    static void AddRoot(List<std::string>& roots, std::string_view path);
    static List<std::string>& ExtraRoots();
};

}  // namespace MirelightTechnology
