/*
 * Looks after the BepInEx install next to the game by working on its files. Apply is the main
 * path: it looks again for another workshop loader and stops if there is one, requires an install,
 * brings the patcher stub up to date, and then hands the approved mods to WorkshopSyncCore.
 * MoveNestedInstallUp repairs an install that was unpacked one folder too deep, and has to run
 * before Apply for that install to count in the same pass. The methods share one static state,
 * holding the directory override and the remembered results of earlier checks.
 */
#include "game/mods/code/BepInExBridge.h"

#include "engine/assets/Assets.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/NativeModule.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/code/CodeModLayout.h"
#include "game/mods/code/WorkshopSyncCore.h"

namespace MirelightTechnology {

namespace {

// Relative to the game directory. The same file gives the version on disk and helps to recognise a
// nested install.
constexpr char CoreModule[] = "BepInEx/core/BepInEx.dll";
constexpr char StubFolder[] = "BepInEx/patchers/HM2.WorkshopSync";
constexpr char StubFileName[] = "HM2.WorkshopSync.dll";

// The loader name and the stub flag are remembered values that do not follow the disk; they change
// only through their setters.
struct BridgeState {
    std::string gameDirectoryOverride;
    std::shared_ptr<NativeModule> loadedAssembly;
    std::string thirdPartyLoaderName;
    bool stubInstalled = false;
};

BridgeState& State() {
    static BridgeState state;
    return state;
}

// Looks one level deep, so a folder that holds just an empty folder is not empty. DeleteEmptyTree
// clears the children first for that reason.
bool IsFolderEmpty(const std::string& dir) { return Folder::Files(dir).empty() && Folder::Subfolders(dir).empty(); }

}  // namespace

// Worked out anew on each call, so a changed override takes effect at once.
std::string BepInExBridge::GameDirectory() {
    if (!State().gameDirectoryOverride.empty()) return State().gameDirectoryOverride;
    return ModsPaths::GetGameExecutableDirectory();
}

void BepInExBridge::SetGameDirectory(std::string folder) { State().gameDirectoryOverride = std::move(folder); }

bool BepInExBridge::IsInstalled() { return WorkshopSyncCore::IsBepInExInstalled(GameDirectory()); }

std::shared_ptr<NativeModule> BepInExBridge::FindLoadedAssembly() {
    // Only a hit is remembered. After a miss the next call scans the loaded modules again, so a
    // loader that arrives later is still found.
    if (State().loadedAssembly) return State().loadedAssembly;
    for (const std::shared_ptr<NativeModule>& module : NativeModule::Loaded()) {
        if (module->Name() == "BepInEx" || module->Name() == "BepInEx.Preloader") {
            State().loadedAssembly = module;
            break;
        }
    }
    return State().loadedAssembly;
}

bool BepInExBridge::IsLoadedInProcess() { return FindLoadedAssembly() != nullptr; }

std::string BepInExBridge::InstalledVersion() {
    try {
        // The copy that is running goes before the file on disk, which may have been replaced
        // since the process started.
        if (const std::shared_ptr<NativeModule> loaded = FindLoadedAssembly()) return loaded->Version().ToString();
        const std::string core = Path::Combine(GameDirectory(), CoreModule);
        if (!File::Exists(core)) return {};
        if (const std::optional<ModuleIdentity> identity = NativeModule::ReadIdentity(core)) {
            return identity->version.ToString();
        }
    } catch (const std::exception& failure) {
        Log::Warning("[Mods] Could not read the BepInEx version: {}", failure.what());
    }
    return {};
}

std::string BepInExBridge::ThirdPartyLoaderName() { return State().thirdPartyLoaderName; }

void BepInExBridge::SetThirdPartyLoaderName(std::string name) { State().thirdPartyLoaderName = std::move(name); }

// ThirdPartyLoaderPresent reads the stored name and not the disk, so this has to run first for its
// answer to be current.
void BepInExBridge::RefreshThirdParty() { SetThirdPartyLoaderName(FindThirdPartyLoader()); }

std::string BepInExBridge::FindThirdPartyLoader() { return WorkshopSyncCore::FindThirdPartyLoader(GameDirectory()); }

bool BepInExBridge::StubInstalled() { return State().stubInstalled; }

void BepInExBridge::SetStubInstalled(bool installed) { State().stubInstalled = installed; }

std::string BepInExBridge::StubSourcePath() {
    return Path::Combine(Assets::ContentFolder(), std::string("ModdingTools/BepInEx/") + StubFileName);
}

bool BepInExBridge::SameBytes(const std::string& a, const std::string& b) {
    // Files of different size are told apart without reading either; equal sizes cost a full read
    // of both.
    if (File::Size(a) != File::Size(b)) return false;
    return File::ReadBytes(a) == File::ReadBytes(b);
}

// The flag is set when the stub was copied and also when it was already up to date. The paths that
// fail leave the flag as it was.
void BepInExBridge::InstallStub() {
    if (!IsInstalled()) return;
    const std::string source = StubSourcePath();
    if (!File::Exists(source)) {
        Log::Warning("[Mods] Workshop sync stub is missing at '{}'.", source);
        return;
    }
    try {
        const std::string folder = Path::Combine(GameDirectory(), StubFolder);
        const std::string target = Path::Combine(folder, StubFileName);
        Folder::Create(folder);
        // An identical stub is not written again, so the message below appears only when the file
        // really changed.
        if (!File::Exists(target) || !SameBytes(source, target)) {
            File::Copy(source, target, Overwrite::Yes);
            Log::Message("[Mods] Installed HM2.WorkshopSync patcher.");
        }
        SetStubInstalled(true);
    } catch (const std::exception& failure) {
        Log::Warning("[Mods] Failed to install Workshop sync stub: {}", failure.what());
    }
}

std::string BepInExBridge::FindNestedInstall(const std::string& gameDir) {
    try {
        std::vector<std::string> folders = Folder::Subfolders(gameDir);
        // With several nested installs the first by name is taken, so the choice does not depend
        // on the file system's order.
        std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
            return Strings::CompareIgnoreCase(Path::FileName(a), Path::FileName(b)) < 0;
        });
        for (const std::string& folder : folders) {
            if (File::IsLink(folder)) continue;
            // Both files are required, as in "Unpacked/winhttp.dll" with
            // "Unpacked/BepInEx/core/BepInEx.dll". One alone could belong to something else.
            if (File::Exists(Path::Combine(folder, DoorstopFileName)) &&
                File::Exists(Path::Combine(folder, CoreModule))) {
                return folder;
            }
        }
    } catch (const std::exception&) {
        // Nothing to move.
    }
    return {};
}

