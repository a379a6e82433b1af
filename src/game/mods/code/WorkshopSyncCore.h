#pragma once

#include <functional>
#include <optional>

#include "game/Prelude.h"
#include "game/mods/code/CaseInsensitiveIds.h"

namespace MirelightTechnology {

// One mod to place in the outside loader's folder.
struct WorkshopSyncSource {
    std::string id;
    std::string folder;
    std::string bepinexRoot;    // relative to `folder`; empty means "BepInEx"
    std::string bepinexPlugin;  // relative to `folder`, "." for the whole folder; set: synchronised as one plugin
};

// One file the synchronisation placed or adopted, as "state.json" remembers it.
struct WorkshopSyncFileRecord {
    std::string id;
    std::string relativePath;  // below the loader's folder, with "/"
    int64_t sourceSize = 0;
    int64_t sourceTicks = 0;  // last write in UTC, 100 ns since the start of the year 1
};

// Copies the approved mods of the outside loader into its folder, copying only what changed, and removes the files of
// mods that left the list. Keeps its own small JSON writer and reader, since the loader's patcher shares the files.
class WorkshopSyncCore {
public:
    using StringSet = CaseInsensitiveIds;
    using Sink = std::function<void(const std::string&)>;

    static constexpr char DefaultSteamAppId[] = "0";

    static std::string GameBepInExDir(const std::string& gameDir);
    static std::string SyncDir(const std::string& gameDir);
    static std::string SourcesPath(const std::string& gameDir);
    static std::string StatePath(const std::string& gameDir);
    static bool IsBepInExInstalled(const std::string& gameDir);

    static void WriteSources(const std::string& gameDir, const List<WorkshopSyncSource>& sources,
                             const StringSet& knownIds);
    static List<WorkshopSyncSource> ReadSources(const std::string& gameDir);
    static std::optional<StringSet> ReadKnownIds(const std::string& gameDir);

    static std::string FindThirdPartyLoader(const std::string& gameDir);
    static List<WorkshopSyncSource> FindNewMods(const std::string& gameDir, const List<WorkshopSyncSource>& sources,
                                                const std::string& localModsDir);
    static std::string WorkshopContentDir(const std::string& gameDir);
    static std::string ResolveSteamAppId(const std::string& gameDir);
    static bool IsAppId(std::string_view value);
    static std::string LocalModsDir(const std::string& gameDir);
    static List<std::string> ListFolders(const std::string& dir);

    // Returns the number of files copied plus the deletions attempted.
    static int Apply(const std::string& gameDir, const List<WorkshopSyncSource>& sources);

    static std::string WriteSourceList(const List<WorkshopSyncSource>& sources, const StringSet& knownIds);
    static std::string WriteStateList(const List<WorkshopSyncFileRecord>& records);
    static std::string Escape(std::string_view value);
    static bool TryReadString(std::string_view json, size_t quoteIndex, std::string& value, size_t& next);
    static List<OrderedMap<std::string, std::string>> ParseObjectArray(std::string_view json,
                                                                       std::string_view arrayName);
    static OrderedMap<std::string, std::string> ParseObject(std::string_view json);
    static List<WorkshopSyncSource> ParseSourceList(std::string_view json);
    static List<WorkshopSyncFileRecord> ParseStateList(std::string_view json);
    static std::optional<StringSet> ParseKnownIds(std::string_view json);
    static std::string RecordKey(std::string_view id, std::string_view relativePath);

    // Every message of the synchronisation; discards them until the bridge routes it to the game's log.
    static Sink& Log();

private:
    static void AddIfBepInEx(List<WorkshopSyncSource>& found, const std::string& id, const std::string& folder);
};

}  // namespace MirelightTechnology
