/*
 * Decides whether a mod folder is meant for BepInEx and which part of it counts. TryDetect asks
 * the manifest first: an explicit path settles the matter, and signs of a mod that runs inside the
 * game end the search. Otherwise it looks for a copy of the game's folder layout, and failing that
 * for plugin DLLs lying loose. The manifest comes through a small, lenient JSON reader that keeps
 * just the few fields needed here. The functions share no mutable state, and most disk errors come
 * out as "not found".
 */
#include "game/mods/code/BepInExModDetector.h"

#include <array>

#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "game/mods/ModsJsonComments.h"
#include "game/mods/code/ModInfo.h"
#include "game/mods/code/WorkshopSyncCore.h"

namespace MirelightTechnology {

namespace {

// The closing zero is part of the pattern. .NET metadata ends its names with one, so the name
// "BepInEx" matches while "BepInExTools" does not.
constexpr std::array<uint8_t, 8> BepInExName = {'B', 'e', 'p', 'I', 'n', 'E', 'x', 0};
// The attribute that marks a BepInEx plugin class; a DLL that uses it carries this name in its
// metadata.
constexpr std::array<uint8_t, 12> BepInPluginName = {'B', 'e', 'p', 'I', 'n', 'P', 'l', 'u', 'g', 'i', 'n', 0};

// One character always stays, so "pack//" becomes "pack" but "/" remains "/".
std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && (path.ends_with('/') || path.ends_with('\\'))) path.pop_back();
    return path;
}

std::string FullOrSame(const std::string& path) {
    try {
        return WithoutTrailingSeparators(Path::Full(path));
    } catch (const std::exception&) {
        return path;
    }
}

bool HasDllBelow(const std::string& folder, SearchDepth depth) {
    try {
        if (!Folder::Exists(folder)) return false;
        for (const std::string& file : Folder::Files(folder, {}, depth)) {
            if (Strings::EndsWithIgnoreCase(file, ".dll")) return true;
        }
    } catch (const std::exception&) {
        // An unreadable folder holds nothing.
    }
    return false;
}

// Lets file errors through, unlike HasDllBelow, so that FindLoosePlugin can give up on the whole
// folder instead of judging half a list.
std::vector<std::string> DllsBelow(const std::string& folder) {
    std::vector<std::string> dlls;
    for (const std::string& file : Folder::Files(folder, {}, SearchDepth::AllFolders)) {
        if (Strings::EndsWithIgnoreCase(file, ".dll")) dlls.push_back(file);
    }
    return dlls;
}

// Ends an unquoted value such as a number or true: in "12}" the token is "12".
bool IsBareTokenEnd(char c) {
    return c == ',' || c == '}' || c == ']' || c == ':' || std::isspace(static_cast<unsigned char>(c));
}

// Unknown keys are ignored, and a key that appears twice keeps its later value.
void TakeField(BepInExModDetector::ManifestFields& manifest, const std::string& key, const std::string& text,
               int elements) {
    if (key == "schemaVersion") {
        int version = 0;
        // Text that is not a number leaves the default version in place instead of failing the
        // manifest.
        if (Strings::TryParse(text, version)) manifest.schemaVersion = version;
    } else if (key == "id") {
        manifest.id = text;
    } else if (key == "bepinexRoot") {
        manifest.bepinexRoot = text;
    } else if (key == "bepinexPlugin") {
        manifest.bepinexPlugin = text;
    } else if (key == "entryType") {
        manifest.entryType = text;
    } else if (key == "assemblies") {
        // Only lists have an element count, so "assemblies" given as a string or an object counts
        // as 0.
        manifest.assemblies = elements;
    }
}

}  // namespace

bool BepInExModDetector::IsDisabledFolderName(std::string_view name) { return !name.empty() && name[0] == '~'; }

List<std::string> BepInExModDetector::GetEnabledChildren(const std::string& folder) {
    List<std::string> children;
    try {
        if (!Folder::Exists(folder)) return children;
        for (const std::string& child : Folder::Subfolders(folder)) {
            if (!IsDisabledFolderName(Path::FileName(child))) children.Add(child);
        }
    } catch (const std::exception&) {
        // A failure midway drops the children already collected, so callers see either the full
        // list or none.
        return {};
    }
    // FindMirror takes the first match, so this order decides which of several mirrors is used.
    children.Sort([](const std::string& a, const std::string& b) {
        return Strings::CompareIgnoreCase(Path::FileName(a), Path::FileName(b)) < 0;
    });
    return children;
}

