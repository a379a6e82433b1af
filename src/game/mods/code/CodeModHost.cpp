/*
 * Scans the local code folders and the workshop items, and turns each code mod found into a record
 * with a status. A scan first collects all layouts, then settles the decisions for new mods, and
 * only after that loads or marks each one. Mods that run in the game's own process go to
 * CodeModLoader, while BepInEx mods get their status here and are handed to BepInExBridge by
 * SyncBepInEx. Records, layouts and session sets live in one static state that outlasts a scan, so
 * later scans and the player's toggles update the same records.
 */
#include "game/mods/code/CodeModHost.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/code/BepInExBridge.h"
#include "game/mods/code/CaseInsensitiveIds.h"
#include "game/mods/code/CodeModApprovals.h"
#include "game/mods/code/CodeModLayout.h"
#include "game/mods/code/CodeModLoader.h"

namespace MirelightTechnology {

namespace {

struct HostState {
    // Both keyed by CaseInsensitiveIds::KeyOf of the mod id.
    OrderedMap<std::string, Ref<CodeModRecord>> records;
    // The layouts met by the scans so far, which let SyncBepInEx work after a toggle without
    // inspecting the folders again.
    OrderedMap<std::string, CodeModLayout> layouts;
    // Ids newly approved or switched on during this run; SyncBepInEx uses them to tell which mods
    // need a restart once the loader's files have changed.
    CaseInsensitiveIds enabledThisSession;
    // Holds the texts made by ProblemKey, not plain ids.
    CaseInsensitiveIds seenProblems;
    CaseInsensitiveIds scannedIds;
    // Ids that have reached Running in this run. Disabling a mod does not remove it, so switching
    // it back on needs no restart.
    CaseInsensitiveIds runningInProcess;
    // Stays true for the rest of the run once BepInExBridge::Apply has returned more than zero.
    bool bepInExFilesChanged = false;
    bool scanStopped = false;  // a scan was cut short because the game is closing
    bool earlyRan = false;
};

HostState& State() {
    static HostState state;
    return state;
}

Ref<CodeModRecord> FindRecord(std::string_view id) {
    // Gives an empty reference for an id that has no record, so callers must test the result.
    return State().records.GetOrDefault(CaseInsensitiveIds::KeyOf(id));
}

bool InProcess(CodeModKind kind) { return kind == CodeModKind::Native || kind == CodeModKind::LegacyNative; }

// A mod met for the first time: one from the player's own folder is approved, but a downloaded one, or any met while
// the decisions could not be read, waits disabled until the player enables it.
void DecideNewMod(const CodeModLayout& layout) {
    if (CodeModApprovals::HasDecision(layout.id)) return;
    if (layout.isLocal && !CodeModApprovals::FileWasUnreadable()) {
        CodeModApprovals::EnableIfNew(layout.id);
        State().enabledThisSession.Add(layout.id);
        Log::Message("[Mods] Enabled new code mod '{}' ({}).", ModsPaths::ForLog(layout.title),
                     ModsPaths::ForLog(layout.id));
        return;
    }
    CodeModApprovals::DisableIfNew(layout.id);
    Log::Message("[Mods] Found new code mod '{}' ({}); it stays disabled until you enable it in the mods window.",
                 ModsPaths::ForLog(layout.title), ModsPaths::ForLog(layout.id));
}

}  // namespace

List<Ref<CodeModRecord>> CodeModHost::Records() { return State().records.Values(); }

bool CodeModHost::IsProblem(const CodeModRecord& record) {
    // A refused manifest counts even for a mod that is not approved. The other problems count only
    // for approved mods: one just switched off has the status RestartRequired but raises no alert.
    if (record.status == CodeModStatus::BrokenManifest) return true;
    if (!record.approved) return false;
    switch (record.status) {
        case CodeModStatus::RestartRequired:
        case CodeModStatus::LoadError:
        case CodeModStatus::BepInExMissing:
        case CodeModStatus::MissingDependency: return true;
        default: return false;
    }
}

// The status is part of the key, so a mod seen with BepInExMissing calls for attention again if it
// later gets LoadError.
std::string CodeModHost::ProblemKey(const CodeModRecord& record) { return Format("{}|{}", record.id, record.status); }

bool CodeModHost::NeedsAttention() {
    for (const Ref<CodeModRecord>& record : State().records.Values()) {
        if (IsProblem(*record) && !State().seenProblems.Contains(ProblemKey(*record))) return true;
    }
    return false;
}

void CodeModHost::MarkProblemsSeen() {
    for (const Ref<CodeModRecord>& record : State().records.Values()) {
        if (IsProblem(*record)) State().seenProblems.Add(ProblemKey(*record));
    }
}

void CodeModHost::EarlyInitialize() { RunEarly(); }

void CodeModHost::RunEarly() {
    if (!ModsFeatures::RuntimeCodeModsEnabled() || State().earlyRan) return;
    // Set before the scan, so a scan that throws is not repeated. When the feature is off the flag
    // stays false, and a later call can still run.
    State().earlyRan = true;
    try {
        CodeModApprovals::Load();
        Scan(CodeModLoadPhase::Early);
    } catch (const std::exception& failure) {
        Log::Warning("[Mods] Early code-mod scan failed: {}", failure.what());
    }
}

void CodeModHost::RunStartup() {
    if (!ModsFeatures::RuntimeCodeModsEnabled()) return;
    try {
        Folder::Create(ModsPaths::CodeRoot());
        // Must come before the scan, because both collectors ask whether BepInEx is installed and
        // pass the answer to each inspection.
        BepInExBridge::MoveNestedInstallUp();
        Scan(CodeModLoadPhase::Menu);
    } catch (const std::exception& failure) {
        Log::Warning("[Mods] Startup code-mod scan failed: {}", failure.what());
    }
}

void CodeModHost::RunWorkshop() {
    if (!ModsFeatures::RuntimeCodeModsEnabled()) return;
    try {
        // This goes through the local folders as well, not just the workshop; records that exist
        // already are updated in place.
        Scan(CodeModLoadPhase::Menu);
    } catch (const std::exception& failure) {
        Log::Warning("[Mods] Workshop code-mod scan failed: {}", failure.what());
    }
}

void CodeModHost::Scan(CodeModLoadPhase phase) {
    CodeModLoader::ResetLanguageFilters();
    State().scannedIds.Clear();
    State().scanStopped = false;
    List<CodeModLayout> found;
    List<CodeModLayout> broken;
    CollectLocal(found, broken);
    CollectWorkshop(found, broken);
    for (const CodeModLayout& layout : broken.Items()) RecordBroken(layout);
    List<CodeModLayout> approvedInProcess;
    for (const CodeModLayout& layout : found.Items()) {
        // Decided before the approval check below, so a new local mod can be approved and loaded
        // within the same scan.
        DecideNewMod(layout);
        if (InProcess(layout.kind) && CodeModApprovals::IsApproved(layout.id)) approvedInProcess.Add(layout);
    }
    // Needs the full list before the loop below loads the first mod, which is why approved mods
    // are gathered in a loop of their own.
    CodeModLoader::RegisterSharedAssemblies(approvedInProcess);
    for (const CodeModLayout& layout : found.Items()) {
        State().layouts.Set(CaseInsensitiveIds::KeyOf(layout.id), layout);
        ApplyLayout(layout, phase);
    }
    // The early scan leaves the loader's files alone; BepInEx mods then have only the status that
    // ApplyLayout gave them.
    if (phase == CodeModLoadPhase::Menu) SyncBepInEx();
}

void CodeModHost::CollectLocal(List<CodeModLayout>& found, List<CodeModLayout>& broken) {
    const bool bepinexInstalled = BepInExBridge::IsInstalled();
    for (const std::string& folder : ModsPaths::GetLocalCodeFolders()) {
        // Stopping here keeps the layouts collected so far, and Scan still goes on to handle them.
        if (IsClosing()) return;
        CodeModLayout layout = CodeModLayout::Inspect(folder, Path::FileName(folder), 0, true, bepinexInstalled);
        State().scannedIds.Add(layout.id);
        Sort(std::move(layout), found, broken);
    }
}

void CodeModHost::CollectWorkshop(List<CodeModLayout>& found, List<CodeModLayout>& broken) {
    const bool bepinexInstalled = BepInExBridge::IsInstalled();
    // Without a ready Steam client the list of items comes from disk, so workshop mods can be
    // found in either case.
    const List<SteamWorkshopInstalledItems::InstalledItem> items =
        SteamWorkshopInstalledItems::IsSteamReady() ? SteamWorkshopInstalledItems::GetInstalledItems()
                                                    : SteamWorkshopInstalledItems::GetInstalledItemsFromDisk();
    for (const SteamWorkshopInstalledItems::InstalledItem& item : items.Items()) {
        if (IsClosing()) return;
        // Recorded before the inspection, so an item counts as scanned even when it turns out to
        // be no code mod. Item 1234 is kept as the text "1234".
        State().scannedIds.Add(Format("{}", item.id));
        CodeModLayout layout = CodeModLayout::Inspect(item.folder, item.title, item.id, false, bepinexInstalled);
        Sort(std::move(layout), found, broken);
    }
}

// A folder that tried to be a code mod, but whose manifest was refused, is listed as broken; any other that is no
// code mod is left out.
void CodeModHost::Sort(CodeModLayout layout, List<CodeModLayout>& found, List<CodeModLayout>& broken) {
    if (layout.IsCode()) {
        found.Add(std::move(layout));
    } else if (!layout.id.empty() && !layout.error.empty()) {
        broken.Add(std::move(layout));
    }
}

// Closing the game while many folders wait to be inspected should not have to wait for them.
bool CodeModHost::IsClosing() {
    if (!Application::IsQuitting() && !Window::IsCloseRequested()) return false;
    // Both collectors ask this, and the flag, cleared at the start of each scan, keeps the message
    // to one per scan.
    if (!State().scanStopped) Log::Message("[Mods] The game is closing: the code-mod scan stops here.");
    State().scanStopped = true;
    return true;
}

// Broken layouts skip DecideNewMod, so a scan stores no decision for them; a mod whose manifest is
// later repaired can still be treated as new.
void CodeModHost::RecordBroken(const CodeModLayout& layout) {
    const Ref<CodeModRecord> record = UpsertRecord(layout);
    record->approved = CodeModApprovals::IsApproved(layout.id);
    record->status = CodeModStatus::BrokenManifest;
    // Must follow UpsertRecord, which clears the error text.
    record->error = layout.error;
}

void CodeModHost::ApplyLayout(const CodeModLayout& inspected, CodeModLoadPhase phase) {
    CodeModLayout layout = inspected;
    const Ref<CodeModRecord> record = UpsertRecord(layout);
    record->approved = CodeModApprovals::IsApproved(layout.id);
    if (!record->approved) {
        record->status = CodeModStatus::Disabled;
        return;
    }
    CodeModLoader::RegisterLanguageHints(layout);
    if (InProcess(layout.kind)) {
        // A later scan meets mods that an earlier one has loaded: one loaded in the early phase is
        // only marked Running in the menu phase, not loaded twice.
        if (CodeModLoader::IsAlreadyLoaded(layout.id)) {
            record->status = CodeModStatus::Running;
        } else {
            CodeModLoader::Load(layout, record, phase);
        }
        // The loader reports its outcome through the record, so the status is read again after the
        // call.
        if (record->status == CodeModStatus::Running) State().runningInProcess.Add(layout.id);
        return;
    }
    if (layout.kind != CodeModKind::BepInEx) return;
    BepInExBridge::RefreshThirdParty();
    if (BepInExBridge::ThirdPartyLoaderPresent()) {
        record->status = CodeModStatus::ThirdPartyLoader;
        record->error = BepInExBridge::ThirdPartyLoaderName();
    } else {
        // A first answer only: in the menu phase SyncBepInEx turns Running into RestartRequired if
        // the loader is installed but not loaded in this process.
        record->status = BepInExBridge::IsInstalled() ? CodeModStatus::Running : CodeModStatus::BepInExMissing;
    }
}

// Updates the existing record rather than replacing it, so references handed out by Records() show
// the new values. The status and the approval are left to the caller.
Ref<CodeModRecord> CodeModHost::UpsertRecord(const CodeModLayout& layout) {
    Ref<CodeModRecord> record = FindRecord(layout.id);
    if (!record) {
        record = New<CodeModRecord>();
        record->id = layout.id;
        State().records.Set(CaseInsensitiveIds::KeyOf(layout.id), record);
    }
    record->title = layout.title;
    record->workshopId = layout.workshopId;
    record->version = layout.info ? layout.info->version : std::string();
    record->folder = layout.folder;
    record->kind = layout.kind;
    record->isLocal = layout.isLocal;
    record->isEarly = layout.isEarly;
    // The error and the required ids are rebuilt on each call, otherwise repeated scans would pile
    // up duplicates.
    record->error.clear();
    record->requiredIds.Clear();
    if (layout.workshopId != 0) {
        for (const uint64_t required : SteamWorkshopInstalledItems::GetRequiredItems(layout.workshopId)) {
            // Workshop numbers become text so that they can share one list with the dependencies
            // named by the layout.
            record->requiredIds.Add(Format("{}", required));
        }
    }
    for (const std::string& dependency : layout.dependencies.Items()) record->requiredIds.Add(dependency);
    return record;
}

void CodeModHost::SyncBepInEx() {
    BepInExBridge::RefreshThirdParty();
    List<CodeModLayout> approved;
    for (const CodeModLayout& layout : State().layouts.Values()) {
        if (layout.kind == CodeModKind::BepInEx && CodeModApprovals::IsApproved(layout.id)) approved.Add(layout);
    }
    CaseInsensitiveIds known;
    for (const std::string& id : State().scannedIds.Ids()) known.Add(id);
    // Disabled ids are added too, so a disabled mod counts as known even when this scan did not
    // meet its folder.
    for (const std::string& id : CodeModApprovals::GetDisabledIds()) known.Add(id);
    if (BepInExBridge::Apply(approved, known) > 0) State().bepInExFilesChanged = true;
    for (const CodeModLayout& layout : approved.Items()) {
        const Ref<CodeModRecord> record = FindRecord(layout.id);
        if (!record) continue;
        // The order of these cases matters: another loader outranks a missing install, and both
        // outrank the need for a restart.
        if (BepInExBridge::ThirdPartyLoaderPresent()) {
            record->status = CodeModStatus::ThirdPartyLoader;
        } else if (!BepInExBridge::IsInstalled()) {
            record->status = CodeModStatus::BepInExMissing;
        } else if (!BepInExBridge::IsLoadedInProcess()) {
            // The loader is installed but not in this process, so its mods cannot be running yet.
            record->status = CodeModStatus::RestartRequired;
        } else if (State().bepInExFilesChanged && State().enabledThisSession.Contains(layout.id)) {
            record->status = CodeModStatus::RestartRequired;
        } else if (record->status != CodeModStatus::RestartRequired) {
            record->status = CodeModStatus::Running;
            State().runningInProcess.Add(layout.id);
        }
    }
}

void CodeModHost::SetEnabled(std::string id, bool enabled) {
    const Ref<CodeModRecord> record = id.empty() ? Ref<CodeModRecord>() : FindRecord(id);
    // An empty or unknown id is ignored before any decision is stored.
    if (!record) return;
    CodeModApprovals::SetApproved(id, enabled);
    record->approved = enabled;
    if (record->status == CodeModStatus::BrokenManifest) return;  // it stays unloaded whatever the player chooses
    if (!enabled) {
        record->status = CodeModStatus::RestartRequired;
    } else if (State().runningInProcess.Contains(id)) {
        // Without this removal, SyncBepInEx below could ask for a restart although the mod is
        // already running.
        State().enabledThisSession.Remove(id);
        record->status = CodeModStatus::Running;
    } else {
        State().enabledThisSession.Add(id);
        record->status = CodeModStatus::RestartRequired;
    }
    // Runs after the new decision is stored, since it picks the mods for the bridge by their
    // approval. For a BepInEx mod it may replace the status set above, for example with
    // BepInExMissing.
    SyncBepInEx();
}

void CodeModHost::OpenWorkshopPage(uint64_t id) {
    if (id != 0) SteamWorkshopInstalledItems::OpenItemPage(id);
}

void CodeModHost::RefreshTitle(CodeModLayout& layout) {
    // A name from the mod's own info wins over the workshop title, and local mods, with workshop
    // id 0, have no title to fetch.
    if (layout.workshopId == 0 || (layout.info && !layout.info->name.empty())) return;
    const std::string title = SteamWorkshopInstalledItems::GetItemTitle(layout.workshopId);
    // An empty answer leaves the present title in place.
    if (title.empty()) return;
    layout.title = title;
    if (const Ref<CodeModRecord> record = FindRecord(layout.id)) record->title = title;
}

void CodeModHost::RefreshTitles() {
    // Goes by index so that RefreshTitle changes the stored layout itself.
    for (int i = 0; i < State().layouts.Count(); ++i) RefreshTitle(State().layouts.ValueAt(i));
}

void CodeModHost::ResetForTests() {
    State() = {};
    // The manifests, decisions and loader keep state of their own, so clearing the host alone
    // would let earlier results leak into the next scan.
    ModInfo::ForgetReadManifests();
    CodeModApprovals::ResetForTests();
    CodeModLoader::ResetForTests();
    BepInExBridge::SetThirdPartyLoaderName({});
}

}  // namespace MirelightTechnology
