#include "game/mods/code/WorkshopSyncCore.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/mods/code/BepInExModDetector.h"

namespace MirelightTechnology {

namespace {

constexpr std::string_view ThirdPartyMarkers[] = {"HM2_WorkshopLoader", "HM2.WorkshopAutoLoader", "HM2.WorkshopLoader",
                                                  "HM2ModAutoUpdate", "WorkshopAutoLoader"};

void Say(const std::string& message) { WorkshopSyncCore::Log()("[HM2.WorkshopSync] " + message); }

std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && (path.ends_with('/') || path.ends_with('\\'))) path.pop_back();
    return path;
}

bool IsConfigPath(std::string_view path) { return Strings::StartsWithIgnoreCase(path, "config/"); }

// The rest of `path` below `root`; only the file name when it does not lie below it.
std::string RelativeTo(const std::string& root, const std::string& path) {
    const std::string relative = BepInExModDetector::RelativeTo(root, path);
    return relative == path ? Path::FileName(path) : relative;
}

bool ShouldSkip(std::string_view relative) {
    if (relative.empty()) return true;
    const std::string path = Strings::ToLower(Strings::Replace(relative, "\\", "/"));
    for (const std::string_view folder : {"core", "cache", "patchers"}) {
        if (path == folder || path.starts_with(std::string(folder) + "/")) return true;
    }
    return path.ends_with(".log") || path == "config/bepinex.cfg";
}

bool TryCopy(const std::string& source, const std::string& dest) {
    try {
        Folder::Create(Path::FolderOf(dest));
        File::Copy(source, dest, Overwrite::Yes);
        return true;
    } catch (const std::exception& failure) {
        Say("Copy failed " + dest + ": " + failure.what());
        return false;
    }
}

bool TryDelete(const std::string& path) {
    try {
        File::Delete(path);
        return true;
    } catch (const std::exception& failure) {
        Say("Delete failed " + path + ": " + failure.what());
        return false;
    }
}

// A record's path is read back from the state file, which anyone may edit: only a file of the mod-loader's folder,
// reached without a link, can be one that the sync copied there.
bool IsInsideLoaderFolder(const std::string& folder, const std::string& relative) {
    if (Path::IsInsideWithoutLinks(Path::Combine(folder, relative), folder)) return true;
    Say("Forgot " + relative + ": it leads outside " + folder);
    return false;
}

// The records of "state.json" by key, in file order; a repeated key keeps its first place and its last record.
struct StateMap {
    OrderedMap<std::string, WorkshopSyncFileRecord> byKey;

    WorkshopSyncFileRecord* Find(const std::string& key) { return byKey.Find(CaseInsensitiveIds::KeyOf(key)); }
    void Store(const WorkshopSyncFileRecord& record) {
        byKey.Set(CaseInsensitiveIds::KeyOf(WorkshopSyncCore::RecordKey(record.id, record.relativePath)), record);
    }
};

struct TreeSync {
    std::string id;
    std::string sourceRoot;
    std::string destRoot;
    std::string destPrefix;
    bool pluginMode = false;
};

int SyncTree(const TreeSync& tree, StateMap& state, CaseInsensitiveIds& keep) {
    std::vector<std::string> files;
    try {
        files = Folder::Files(tree.sourceRoot, {}, SearchDepth::AllFolders);
    } catch (const std::exception& failure) {
        Say("Failed to read " + tree.sourceRoot + ": " + failure.what());
        return 0;
    }
    int copies = 0;
    for (const std::string& file : files) {
        const std::string relative = Strings::Replace(RelativeTo(tree.sourceRoot, file), "\\", "/");
        if (!tree.pluginMode && ShouldSkip(relative)) continue;
        const std::string prefix = Strings::TrimEnd(tree.destPrefix, "/");
        const std::string recordPath = prefix.empty() ? relative : prefix + "/" + relative;
        const std::string key = WorkshopSyncCore::RecordKey(tree.id, recordPath);
        keep.Add(key);
        int64_t size = 0;
        int64_t ticks = 0;
        try {
            size = File::Size(file);
            ticks = File::ModifiedUtc(file).Ticks();
        } catch (const std::exception&) {
            continue;
        }
        const std::string dest = Path::Combine(tree.destRoot, relative);
        const WorkshopSyncFileRecord* existing = state.Find(key);
        if (IsConfigPath(recordPath) && File::Exists(dest)) {
            if (!existing) state.Store({tree.id, recordPath, size, ticks});
            continue;
        }
        if (existing && existing->sourceSize == size && existing->sourceTicks == ticks) continue;
        if (!TryCopy(file, dest)) continue;
        state.Store({tree.id, recordPath, size, ticks});
        Say("Copied " + recordPath);
        ++copies;
    }
    return copies;
}