bool BepInExModDetector::HasBepInExPlugins(const std::string& path) {
    return HasDllBelow(Path::Combine(path, "BepInEx/plugins"), SearchDepth::AllFolders);
}

// Only DLLs directly in the managed folder count, whereas plugins are looked for at any depth.
bool BepInExModDetector::HasManagedDlls(const std::string& path) {
    return HasDllBelow(Path::Combine(path, std::string(GameDataFolderName) + "/" + ManagedFolderName),
                       SearchDepth::TopFolderOnly);
}

bool BepInExModDetector::HasGameMirror(const std::string& path) {
    return HasBepInExPlugins(path) || HasManagedDlls(path);
}

// Searches by level: the folder itself, then all its enabled children, and only then the
// grandchildren. A mirror in the last child therefore beats one inside the first child.
std::string BepInExModDetector::FindMirror(const std::string& folder) {
    if (HasGameMirror(folder)) return folder;
    const List<std::string> children = GetEnabledChildren(folder);
    for (const std::string& child : children.Items()) {
        if (HasGameMirror(child)) return child;
    }
    for (const std::string& child : children.Items()) {
        const List<std::string> grandchildren = GetEnabledChildren(child);
        for (const std::string& grandchild : grandchildren.Items()) {
            // At this depth managed DLLs alone are not enough; only plugins make a grandchild a
            // mirror.
            if (HasBepInExPlugins(grandchild)) return grandchild;
        }
    }
    return {};
}

bool BepInExModDetector::Contains(std::span<const uint8_t> data, std::span<const uint8_t> pattern) {
    if (pattern.empty()) return true;
    if (data.size() < pattern.size()) return false;
    // With 10 bytes of data and a pattern of 8, the starts tried are 0, 1 and 2. Adding on the
    // left avoids a subtraction of unsigned sizes.
    for (size_t start = 0; start + pattern.size() <= data.size(); ++start) {
        if (std::equal(pattern.begin(), pattern.end(), data.begin() + start)) return true;
    }
    return false;
}

// Reads the DLL as plain bytes and never loads it, so none of its code runs. Finding both names is
// a strong hint rather than proof.
bool BepInExModDetector::IsBepInExPlugin(const std::string& path) {
    // The loader's own DLLs contain these names as well, so they are ruled out by file name.
    if (Strings::StartsWithIgnoreCase(Path::FileName(path), "BepInEx")) return false;
    try {
        if (!File::Exists(path) || File::Size(path) > MaxPluginScanBytes) return false;
        const std::vector<uint8_t> bytes = File::ReadBytes(path);
        return Contains(bytes, BepInExName) && Contains(bytes, BepInPluginName);
    } catch (const std::exception&) {
        return false;
    }
}

bool BepInExModDetector::IsInPatchersFolder(const std::string& root, const std::string& file) {
    const List<std::string> parts = Strings::SplitAny(RelativeTo(root, file), "/\\");
    // The last part is the file's own name and is left out: "patchers/tool.dll" is in a patchers
    // folder, "plugins/patchers.dll" is not.
    for (int i = 0; i + 1 < parts.Count(); ++i) {
        if (Strings::EqualsIgnoreCase(parts[i], "patchers")) return true;
    }
    return false;
}

bool BepInExModDetector::IsSameOrUnder(const std::string& path, const std::string& folder) {
    if (Strings::EqualsIgnoreCase(path, folder)) return true;
    // The separator keeps siblings apart: "mods/ab" is not under "mods/a". This compares text
    // only, so both paths need the same form.
    return Strings::StartsWithIgnoreCase(path, folder + "/") || Strings::StartsWithIgnoreCase(path, folder + "\\");
}

