/*
 * Gathers signs of a mod loader once a run and hands them to the log and to bug reports;
 * separately, it logs the player's workshop items. The queries go through Scan, which fills one
 * shared state on the first call and returns at once after that. The checks run from files to
 * environment to loaded modules, and this is also the order of the evidence. The workshop part is
 * a component that waits frame by frame for the store, writes its line and destroys its own
 * object.
 */
#include "game/diagnostics/ModLoaderDetection.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/NativeModule.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/code/BepInExBridge.h"

namespace hollowmere {

REFLECT(WorkshopModsStartupLog, Behaviour) {}

namespace {

// The flag is kept apart from the list because an empty list is also a valid result of a finished
// scan.
struct DetectionState {
    List<std::string> evidence;
    bool scanned = false;
};

DetectionState& State() {
    static DetectionState state;
    return state;
}

constexpr std::string_view LOADER_MODULES[] = {"BepInEx", "BepInEx.Preloader", "0Harmony"};

void AddEvidence(std::string text) { State().evidence.Add(std::move(text)); }

// The files and folders in the order they are reported.
void ScanGameRoot(const std::string& root) {
    // The bare name is recorded and not the full path, so the player's folder names stay out of
    // logs and reports.
    const auto checkFile = [&](const char* name) {
        if (File::Exists(Path::Combine(root, name))) AddEvidence(name);
    };
    const auto checkFolder = [&](const char* name) {
        if (Folder::Exists(Path::Combine(root, name))) AddEvidence(name);
    };
    checkFile("doorstop_config.ini");
    checkFile("version.dll");
    checkFolder("BepInEx");
    checkFolder(ModLoaderDetection::OTHER_LOADER_FOLDER);
    checkFile("winhttp.dll");
}

void ScanEnvironment() {
    // Only the word true counts, in upper or lower case; a value such as 1 adds nothing. The
    // variable below counts with any text in it, and its value is not recorded.
    if (Strings::EqualsIgnoreCase(Application::EnvironmentVariable("DOORSTOP_ENABLED"), "true")) {
        AddEvidence("env:DOORSTOP_ENABLED");
    }
    if (!Application::EnvironmentVariable("DOORSTOP_TARGET_ASSEMBLY").empty()) {
        AddEvidence("env:DOORSTOP_TARGET_ASSEMBLY");
    }
}

void ScanLoadedModules() {
    try {
        for (const std::shared_ptr<NativeModule>& module : NativeModule::Loaded()) {
            for (const std::string_view name : LOADER_MODULES) {
                // The whole name has to match, including case, so a module whose name merely
                // contains one of these is passed over.
                if (module->Name() == name) AddEvidence("assembly:" + module->Name());
            }
        }
    } catch (const std::exception&) {
        // What was found so far stands.
    }
}

std::string DescribeItem(const SteamWorkshopInstalledItems::SubscribedItem& item) {
    const std::string title = item.title.empty() ? "?" : item.title;
    return Format("{0} {1} ({2})", item.id, title, item.installed ? "installed" : "not installed");
}

// The next run looks again: its game folder and environment may be other ones.
void ForgetScan() { State() = {}; }

}  // namespace

void ModLoaderDetection::Scan() {
    if (State().scanned) return;
    // Set before the checks, so a check that throws is not repeated by each later query; those
    // work with what was found until then.
    State().scanned = true;
    // Each run scans anew and comes through here again, so the old handler is removed first to
    // keep a single one.
    Application::OnStopped.Remove(Unowned, &ForgetScan);
    Application::OnStopped.Add(Unowned, &ForgetScan);
    std::string root;
    try {
        root = BepInExBridge::GameDirectory();
    } catch (const std::exception&) {
        root.clear();  // no root: the file checks are skipped
    }
    if (!root.empty()) ScanGameRoot(root);
    ScanEnvironment();
    ScanLoadedModules();
}

bool ModLoaderDetection::Detected() {
    Scan();
    return !State().evidence.IsEmpty();
}

// The reference points into the shared state: it stays valid, but the list behind it is emptied
// when the run stops.
const List<std::string>& ModLoaderDetection::Evidence() {
    Scan();
    return State().evidence;
}

std::string ModLoaderDetection::Describe() {
    // Detected runs the scan if need be, so the evidence can be read directly below.
    if (!Detected()) return "Clean";
    return Strings::Join(", ", State().evidence);
}

void ModLoaderDetection::LogAfterVersion() {
    try {
        Log::Message("loader: " + Describe());
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Mod loader check failed: {0}", failure.what());
    }
}

void ModLoaderDetection::AddMetadata(Document& status) {
    // The list is written even when it is empty, so a reader of the report finds both keys in
    // either case.
    Document evidence = Document::EmptyList();
    for (const std::string& text : Evidence()) evidence.Add(Document::Text(text));
    Document loader = Document::EmptyMap();
    loader.Set("detected", Document::Bool(Detected()));
    loader.Set("evidence", std::move(evidence));
    status.Set("modLoader", std::move(loader));
}

void ModLoaderDetection::StartWorkshopLog() {
    const Ref<SceneObject> holder = New<SceneObject>("[BugReporter] WorkshopMods");
    holder->AddComponent<WorkshopModsStartupLog>();
    // The wait can outlast the scene it began in, so the holder must survive a scene change.
    KeepAcrossScenes(holder);
}

void WorkshopModsStartupLog::OnFrame() {
    elapsed += Time::UnscaledDeltaTime();
    // Readiness is tested before the time limit, so a store that becomes ready on the very frame
    // that reaches 60 seconds still gets its list written.
    if (SteamWorkshopInstalledItems::IsSteamReady()) {
        WriteSubscribedItems();
        Destroy(GetSceneObject());
    } else if (elapsed >= GIVE_UP_SECONDS) {
        Log::Message("Workshop mods: steam not ready");
        Destroy(GetSceneObject());
    }
}

void WorkshopModsStartupLog::WriteSubscribedItems() {
    // Failures are caught here so that OnFrame goes on to destroy the holder; an exception passing
    // through would leave it alive to try again on the next frame.
    try {
        const List<SteamWorkshopInstalledItems::SubscribedItem> items =
            SteamWorkshopInstalledItems::GetSubscribedMods();
        if (items.IsEmpty()) {
            Log::Message("Workshop mods: none");
            return;
        }
        List<std::string> described;
        for (const auto& item : items) described.Add(DescribeItem(item));
        Log::Message("Workshop mods: " + Strings::Join("; ", described));
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Workshop mod list failed: {0}", failure.what());
    }
}

}  // namespace hollowmere