// The folder that `relative` names inside the mod folder; empty when it leads outside.
std::string SourceRootInside(const WorkshopSyncSource& source, const std::string& relative) {
    const std::string root = WithoutTrailingSeparators(Path::Full(Path::Combine(source.folder, relative)));
    if (Path::IsInside(root, source.folder)) return root;
    Say("Refused " + source.id + ": '" + relative + "' leads outside " + source.folder);
    return {};
}

int SyncSource(const std::string& gameDir, const WorkshopSyncSource& source, StateMap& state,
               CaseInsensitiveIds& keep) {
    const std::string bepinexDir = WorkshopSyncCore::GameBepInExDir(gameDir);
    if (source.bepinexPlugin.empty()) {
        const std::string relative =
            source.bepinexRoot.empty() ? "BepInEx" : Strings::Replace(source.bepinexRoot, "\\", "/");
        const std::string root = SourceRootInside(source, relative);
        if (root.empty()) return 0;
        if (!Folder::Exists(root)) {
            Say("BepInEx folder missing for " + source.id + ": " + root);
            return 0;
        }
        return SyncTree({source.id, root, bepinexDir, {}, false}, state, keep);
    }
    const std::string root = SourceRootInside(source, Strings::Replace(source.bepinexPlugin, "\\", "/"));
    if (root.empty()) return 0;
    if (!Folder::Exists(root)) {
        Say("Plugin folder missing for " + source.id + ": " + root);
        return 0;
    }
    const std::string name = Path::FileName(root);
    const std::string dest = Path::Combine(bepinexDir, "plugins/" + name);
    return SyncTree({source.id, root, dest, "plugins/" + name, true}, state, keep);
}

}  // namespace

WorkshopSyncCore::Sink& WorkshopSyncCore::Log() {
    static Sink sink = [](const std::string&) {};
    return sink;
}

std::string WorkshopSyncCore::GameBepInExDir(const std::string& gameDir) { return Path::Combine(gameDir, "BepInEx"); }

std::string WorkshopSyncCore::SyncDir(const std::string& gameDir) {
    return Path::Combine(GameBepInExDir(gameDir), "HM2.WorkshopSync");
}

std::string WorkshopSyncCore::SourcesPath(const std::string& gameDir) {
    return Path::Combine(SyncDir(gameDir), "sources.json");
}

std::string WorkshopSyncCore::StatePath(const std::string& gameDir) {
    return Path::Combine(SyncDir(gameDir), "state.json");
}

bool WorkshopSyncCore::IsBepInExInstalled(const std::string& gameDir) {
    return !gameDir.empty() && File::Exists(Path::Combine(gameDir, "BepInEx/core/BepInEx.dll"));
}

int WorkshopSyncCore::Apply(const std::string& gameDir, const List<WorkshopSyncSource>& sources) {
    if (gameDir.empty() || !IsBepInExInstalled(gameDir)) return 0;
    StateMap state;
    const std::string statePath = StatePath(gameDir);
    if (File::Exists(statePath)) {
        for (const WorkshopSyncFileRecord& record : ParseStateList(File::ReadText(statePath))) state.Store(record);
    }
    CaseInsensitiveIds keep;
    int changes = 0;
    for (const WorkshopSyncSource& source : sources.Items()) {
        if (!source.id.empty()) changes += SyncSource(gameDir, source, state, keep);
    }
    List<WorkshopSyncFileRecord> kept;
    for (const WorkshopSyncFileRecord& record : state.byKey.Values()) {
        if (keep.Contains(RecordKey(record.id, record.relativePath))) {
            kept.Add(record);
            continue;
        }
        if (IsConfigPath(record.relativePath)) continue;
        ++changes;
        if (!IsInsideLoaderFolder(GameBepInExDir(gameDir), record.relativePath)) continue;
        if (TryDelete(Path::Combine(GameBepInExDir(gameDir), record.relativePath))) {
            Say("Removed " + record.relativePath + " (item " + record.id + ")");
        } else {
            kept.Add(record);
        }
    }
    Folder::Create(SyncDir(gameDir));
    File::WriteTextAtomically(statePath, WriteStateList(kept));
    return changes;
}

std::string WorkshopSyncCore::FindThirdPartyLoader(const std::string& gameDir) {
    const std::string patchers = Path::Combine(GameBepInExDir(gameDir), "patchers");
    std::vector<std::string> files;
    try {
        if (!Folder::Exists(patchers)) return {};
        files = Folder::Files(patchers, ".dll", SearchDepth::AllFolders);
    } catch (const std::exception&) {
        return {};
    }
    for (const std::string& file : files) {
        const std::string name = Path::FileNameWithoutExtension(file);
        if (Strings::ContainsIgnoreCase(name, "HM2.WorkshopSync")) continue;
        for (const std::string_view marker : ThirdPartyMarkers) {
            if (Strings::ContainsIgnoreCase(name, marker)) return name;
        }
        if (Strings::ContainsIgnoreCase(name, "WorkshopLoader")) return name;
    }
    return {};
}