// Finds the deepest folder that holds all the loose plugins. With "A/B/x.dll" and "A/C/y.dll",
// `common` starts as "A/B", climbs to "A" at the second plugin, and "A" is returned.
std::string BepInExModDetector::FindLoosePlugin(const std::string& folder) {
    const std::string root = FullOrSame(folder);
    std::vector<std::string> dlls;
    try {
        dlls = DllsBelow(root);
    } catch (const std::exception&) {
        return {};
    }
    std::string common;
    for (const std::string& dll : dlls) {
        if (IsInPatchersFolder(root, dll) || !IsBepInExPlugin(dll)) continue;
        const std::string pluginFolder = Path::FolderOf(dll);
        if (common.empty()) {
            common = pluginFolder;
            continue;
        }
        while (!common.empty() && !IsSameOrUnder(pluginFolder, common)) {
            const std::string parent = Path::FolderOf(common);
            // At the top of the file system a folder is its own parent; emptying `common` there
            // keeps the loop from running forever.
            common = parent == common ? std::string() : parent;
        }
        if (common.empty()) common = pluginFolder;
    }
    if (common.empty()) return {};
    // RelativeTo would give back the full path here, since nothing follows the root, so a marker
    // stands for the whole item.
    if (Strings::EqualsIgnoreCase(common, root)) return WholeItemPlugin;
    return RelativeTo(root, common);
}

// For the root "/mods/pack" the path "/mods/pack/A" gives "A". A path outside the root, or one
// that cannot be resolved, comes back unchanged, so the result is not relative in every case.
std::string BepInExModDetector::RelativeTo(const std::string& root, const std::string& path) {
    try {
        const std::string fullRoot = WithoutTrailingSeparators(Path::Full(root));
        const std::string fullPath = Path::Full(path);
        for (const char separator : {'/', '\\'}) {
            const std::string prefix = fullRoot + separator;
            if (Strings::StartsWithIgnoreCase(fullPath, prefix)) return fullPath.substr(prefix.size());
        }
    } catch (const std::exception&) {
        // Unchanged, below.
    }
    return path;
}

std::string BepInExModDetector::LocalModId(const std::string& folder) {
    const std::string manifestPath = Path::Combine(folder, ManifestFileName);
    ManifestFields manifest;
    // A manifest that TryReadManifest refuses, for instance with schema version 2, falls back to
    // the folder's name like a missing one.
    if (File::Exists(manifestPath) && TryReadManifest(manifestPath, manifest) && !manifest.id.empty()) {
        return LocalIdPrefix + manifest.id;
    }
    return LocalIdPrefix + Path::FileName(WithoutTrailingSeparators(folder));
}

// On success exactly one of the two outputs is filled. False covers several cases: no such folder,
// a refused manifest, a mod that runs inside the game, or nothing found.
bool BepInExModDetector::TryDetect(const std::string& folder, std::string& bepinexRoot, std::string& bepinexPlugin) {
    bepinexRoot.clear();
    bepinexPlugin.clear();
    if (folder.empty() || !Folder::Exists(folder)) return false;
    const std::string manifestPath = Path::Combine(folder, ManifestFileName);
    if (File::Exists(manifestPath)) {
        ManifestFields manifest;
        // A refused manifest ends detection here; the folder's contents are not used to guess what
        // it meant.
        if (!TryReadManifest(manifestPath, manifest)) return false;
        // The plugin path wins when both fields are given, and a blank value counts as absent.
        // Whether the path exists is not checked here.
        if (!Strings::IsBlank(manifest.bepinexPlugin)) {
            bepinexPlugin = Strings::Trim(manifest.bepinexPlugin);
            return true;
        }
        if (!Strings::IsBlank(manifest.bepinexRoot)) {
            bepinexRoot = Strings::Replace(Strings::Trim(manifest.bepinexRoot), "\\", "/");
            return true;
        }
        // One of these signs is enough. A manifest with none of them, perhaps just an id, goes on
        // to the folder search below.
        const bool inProcess = manifest.assemblies > 0 || !Strings::IsBlank(manifest.entryType) ||
                               Folder::Exists(Path::Combine(folder, AssembliesFolderName));
        if (inProcess) return false;
    }
    const std::string mirror = FindMirror(folder);
    if (mirror.empty()) {
        bepinexPlugin = FindLoosePlugin(folder);
        return !bepinexPlugin.empty();
    }
    // A mirror can consist of managed DLLs alone, and such a folder is not a BepInEx mod. The
    // loose plugin search is not tried in that case.
    if (!HasBepInExPlugins(mirror)) return false;
    // With the mirror in the child "Files", this gives "Files" joined with BepInExFolderName; with
    // the mirror at the top it gives BepInExFolderName alone.
    bepinexRoot = RelativeTo(folder, Path::Combine(mirror, BepInExFolderName));
    return true;
}

