/*
 * Loads Native and LegacyNative mods into the game's process and runs their entry code; other
 * kinds are passed over. RegisterSharedAssemblies should see all layouts before Load is called,
 * because it records the newest copy of each module, and both Load and the resolve hook draw on
 * that record. Load then checks phase, repeats and dependencies, loads the modules, starts the mod
 * and writes the outcome to its record. Everything is kept in one LoaderState for the process,
 * including the language hints that loaded mods leave behind.
 */
#include "game/mods/code/CodeModLoader.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/NativeModule.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/code/CaseInsensitiveIds.h"
#include "game/mods/code/CodeModApprovals.h"

namespace MirelightTechnology {

namespace {

// The best copy of a module seen so far. The version is kept so that later copies can be compared
// without reading this file again.
struct ProbePath {
    std::string path;
    ModuleVersion version;
};

struct LoaderState {
    // Keyed by CaseInsensitiveIds::KeyOf of the module name.
    OrderedMap<std::string, std::shared_ptr<NativeModule>> assembliesByName;
    // Files that may be loaded, not ones that are. It has the same kind of key as
    // assembliesByName.
    OrderedMap<std::string, ProbePath> probePaths;
    CaseInsensitiveIds loadedModIds;
    CaseInsensitiveIds hiddenLanguageIds;
    List<std::string> extraLanguageRoots;
    bool resolveHooked = false;
    bool loadedAnyThisSession = false;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

std::string KeyOf(std::string_view name) { return CaseInsensitiveIds::KeyOf(name); }

// Gives every file some identity, whether reading it fails or finds nothing. The version 0.0 lets
// a copy with a readable, higher version win over it.
ModuleIdentity IdentityOrFileName(const std::string& path) {
    try {
        if (std::optional<ModuleIdentity> identity = NativeModule::ReadIdentity(path)) return *identity;
    } catch (const std::exception&) {
        // The file name stands in, below.
    }
    return {Path::FileNameWithoutExtension(path), ModuleVersion::Parse("0.0")};
}

// Follows nested exceptions to the deepest one, which names the real cause: a load error that
// wraps a missing file reports the missing file. Without a nested exception rethrow_if_nested does
// nothing, and the failure's own text is returned.
std::string InnermostMessage(const std::exception& failure) {
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& inner) {
        return InnermostMessage(inner);
    }
    return failure.what();
}

std::string KindName(CodeModKind kind) { return kind == CodeModKind::Native ? "Native" : "LegacyNative"; }

// "Type.Name, Module" is the type "Type.Name", looked for in the module "Module" only.
void SplitEntryType(const std::string& entryType, std::string& typeName, std::string& moduleName) {
    // "Demo.Mod, Demo" has its comma at 8 and gives "Demo.Mod" and "Demo". Without a comma the
    // module name is empty, which InvokeEntry takes as leave to search widely.
    const int comma = Strings::IndexOf(entryType, ',');
    typeName = Strings::Trim(comma < 0 ? std::string_view(entryType) : std::string_view(entryType).substr(0, comma));
    moduleName = comma < 0 ? std::string() : Strings::Trim(std::string_view(entryType).substr(comma + 1));
}

// The component needs an object to live on. The host is kept across scenes, as the mod would
// otherwise end with the scene it was loaded in.
void AttachComponentEntry(const CodeModLayout& layout, const TypeInfo& type) {
    const std::string id = layout.info && !layout.info->id.empty() ? layout.info->id : layout.id;
    Ref<SceneObject> host = New<SceneObject>("[Mod] " + id);
    KeepAcrossScenes(host);
    host->AddComponent(type);
}

}  // namespace

// Clears all that RegisterLanguageHints fills, so hints from mods no longer present do not linger.
// Hints still wanted must be registered again afterwards.
void CodeModLoader::ResetLanguageFilters() {
    State().hiddenLanguageIds.Clear();
    State().extraLanguageRoots.Clear();
    ModsPaths::ClearExtraSearchRoots();
}

void CodeModLoader::RegisterLanguageHints(const CodeModLayout& layout) {
    if (layout.languagesFolder.empty() || !Folder::Exists(layout.languagesFolder)) return;
    // The search root is the parent, the folder that contains the languages folder.
    ModsPaths::AddExtraSearchRoot(Path::FolderOf(layout.languagesFolder));
    if (!State().extraLanguageRoots.Contains(layout.languagesFolder)) {
        State().extraLanguageRoots.Add(layout.languagesFolder);
    }
    try {
        for (const std::string& pack : Folder::Subfolders(layout.languagesFolder)) {
            if (ModsPaths::IsDisabledFolderName(Path::FileName(pack))) continue;
            const bool hasManifest = File::Exists(Path::Combine(pack, ModsPaths::LanguageJsonFileName));
            const bool hasStrings = File::Exists(Path::Combine(pack, ModsPaths::StringsCsvFileName));
            // A pack with a manifest but no strings file has no texts to offer as a language, so
            // its folder name is noted as an id to hide. Disabled packs were skipped above and
            // hide nothing.
            if (hasManifest && !hasStrings) State().hiddenLanguageIds.Add(Path::FileName(pack));
        }
    } catch (const std::exception&) {
        // A folder that cannot be listed hides nothing.
    }
}

bool CodeModLoader::IsHiddenLanguage(std::string_view languageId) {
    return !languageId.empty() && State().hiddenLanguageIds.Contains(languageId);
}

List<std::string> CodeModLoader::ExtraLanguageRoots() { return State().extraLanguageRoots; }

bool CodeModLoader::LoadedAnyThisSession() { return State().loadedAnyThisSession; }

bool CodeModLoader::IsAlreadyLoaded(const std::string& id) { return !id.empty() && State().loadedModIds.Contains(id); }

// Goes over all mods so that a module shipped by several is loaded once, in its newest copy. If
// one mod brings Lib 1.0 and another Lib 2.0, the path of 2.0 is stored; with equal versions the
// first one seen stays.
void CodeModLoader::RegisterSharedAssemblies(const List<CodeModLayout>& layouts) {
    EnsureResolveHook();
    for (const CodeModLayout& layout : layouts.Items()) {
        if (layout.kind != CodeModKind::Native && layout.kind != CodeModKind::LegacyNative) continue;
        for (const std::string& path : layout.assemblies.Items()) {
            if (!File::Exists(path) || CodeModLayout::IsGameOrFrameworkAssembly(Path::FileName(path))) continue;
            const ModuleIdentity identity = IdentityOrFileName(path);
            const ProbePath* stored = State().probePaths.Find(KeyOf(identity.name));
            if (!stored || stored->version < identity.version) {
                State().probePaths.Set(KeyOf(identity.name), {path, identity.version});
            }
        }
    }
}

// Changes the layout as well as the record: its assemblies are reduced to one file for each module
// name. Failures of type std::exception while loading or starting end up in the record and do not
// reach the caller.
void CodeModLoader::Load(CodeModLayout& layout, const Ref<CodeModRecord>& record, CodeModLoadPhase phase) {
    if (!record || (layout.kind != CodeModKind::Native && layout.kind != CodeModKind::LegacyNative)) return;
    // The early phase takes just the mods marked early. The menu phase takes them all, and the
    // early ones already running are caught by the next check.
    if (phase == CodeModLoadPhase::Early && !layout.isEarly) return;
    if (State().loadedModIds.Contains(layout.id)) {
        // A record may be new while the mod has long been loaded, so the status is set again
        // without running the entry twice.
        record->status = CodeModStatus::Running;
        return;
    }
    std::string missing;
    if (!DependenciesSatisfied(layout, missing)) {
        record->error = missing;
        record->status = CodeModStatus::MissingDependency;
        Log::Warning("[Mods] '{}' missing dependency: {}", ModsPaths::ForLog(layout.title), ModsPaths::ForLog(missing));
        return;
    }
    // The hook must be in place before the first module loads, since a module may ask for others
    // while it is loading.
    EnsureResolveHook();
    CollectSharedAssemblies(layout);
    // With known entry modules only those are loaded directly; the rest of the mod's modules come
    // in through OnResolve if they are asked for.
    const bool legacyEntries = layout.kind == CodeModKind::LegacyNative && !layout.entryAssemblies.IsEmpty();
    const List<std::string> files = legacyEntries ? layout.entryAssemblies : layout.assemblies;
    try {
        List<std::shared_ptr<NativeModule>> modules;
        // Every module is loaded before any entry code runs, so the entry can rely on its
        // companions.
        for (const std::string& path : files.Items()) modules.Add(LoadAssemblyFile(path, layout.title));
        if (layout.kind == CodeModKind::Native) {
            InvokeEntry(layout);
        } else {
            RunModuleInitializers(modules, layout.title);
        }
        // Marked as loaded only after the entry has returned, so a mod that failed can be tried
        // again at a later call. Its modules stay in assembliesByName and are then reused.
        State().loadedModIds.Add(layout.id);
        record->status = CodeModStatus::Running;
        State().loadedAnyThisSession = true;
        RegisterLanguageHints(layout);
        Log::Message("[Mods] Loaded {} mod '{}' from '{}'.", KindName(layout.kind), ModsPaths::ForLog(layout.title),
                     ModsPaths::ForLog(layout.folder));
    } catch (const std::exception& failure) {
        record->status = CodeModStatus::LoadError;
        // The player's record gets the deepest cause, while the log gets the outer message.
        record->error = InnermostMessage(failure);
        Log::Warning("[Mods] Failed to load '{}': {}", ModsPaths::ForLog(layout.title), failure.what());
    }
}

void CodeModLoader::EnsureResolveHook() {
    if (State().resolveHooked) return;
    State().resolveHooked = true;
    NativeModule::SetResolveHook(&CodeModLoader::OnResolve);
}

// A dependency counts as met when it is approved, already loaded, or a workshop item whose content
// folder is found. Being met does not mean it has been loaded, so this sets no load order. The
// first one that fails is returned in missing.
bool CodeModLoader::DependenciesSatisfied(const CodeModLayout& layout, std::string& missing) {
    missing.clear();
    for (const std::string& dependency : layout.dependencies.Items()) {
        if (CodeModApprovals::IsApproved(dependency) || State().loadedModIds.Contains(dependency)) continue;
        uint64_t workshopId = 0;
        // Only a number other than 0 can be a workshop item; a name such as "demo" has to pass the
        // checks above.
        const bool isItem = Strings::TryParse(dependency, workshopId) && workshopId != 0;
        if (isItem && !SteamWorkshopInstalledItems::FindWorkshopContentFolder(workshopId).empty()) continue;
        missing = dependency;
        return false;
    }
    return true;
}

void CodeModLoader::CollectSharedAssemblies(CodeModLayout& layout) {
    struct Candidate {
        std::string path;
        ModuleIdentity identity;
    };
    List<Candidate> candidates;
    for (const std::string& path : layout.assemblies.Items()) {
        if (File::Exists(path)) candidates.Add({path, IdentityOrFileName(path)});
    }
    // Sorts by name and then newest first, so the loop below, which keeps the first file of each
    // name, keeps the newest. Lib 1.0 and Lib 2.0 are ordered 2.0, 1.0, and the path of 2.0 is
    // kept.
    candidates.Sort([](const Candidate& a, const Candidate& b) {
        const int byName = Strings::CompareIgnoreCase(a.identity.name, b.identity.name);
        if (byName != 0) return byName < 0;
        return b.identity.version < a.identity.version;
    });
    CaseInsensitiveIds names;
    List<std::string> kept;
    for (const Candidate& candidate : candidates.Items()) {
        if (names.Add(candidate.identity.name)) kept.Add(candidate.path);
    }
    layout.assemblies = kept;
}

// Looks for the module by name before touching the file: first among those this loader recorded,
// then among those loaded in the process. Either one is used whatever its version, so that no
// second module of the same name is loaded.
std::shared_ptr<NativeModule> CodeModLoader::LoadAssemblyFile(const std::string& path, const std::string& modTitle) {
    const std::string name = IdentityOrFileName(path).name;
    if (const std::shared_ptr<NativeModule>* known = State().assembliesByName.Find(KeyOf(name))) {
        Log::Message("[Mods] '{}' uses already loaded {}.", modTitle, name);
        return *known;
    }
    if (std::shared_ptr<NativeModule> loaded = FindLoaded(name)) {
        State().assembliesByName.Set(KeyOf(name), loaded);
        Log::Message("[Mods] '{}' skipped {}: a module of that name is already loaded in the game.", modTitle, name);
        return loaded;
    }
    // The path is just a default. The newest registered copy is taken instead if its file still
    // exists, and it may lie in another mod's folder.
    std::string file = path;
    if (const ProbePath* newest = State().probePaths.Find(KeyOf(name)); newest && File::Exists(newest->path)) {
        file = newest->path;
    }
    std::shared_ptr<NativeModule> module = NativeModule::Load(file);
    State().assembliesByName.Set(KeyOf(name), module);
    return module;
}

void CodeModLoader::InvokeEntry(const CodeModLayout& layout) {
    // A mod without an entry type is complete once its modules are loaded.
    if (!layout.info || Strings::IsBlank(layout.info->entryType)) return;
    std::string typeName;
    std::string moduleName;
    SplitEntryType(layout.info->entryType, typeName, moduleName);
    // A Behaviour type is attached as a component rather than called, but only if the entry names
    // no module. Naming one always leads to the search below.
    if (const TypeInfo* component = FindType(typeName, TypeOf<Behaviour>()); component && moduleName.empty()) {
        AttachComponentEntry(layout, *component);
        return;
    }
    const HollowmereModuleType* entry = nullptr;
    // Goes through every module recorded so far, not just this mod's. Naming the module in the
    // entry type narrows the search.
    for (const std::shared_ptr<NativeModule>& module : State().assembliesByName.Values()) {
        if (!moduleName.empty() && !Strings::EqualsIgnoreCase(module->Name(), moduleName)) continue;
        if ((entry = module->FindType(typeName))) break;
    }
    if (!entry) throw InvalidOperationException(Format("Entry type '{}' was not found.", typeName));
    const std::string method =
        Strings::IsBlank(layout.info->entryMethod) ? "Init" : Strings::Trim(layout.info->entryMethod);
    // The form that takes text is preferred and receives the mod folder. The pointer belongs to
    // the layout, so an entry that needs the path later must copy it.
    if (const HollowmereModuleFunction* withText = NativeModule::FindFunction(*entry, method, true)) {
        withText->withText(layout.folder.c_str());
    } else if (const HollowmereModuleFunction* plain = NativeModule::FindFunction(*entry, method, false)) {
        plain->withoutArguments();
    } else {
        throw InvalidOperationException(Format("Entry method '{}' was not found on {}.", method, typeName));
    }
}

// A failing initializer is logged and the next module still runs, so a legacy mod counts as
// running even then. A failing entry of a native mod, in contrast, makes the load fail.
void CodeModLoader::RunModuleInitializers(const List<std::shared_ptr<NativeModule>>& modules,
                                          const std::string& modTitle) {
    for (const std::shared_ptr<NativeModule>& module : modules.Items()) {
        try {
            module->RunInitializer();
        } catch (const std::exception& failure) {
            Log::Warning("[Mods] '{}' module initializer of {} failed: {}", modTitle, module->Name(),
                         InnermostMessage(failure));
        }
    }
}

std::shared_ptr<NativeModule> CodeModLoader::FindLoaded(const std::string& simpleName) {
    for (const std::shared_ptr<NativeModule>& module : NativeModule::Loaded()) {
        if (Strings::EqualsIgnoreCase(module->Name(), simpleName)) return module;
    }
    return nullptr;
}

// Called when a module asks for another by name. Anything after the first comma is ignored, so
// "HM2Demo.Core, Version=1.0" is looked up as "HM2Demo.Core". Loaded modules come first, then the
// registered files; a name that is in neither gives null, as does any std::exception, so none of
// these leaves the hook.
std::shared_ptr<NativeModule> CodeModLoader::OnResolve(const std::string& fullName) {
    try {
        const int comma = Strings::IndexOf(fullName, ',');
        const std::string name =
            Strings::Trim(comma < 0 ? std::string_view(fullName) : std::string_view(fullName).substr(0, comma));
        if (const std::shared_ptr<NativeModule>* known = State().assembliesByName.Find(KeyOf(name))) return *known;
        if (std::shared_ptr<NativeModule> loaded = FindLoaded(name)) return loaded;
        const ProbePath* probe = State().probePaths.Find(KeyOf(name));
        if (!probe || !File::Exists(probe->path)) return nullptr;
        std::shared_ptr<NativeModule> module = NativeModule::Load(probe->path);
        // Recorded so that later loads and entry searches find the same module.
        State().assembliesByName.Set(KeyOf(name), module);
        return module;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Leaves assembliesByName and resolveHooked as they are, because nothing here unloads a module or
// removes the hook.
void CodeModLoader::ResetForTests() {
    LoaderState& state = State();
    state.loadedModIds.Clear();
    state.probePaths.Clear();
    state.hiddenLanguageIds.Clear();
    state.extraLanguageRoots.Clear();
    state.loadedAnyThisSession = false;
}

}  // namespace MirelightTechnology
