/*
 * Inspect sorts a mod folder into a kind by trying rules in turn: the manifest, then a part of the
 * folder shaped like the game folder, then a loose plugin module. A refused manifest ends the
 * search at once. When a kind is found, the module list, the languages folder and the legacy entry
 * modules are filled in that order, because the last step reads the results of the first two. The
 * private steps share nothing but the layout they are handed by reference.
 */
#include "game/mods/code/CodeModLayout.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "game/mods/ModsJsonComments.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/code/BepInExModDetector.h"
#include "game/mods/languages/LanguageModManifest.h"

namespace MirelightTechnology {

namespace {

constexpr char ManagedPath[] = "Hollowmere2_Data/Managed";

// Module names that the game itself and its runtime are made of: a mod never brings its own copy of them.
constexpr std::string_view GameModuleNames[] = {"System", "Runtime", "Standard", "MirelightTechnology"};
// A prefix with a dot spares longer words: "System.Core" matches "System.", while "Systematic"
// matches neither this list nor the exact names. The prefixes without a dot are broader, so a mod
// module called "EngineTools" counts as the game's own.
constexpr std::string_view GameModulePrefixes[] = {"System.", "Runtime.", "Engine", "Hollowmere", "Json"};

bool SortByFileName(const std::string& a, const std::string& b) {
    return Strings::CompareIgnoreCase(Path::FileName(a), Path::FileName(b)) < 0;
}

// The manifest's path as this platform writes it, or empty when it leaves the mod folder.
std::string InsideFolder(const std::string& folder, const std::string& relative) {
    const std::string path = Path::Combine(folder, relative);
    return Path::IsInside(path, folder) ? path : std::string();
}

// Setting the kind back to None is what stops the mod, since IsCode and the loader go by it. The
// message shows the value with its slashes as the manifest wrote them.
void Refuse(CodeModLayout& layout, std::string_view key, const std::string& value) {
    layout.kind = CodeModKind::None;
    layout.error = Format("modinfo.json names \"{}\": '{}', which leads outside the mod folder.", key, value);
    Log::Warning("[Mods] Refused the code mod in '{}': {}", ModsPaths::ForLog(layout.folder), layout.error);
}

// Whether every path the manifest names stays inside the mod folder; refuses the layout when one does not.
bool ManifestPathsStayInside(CodeModLayout& layout, const ModInfo& info) {
    const std::pair<std::string_view, std::string> single[] = {{"bepinexPlugin", Strings::Trim(info.bepinexPlugin)},
                                                               {"bepinexRoot", Strings::Trim(info.bepinexRoot)}};
    // Backslashes become slashes before the check, so that "..\Other" is seen as a step out of the
    // folder even where a backslash is an ordinary character in a file name. Blank values name no
    // path and pass.
    for (const auto& [key, value] : single) {
        if (!value.empty() && InsideFolder(layout.folder, Strings::Replace(value, "\\", "/")).empty()) {
            Refuse(layout, key, value);
            return false;
        }
    }
    // One entry that leads outside refuses the whole mod, not just that module.
    for (const std::string& entry : info.assemblies.Items()) {
        const std::string value = Strings::Trim(entry);
        if (!value.empty() && InsideFolder(layout.folder, Strings::Replace(value, "\\", "/")).empty()) {
            Refuse(layout, "assemblies", value);
            return false;
        }
    }
    return true;
}

}  // namespace

// Blank stays empty, and a path that cannot be resolved comes back as given, so the result is not
// certain to be a full path.
std::string CodeModLayout::Normalize(const std::string& path) {
    if (Strings::IsBlank(path)) return {};
    try {
        return Path::Full(path);
    } catch (const std::exception&) {
        return path;
    }
}

// Callers can tell the results of kind None apart: an unusable folder leaves the id empty, a
// refused manifest sets both id and error, and a folder that is simply no code mod has an id
// without an error.
CodeModLayout CodeModLayout::Inspect(const std::string& folder, const std::string& title, uint64_t workshopId,
                                     bool isLocal, bool bepinexInstalled) {
    CodeModLayout layout;
    layout.folder = Normalize(folder);
    layout.title = title;
    layout.workshopId = workshopId;
    layout.isLocal = isLocal;
    if (layout.folder.empty() || !Folder::Exists(layout.folder)) return layout;
    layout.id = isLocal ? BepInExModDetector::LocalModId(layout.folder) : Format("{}", workshopId);
    if (layout.title.empty()) layout.title = Path::FileName(layout.folder);

    ModInfo info;
    std::string error;
    if (ModInfo::TryRead(layout.folder, info, error)) {
        if (!ManifestPathsStayInside(layout, info)) return layout;
        // Stored after the path check, so a layout refused for its paths carries no info.
        layout.info = info;
        ApplyManifest(layout, info);
    } else if (!error.empty()) {
        // A manifest that is there but bad must end here. Going on would let the folder rules
        // below give a kind to a mod whose manifest was refused.
        layout.error = error;
        Log::Warning("[Mods] Refused the code mod in '{}': {}", ModsPaths::ForLog(layout.folder), layout.error);
        return layout;
    }
    // Reached without a manifest kind, either because nothing was read or because the manifest
    // says nothing about code. When the manifest did set a kind, the mirror search is skipped and
    // mirrorFolder stays empty, so language packs are then looked for in the mod folder alone.
    if (layout.kind == CodeModKind::None) {
        DetectMirror(layout, bepinexInstalled);
        if (layout.kind == CodeModKind::None) {
            layout.bepinexPlugin = BepInExModDetector::FindLoosePlugin(layout.folder);
            if (layout.bepinexPlugin.empty()) return layout;
            layout.kind = CodeModKind::BepInEx;
        }
    }
    FillAssemblies(layout);
    layout.languagesFolder = FindLanguagesFolder(layout.folder, layout.mirrorFolder);
    if (layout.kind == CodeModKind::LegacyNative) FillLegacyEntries(layout);
    return layout;
}

// Runs a full inspection and keeps just the kind, so a refused manifest answers false and is
// logged here too.
bool CodeModLayout::LooksLikeCodeMod(const std::string& folder, bool bepinexInstalled) {
    return Inspect(folder, {}, 0, false, bepinexInstalled).kind != CodeModKind::None;
}

void CodeModLayout::ApplyManifest(CodeModLayout& layout, const ModInfo& info) {
    if (!info.name.empty()) layout.title = info.name;
    layout.isEarly = info.IsEarly();
    for (const std::string& dependency : info.dependencies.Items()) {
        if (!Strings::IsBlank(dependency)) layout.dependencies.Add(Strings::Trim(dependency));
    }
    // The order settles manifests that fill several fields: a plugin beats a root, and either
    // beats assemblies or an entry type. With none of these and no assemblies folder, the kind
    // stays None and the folder rules get their turn.
    if (!info.bepinexPlugin.empty()) {
        layout.kind = CodeModKind::BepInEx;
        layout.bepinexPlugin = Strings::Trim(info.bepinexPlugin);
    } else if (!info.bepinexRoot.empty()) {
        layout.kind = CodeModKind::BepInEx;
        layout.bepinexRootRelative = Strings::Replace(Strings::Trim(info.bepinexRoot), "\\", "/");
        layout.bepinexRootAbsolute = Path::Combine(layout.folder, layout.bepinexRootRelative);
    } else if (!info.assemblies.IsEmpty() || !info.entryType.empty() ||
               Folder::Exists(Path::Combine(layout.folder, BepInExModDetector::AssembliesFolderName))) {
        layout.kind = CodeModKind::Native;
    }
}

void CodeModLayout::DetectMirror(CodeModLayout& layout, bool bepinexInstalled) {
    const std::string mirror = BepInExModDetector::FindMirror(layout.folder);
    if (mirror.empty()) return;
    layout.mirrorFolder = mirror;
    const bool hasPlugins = BepInExModDetector::HasBepInExPlugins(mirror);
    const bool hasManaged = BepInExModDetector::HasManagedDlls(mirror);
    // A mod that ships both forms runs through the outside loader when that is installed, and
    // otherwise falls back to its modules in the managed folder. A mod with plugins alone is
    // BepInEx even when the loader is absent.
    if (hasPlugins && hasManaged) {
        layout.kind = bepinexInstalled ? CodeModKind::BepInEx : CodeModKind::LegacyNative;
    } else if (hasPlugins) {
        layout.kind = CodeModKind::BepInEx;
    } else if (hasManaged) {
        layout.kind = CodeModKind::LegacyNative;
    }
    if (layout.kind == CodeModKind::BepInEx) {
        const std::string root = Path::Combine(mirror, BepInExModDetector::BepInExFolderName);
        layout.bepinexRootRelative = BepInExModDetector::RelativeTo(layout.folder, root);
        layout.bepinexRootAbsolute = root;
    }
    if (hasManaged) layout.managedFolder = Path::Combine(mirror, ManagedPath);
}

// A BepInEx layout leaves here with an empty list, as its modules are not for this process.
void CodeModLayout::FillAssemblies(CodeModLayout& layout) {
    if (layout.kind == CodeModKind::LegacyNative) {
        if (layout.managedFolder.empty()) {
            const std::string base = layout.mirrorFolder.empty() ? layout.folder : layout.mirrorFolder;
            layout.managedFolder = Path::Combine(base, ManagedPath);
        }
        AddDlls(layout.assemblies, layout.managedFolder, true);
    } else if (layout.kind == CodeModKind::Native) {
        if (layout.info && !layout.info->assemblies.IsEmpty()) {
            for (const std::string& entry : layout.info->assemblies.Items()) {
                if (Strings::IsBlank(entry)) continue;
                const std::string path =
                    Path::Combine(layout.folder, Strings::Replace(Strings::Trim(entry), "\\", "/"));
                // A listed module that does not exist is dropped without an error.
                if (File::Exists(path)) layout.assemblies.Add(Normalize(path));
            }
        } else {
            AddDlls(layout.assemblies, Path::Combine(layout.folder, BepInExModDetector::AssembliesFolderName), false);
        }
    }
}

std::string CodeModLayout::FindLanguagesFolder(const std::string& folder, const std::string& mirror) {
    const std::string own = Path::Combine(folder, "Languages");
    if (Folder::Exists(own)) return own;
    if (!mirror.empty() && Folder::Exists(Path::Combine(mirror, "Languages")))
        return Path::Combine(mirror, "Languages");
    return {};
}

// Picks the modules named by the "preprocessors" of the language packs. For "HM2Demo.Hook,
// HM2Demo" the module is "HM2Demo", which matches HM2Demo.dll but not HM2Demo.Core.dll. If no
// module matches, the list stays empty and the loader takes all assemblies instead.
void CodeModLayout::FillLegacyEntries(CodeModLayout& layout) {
    if (layout.languagesFolder.empty() || !Folder::Exists(layout.languagesFolder)) return;
    std::vector<std::string> packs = Folder::Subfolders(layout.languagesFolder);
    std::sort(packs.begin(), packs.end(), SortByFileName);
    for (const std::string& pack : packs) {
        const std::string manifestPath = Path::Combine(pack, "language.json");
        if (!File::Exists(manifestPath)) continue;
        LanguageModManifest manifest;
        try {
            manifest = LanguageModManifest::Parse(File::ReadText(manifestPath));
        } catch (const std::exception&) {
            // One unreadable manifest costs its own pack, not the others.
            continue;
        }
        for (const std::string& preprocessor : manifest.preprocessors.Items()) {
            const std::string module = AssemblyNameOf(preprocessor);
            for (const std::string& path : layout.assemblies.Items()) {
                const bool named =
                    !module.empty() && Strings::EqualsIgnoreCase(Path::FileNameWithoutExtension(path), module);
                if (named && !layout.entryAssemblies.Contains(path)) layout.entryAssemblies.Add(path);
            }
        }
    }
}

void CodeModLayout::AddDlls(List<std::string>& target, const std::string& directory, bool skipGameAssemblies) {
    if (!Folder::Exists(directory)) return;
    std::vector<std::string> files;
    for (const std::string& file : Folder::Files(directory)) {
        if (Strings::EndsWithIgnoreCase(file, ".dll")) files.push_back(file);
    }
    // Sorted by name, so that the load order does not hang on how the platform lists a folder.
    std::sort(files.begin(), files.end(), SortByFileName);
    for (const std::string& file : files) {
        // Asked for with the managed folder, where a mod may have copied the game's own modules
        // along with its own.
        if (skipGameAssemblies && IsGameOrFrameworkAssembly(Path::FileName(file))) continue;
        target.Add(Normalize(file));
    }
}

// Further parts are cut off: in "HM2Demo.Hook, HM2Demo, Version=1" the first comma is at 12, the
// rest is cut at its own comma, and "HM2Demo" remains after trimming.
std::string CodeModLayout::AssemblyNameOf(std::string_view qualifiedTypeName) {
    if (Strings::IsBlank(qualifiedTypeName)) return {};
    const int comma = Strings::IndexOf(qualifiedTypeName, ',');
    if (comma < 0) return {};
    std::string_view rest = qualifiedTypeName.substr(comma + 1);
    const int next = Strings::IndexOf(rest, ',');
    if (next >= 0) rest = rest.substr(0, next);
    return Strings::Trim(rest);
}

// The loader uses this test too when it gathers shared modules, so a name added to the lists is
// also kept out of there. An empty name counts as the game's, which makes callers skip it.
bool CodeModLayout::IsGameOrFrameworkAssembly(std::string_view fileName) {
    if (fileName.empty()) return true;
    const std::string name = Path::FileNameWithoutExtension(fileName);
    for (const std::string_view exact : GameModuleNames) {
        if (Strings::EqualsIgnoreCase(name, exact)) return true;
    }
    for (const std::string_view prefix : GameModulePrefixes) {
        if (Strings::StartsWithIgnoreCase(name, prefix)) return true;
    }
    return false;
}

}  // namespace MirelightTechnology