// Merges `source` into `target` without overwriting files. If the target already has
// "BepInEx/config" but no "BepInEx/core", core moves over in one piece and config is merged entry
// by entry. A file whose name is taken stays in the source. An exception ends the merge with the
// files moved so far in their new place.
void BepInExBridge::MoveContents(const std::string& source, const std::string& target) {
    Folder::Create(target);
    for (const std::string& file : Folder::Files(source)) {
        const std::string destination = Path::Combine(target, Path::FileName(file));
        if (!File::Exists(destination) && !Folder::Exists(destination)) File::Move(file, destination);
    }
    for (const std::string& folder : Folder::Subfolders(source)) {
        const std::string destination = Path::Combine(target, Path::FileName(folder));
        // A link is moved as the link it is; what it leads to is not the install's to empty.
        if (Folder::Exists(destination) && !File::IsLink(folder)) {
            MoveContents(folder, destination);
        } else if (!File::Exists(destination)) {
            Folder::Move(folder, destination);
        }
    }
}

void BepInExBridge::DeleteEmptyTree(const std::string& dir) {
    try {
        // A link's folder lies elsewhere, however empty; the link itself stays too.
        if (File::IsLink(dir)) return;
        // Works from the deepest folder up, so a chain of empty folders disappears whole, while a
        // file left behind by MoveContents keeps each folder above it. Each level catches its own
        // failure, so one stubborn folder does not stop its siblings.
        for (const std::string& folder : Folder::Subfolders(dir)) DeleteEmptyTree(folder);
        if (IsFolderEmpty(dir)) Folder::Delete(dir);
    } catch (const std::exception&) {
        // A folder that stays behind does no harm.
    }
}

void BepInExBridge::MoveNestedInstallUp() {
    const std::string gameDir = GameDirectory();
    // An install already in place is left alone and never merged with a nested one.
    if (IsInstalled()) return;
    const std::string nested = FindNestedInstall(gameDir);
    if (nested.empty()) return;
    try {
        MoveContents(nested, gameDir);
        DeleteEmptyTree(nested);
        Log::Message("[Mods] Moved BepInEx from '{}' next to the game executable.", nested);
    } catch (const std::exception& failure) {
        Log::Warning("[Mods] Failed to move BepInEx from '{}': {}", nested, failure.what());
    }
}

// Returns 0 both when the sync was skipped and when nothing needed changing; only the log tells
// these apart.
int BepInExBridge::Apply(const List<CodeModLayout>& approvedBepInExMods, const CaseInsensitiveIds& knownIds) {
    RefreshThirdParty();
    if (ThirdPartyLoaderPresent()) {
        Log::Message("[Mods] BepInEx sync skipped because {} is installed.", ThirdPartyLoaderName());
        return 0;
    }
    if (!IsInstalled()) return 0;
    InstallStub();
    List<WorkshopSyncSource> sources;
    for (const CodeModLayout& layout : approvedBepInExMods.Items()) {
        sources.Add({layout.id, layout.folder, layout.bepinexRootRelative, layout.bepinexPlugin});
    }
    // Has to be set before the two calls below so that their messages reach the game's log. The
    // message is passed as an argument to "{}", so braces inside it are not taken for
    // placeholders.
    WorkshopSyncCore::Log() = [](const std::string& message) { Log::Message("{}", message); };
    const std::string gameDir = GameDirectory();
    // The written list and the file sync use the same `sources`, so both describe one approved
    // set. An empty set still goes through both calls, which lets the copies of withdrawn mods be
    // removed.
    WorkshopSyncCore::WriteSources(gameDir, sources, knownIds);
    const int changed = WorkshopSyncCore::Apply(gameDir, sources);
    if (changed >= 1) Log::Message("[Mods] BepInEx mods changed ({} files); they apply after a restart.", changed);
    return changed;
}

}  // namespace MirelightTechnology