bool BepInExModDetector::TryReadManifest(const std::string& path, ManifestFields& manifest) {
    manifest = {};
    std::string json;
    try {
        // The size is checked before the read, so an oversized file never gets into memory.
        if (File::Size(path) > ModInfo::MAX_FILE_BYTES) return false;
        // The parser below knows no comments, so they have to be gone before it starts.
        json = ModsJsonComments::Strip(File::ReadText(path));
    } catch (const std::exception&) {
        return false;
    }
    return TryParseManifest(json, manifest);
}

// More lenient than JSON: stray commas are skipped, as in {"id": "a",}, keys may stand without
// quotes, and text after the closing brace is not looked at. When it returns false, the fields
// read up to then stay filled, so callers must not use them.
bool BepInExModDetector::TryParseManifest(std::string_view json, ManifestFields& manifest) {
    manifest = {};
    size_t i = SkipWhitespace(json, 0);
    if (i >= json.size() || json[i] != '{') return false;
    ++i;
    while (true) {
        i = SkipWhitespace(json, i);
        if (i >= json.size()) return false;
        // The version is judged at the closing brace, so it does not matter where in the object it
        // stands.
        if (json[i] == '}') return manifest.schemaVersion < 2;
        if (json[i] == ',') {
            ++i;
            continue;
        }
        std::string key;
        int keyElements = 0;
        if (json[i] == '[' || json[i] == '{' || !TryReadValue(json, i, key, keyElements)) return false;
        i = SkipWhitespace(json, i);
        if (i >= json.size() || json[i] != ':') return false;
        i = SkipWhitespace(json, i + 1);
        std::string text;
        int elements = 0;
        if (!TryReadValue(json, i, text, elements)) return false;
        TakeField(manifest, key, text, elements);
    }
}

size_t BepInExModDetector::SkipWhitespace(std::string_view json, size_t i) {
    while (i < json.size() && std::isspace(static_cast<unsigned char>(json[i]))) ++i;
    return i;
}

// Reads one value and leaves `i` just after it on success. Strings and bare tokens fill `text`;
// for lists and objects it stays empty. `elements` counts only the outer list: [["a", "b"], "c"]
// gives 2.
bool BepInExModDetector::TryReadValue(std::string_view json, size_t& i, std::string& text, int& elements, int depth) {
    text.clear();
    elements = 0;
    if (i >= json.size()) return false;
    const char first = json[i];
    if (first == '"') {
        size_t next = i;
        if (!WorkshopSyncCore::TryReadString(json, i, text, next)) return false;
        i = next;
        return true;
    }
    if (first == '[' || first == '{') {
        // Each nested level is one more recursive call, so this limit keeps a deeply nested file
        // from using up the stack.
        if (depth >= MaxManifestDepth) return false;
        const char closer = first == '[' ? ']' : '}';
        ++i;
        while (true) {
            i = SkipWhitespace(json, i);
            if (i >= json.size()) return false;
            // Only the matching bracket closes the value. A wrong one fails below, because a bare
            // token cannot begin with it.
            if (json[i] == closer) {
                ++i;
                return true;
            }
            // Colons are skipped like commas, so an object's keys and values are read in turn as
            // plain items. Their contents are dropped; this just finds where the object ends.
            if (json[i] == ',' || json[i] == ':') {
                ++i;
                continue;
            }
            std::string nestedText;
            int nestedElements = 0;
            if (!TryReadValue(json, i, nestedText, nestedElements, depth + 1)) return false;
            if (first == '[') ++elements;
        }
    }
    const size_t start = i;
    while (i < json.size() && !IsBareTokenEnd(json[i])) ++i;
    // A delimiter where a value should start, as in "id": , gives an empty token. Failing here
    // also keeps the loops above from standing still on it.
    if (i == start) return false;
    text = std::string(json.substr(start, i - start));
    return true;
}

}  // namespace MirelightTechnology