List<std::string> WorkshopSyncCore::ListFolders(const std::string& dir) {
    if (dir.empty() || !Folder::Exists(dir)) return {};
    List<std::string> folders;
    try {
        for (const std::string& folder : Folder::Subfolders(dir)) folders.Add(folder);
    } catch (const std::exception& failure) {
        Say("Failed to read " + dir + ": " + failure.what());
        return {};
    }
    folders.Sort([](const std::string& a, const std::string& b) {
        return Strings::CompareIgnoreCase(Path::FileName(a), Path::FileName(b)) < 0;
    });
    return folders;
}

void WorkshopSyncCore::AddIfBepInEx(List<WorkshopSyncSource>& found, const std::string& id, const std::string& folder) {
    std::string root;
    std::string plugin;
    if (!BepInExModDetector::TryDetect(folder, root, plugin)) return;
    found.Add({id, Path::Full(folder), root, plugin});
    Say("Found new BepInEx mod " + id);
}

List<WorkshopSyncSource> WorkshopSyncCore::FindNewMods(const std::string& gameDir,
                                                       const List<WorkshopSyncSource>& sources,
                                                       const std::string& localModsDir) {
    if (const std::string loader = FindThirdPartyLoader(gameDir); !loader.empty()) {
        Say("Skipped the mod scan because " + loader + " is installed.");
        return {};
    }
    std::optional<StringSet> known = ReadKnownIds(gameDir);
    if (!known) return {};
    for (const WorkshopSyncSource& source : sources.Items()) known->Add(source.id);
    List<WorkshopSyncSource> result;
    for (const std::string& folder : ListFolders(WorkshopContentDir(gameDir))) {
        const std::string id = Path::FileName(folder);
        uint64_t number = 0;
        const bool digitsOnly = !id.empty() && id.find_first_not_of("0123456789") == std::string::npos;
        if (digitsOnly && Strings::TryParse(id, number) && !known->Contains(id)) AddIfBepInEx(result, id, folder);
    }
    for (const std::string& folder : ListFolders(localModsDir)) {
        if (BepInExModDetector::IsDisabledFolderName(Path::FileName(folder))) continue;
        const std::string id = BepInExModDetector::LocalModId(folder);
        if (!known->Contains(id)) AddIfBepInEx(result, id, folder);
    }
    return result;
}

std::string WorkshopSyncCore::WorkshopContentDir(const std::string& gameDir) {
    try {
        const std::string game = WithoutTrailingSeparators(Path::Full(gameDir));
        const std::string common = Path::FolderOf(game);
        const std::string steamapps = Path::FolderOf(common);
        if (!Strings::EqualsIgnoreCase(Path::FileName(common), "common")) return {};
        if (!Strings::EqualsIgnoreCase(Path::FileName(steamapps), "steamapps")) return {};
        return Path::Combine(steamapps, "workshop/content/" + ResolveSteamAppId(gameDir));
    } catch (const std::exception&) {
        return {};
    }
}

bool WorkshopSyncCore::IsAppId(std::string_view value) {
    const std::string trimmed = Strings::Trim(value);
    if (trimmed.empty() || trimmed.find_first_not_of("0123456789") != std::string::npos) return false;
    uint32_t number = 0;
    return Strings::TryParse(trimmed, number) && number != 0;
}

std::string WorkshopSyncCore::ResolveSteamAppId(const std::string& gameDir) {
    const std::string fromEnvironment = Application::EnvironmentVariable("SteamAppId");
    if (IsAppId(fromEnvironment)) return Strings::Trim(fromEnvironment);
    try {
        const std::string file = Path::Combine(gameDir, "steam_appid.txt");
        if (File::Exists(file)) {
            const std::string text = Strings::Trim(File::ReadText(file));
            if (IsAppId(text)) return text;
        }
    } catch (const std::exception&) {
        // The build's id, below.
    }
    return DefaultSteamAppId;
}

std::string WorkshopSyncCore::LocalModsDir(const std::string& gameDir) {
    try {
        const std::string localData = Application::EnvironmentVariable("LOCALAPPDATA");
        if (localData.empty()) return {};
        const std::string base = Path::Combine(Path::FolderOf(WithoutTrailingSeparators(localData)), "LocalLow");
        for (const std::string& folder : ListFolders(gameDir)) {
            if (!Path::FileName(folder).ends_with("_Data")) continue;
            const std::string info = Path::Combine(folder, "app.info");
            if (!File::Exists(info)) continue;
            const List<std::string> lines = Strings::SplitLines(File::ReadText(info));
            if (lines.Count() < 2 || Strings::IsBlank(lines[0]) || Strings::IsBlank(lines[1])) return {};
            return Path::Combine(base, Strings::Trim(lines[0]) + "/" + Strings::Trim(lines[1]) + "/Mods/Code");
        }
    } catch (const std::exception&) {
        // None.
    }
    return {};
}

}  // namespace MirelightTechnology
