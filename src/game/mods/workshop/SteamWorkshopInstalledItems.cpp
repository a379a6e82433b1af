/*
 * Follows the items the user is subscribed to, gets missing or outdated ones downloaded, and lists
 * those found on disk. Tick runs a check at intervals: the first with any subscriptions asks for
 * item details, and later ones, once the answer is in, subscribe or download what is needed. Store
 * answers come back through the On... methods, which update the shared TrackerState and set a
 * retry time on failure. A finished download or install raises `pendingRescan`, which other code
 * reads and resets through PendingRescan and SetPendingRescan. The list methods also work before
 * any check has run, but then have no titles.
 */
#include "game/mods/SteamWorkshopInstalledItems.h"

#include "engine/core/Time.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/mods/ModsPaths.h"

namespace MirelightTechnology {

namespace {

// These values are the bits FormatState tests, and the table's order is the order of the names in
// its text.
constexpr std::pair<uint32_t, std::string_view> StateNames[] = {
    {1, "Subscribed"},   {2, "Legacy"},           {4, "Installed"},        {8, "NeedsUpdate"},
    {16, "Downloading"}, {32, "DownloadPending"}, {64, "DisabledLocally"},
};

// Shared by all the static methods. An id can move from `subscribeQueue` to `subscribeAttempted`
// to `downloadInFlight`; a failed step puts it in `nextRetryUnscaledTime`, and an item the store
// no longer finds ends in `ignoredIds`.
struct TrackerState {
    bool handlersMade = false;
    OrderedSet<uint64_t> downloadInFlight;
    // Holds the same ids as `subscribeQueue`, for quick lookup; the two must change together, or
    // an id is queued twice or not at all.
    OrderedSet<uint64_t> subscribeQueued;
    OrderedSet<uint64_t> subscribeAttempted;
    OrderedSet<uint64_t> ignoredIds;
    std::deque<uint64_t> subscribeQueue;
    OrderedMap<uint64_t, float> nextRetryUnscaledTime;
    OrderedMap<uint64_t, std::string> itemTitles;
    OrderedMap<uint64_t, List<uint64_t>> requiredItems;
    // Lies far enough back for the first Tick not to wait: at time 1 the difference is already 101
    // seconds.
    float lastEnsureUnscaledTime = -100;
    bool detailsQueried = false;
    bool detailsReady = false;
    bool loggedAppInstall = false;
    bool subscribeCallInFlight = false;
    bool pendingRescan = false;
};

// Built on first use, so it does not depend on the order in which globals are set up.
TrackerState& State() {
    static TrackerState state;
    return state;
}

WorkshopStoreClient& Store() { return WorkshopStoreClient::Get(); }

bool Has(WorkshopItemState state, WorkshopItemState bit) { return (state & bit) != WorkshopItemState::None; }

// Listed by the tracker: neither ignored nor an item of the old kind.
bool IsListed(uint64_t id) {
    return !State().ignoredIds.Contains(id) && !Has(Store().GetItemState(id), WorkshopItemState::Legacy);
}

// After an IO failure the result code is not shown, as the call itself did not get through.
std::string ResultName(const StoreCallResult& result) {
    return result.ioFailure ? std::string("IO failure") : Format("{}", result.result);
}

}  // namespace

// Also false until a frame has been counted, even if the store is initialized by then.
bool SteamWorkshopInstalledItems::IsSteamReady() { return Time::FrameCount() >= 1 && Store().IsInitialized(); }

bool SteamWorkshopInstalledItems::PendingRescan() { return State().pendingRescan; }

void SteamWorkshopInstalledItems::SetPendingRescan(bool value) { State().pendingRescan = value; }

// Clears `handlersMade` and `detailsQueried` too, so the next checks set the handlers and ask for
// the details again.
void SteamWorkshopInstalledItems::ResetStatics() { State() = {}; }

// Gives the number and its known bits: 5 becomes "5(Subscribed|Installed)" and 12
// "12(Installed|NeedsUpdate)". A value with no known bit, such as 128, gives "128()", so nothing
// is hidden.
std::string SteamWorkshopInstalledItems::FormatState(WorkshopItemState state) {
    const auto value = static_cast<uint32_t>(state);
    if (value == 0) return "None";
    List<std::string> names;
    for (const auto& [bit, name] : StateNames) {
        if (value & bit) names.Add(std::string(name));
    }
    return Format("{}({})", value, Strings::Join("|", names));
}

std::string SteamWorkshopInstalledItems::AppIdText() {
    try {
        if (Store().IsInitialized()) return Format("{}", Store().GetAppId());
    } catch (const std::exception&) {
        // The installation's id, below.
    }
    return ModsPaths::GetSteamAppId();
}

// Runs ahead of the interval test in Tick, so the handlers are in place before the first download
// is asked for.
void SteamWorkshopInstalledItems::EnsureHandlers() {
    if (State().handlersMade) return;
    State().handlersMade = true;
    Store().SetDownloadHandler({Unowned, &SteamWorkshopInstalledItems::OnDownloadItem});
    Store().SetInstalledHandler({Unowned, &SteamWorkshopInstalledItems::OnItemInstalled});
}

void SteamWorkshopInstalledItems::Tick() {
    if (!IsSteamReady()) return;
    EnsureHandlers();
    const float now = Time::UnscaledTime();
    if (now - State().lastEnsureUnscaledTime < EnsureIntervalSeconds) return;
    // Set before the work, so the interval counts from the start of a check.
    State().lastEnsureUnscaledTime = now;
    if (!State().loggedAppInstall) LogInstallLine();
    RunDownloadCheck();
}

// The flag is raised first, which keeps this to one line until ResetStatics.
void SteamWorkshopInstalledItems::LogInstallLine() {
    State().loggedAppInstall = true;
    const uint32_t appId = Store().GetAppId();
    Log::Message("[SteamWorkshop] App {} installed={} folder='{}'", appId, Store().IsAppInstalled(appId),
                 Store().GetAppInstallDir(appId));
}

void SteamWorkshopInstalledItems::RunDownloadCheck() {
    const List<uint64_t> ids = Store().GetSubscribedItems();
    if (ids.IsEmpty()) return;
    // Details come first because their answer can put dead items in `ignoredIds`, before any
    // download is tried for them.
    if (!State().detailsQueried) {
        State().detailsQueried = true;
        SendDetailsQuery(ids);
        return;
    }
    if (!State().detailsReady) return;
    const float now = Time::UnscaledTime();
    for (const uint64_t id : ids.Items()) {
        if (State().ignoredIds.Contains(id)) continue;
        const WorkshopItemState state = Store().GetItemState(id);
        // Installed alone (4) is finished. Installed with NeedsUpdate (4 + 8 = 12) goes on and is
        // downloaded again.
        if (Has(state, WorkshopItemState::Installed) && !Has(state, WorkshopItemState::NeedsUpdate)) continue;
        if (Has(state, WorkshopItemState::Downloading) || Has(state, WorkshopItemState::DownloadPending)) continue;
        // Covers the time after DownloadItem has accepted the item, whatever the store's state
        // bits show meanwhile.
        if (State().downloadInFlight.Contains(id)) continue;
        if (const float* retry = State().nextRetryUnscaledTime.Find(id); retry && now < *retry) continue;
        // The second test is for items whose subscribe call was made but whose state lacks the
        // Subscribed bit; without it they would reach Enqueue, which refuses them.
        if (Has(state, WorkshopItemState::Subscribed) || State().subscribeAttempted.Contains(id)) {
            QueueDownload(id, state);
        } else {
            Enqueue(id);
        }
    }
    PumpSubscribeQueue();
}

void SteamWorkshopInstalledItems::SendDetailsQuery(const List<uint64_t>& ids) {
    if (ids.IsEmpty()) return;
    const WorkshopStoreClient::CallHandle call = Store().QueryItemDetails(ids);
    if (call == 0) return;
    Store().Await(call, {Unowned, &SteamWorkshopInstalledItems::OnQueryCompleted});
}

// `detailsReady` is set even when the query failed, since RunDownloadCheck waits for it; downloads
// then go ahead without titles.
void SteamWorkshopInstalledItems::OnQueryCompleted(const StoreCallResult& result) {
    State().detailsReady = true;
    if (result.ioFailure || result.result != StoreResult::OK) {
        Log::Message("[SteamWorkshop] UGC details query failed: {}", ResultName(result));
        return;
    }
    std::string text = "[SteamWorkshop] Item details:";
    for (const WorkshopItemDetails& item : result.details.Items()) {
        State().itemTitles.Set(item.id, item.title);
        text += Format("\n  id={} title='{}' fileSize={} totalFilesSize={} visibility={} result={}", item.id,
                       item.title, item.fileSize, item.totalFilesSize, item.visibility, item.result);
        // Ids without children get no entry, so GetRequiredItems answers the same for an item that
        // needs nothing and for one not known.
        if (!item.children.IsEmpty()) {
            State().requiredItems.Set(item.id, item.children);
            text += Format(" children={}", item.children.Count());
        }
        if (item.result == StoreResult::FileNotFound) {
            // Unsubscribing may take time to show in the store's list; the ignored id keeps the
            // item out of checks and listings at once.
            State().ignoredIds.Add(item.id);
            Store().UnsubscribeItem(item.id);
            text += " (dropped)";
        }
    }
    Log::Message("{}", text);
}

void SteamWorkshopInstalledItems::Enqueue(uint64_t id) {
    // Refuses an id that is already waiting or already asked for, so repeated checks do not pile
    // up calls.
    if (State().subscribeQueued.Contains(id) || State().subscribeAttempted.Contains(id)) return;
    State().subscribeQueued.Add(id);
    State().subscribeQueue.push_back(id);
}

// The time is on the unscaled clock, like the `now` it is compared with in RunDownloadCheck, so
// pausing or slowing the game does not shift it.
void SteamWorkshopInstalledItems::SetRetry(uint64_t id) {
    State().nextRetryUnscaledTime.Set(id, Time::UnscaledTime() + DownloadRetrySeconds);
}

// Sends one subscribe call at a time; OnSubscribed calls this again, which works the queue off one
// by one.
void SteamWorkshopInstalledItems::PumpSubscribeQueue() {
    if (State().subscribeCallInFlight || State().subscribeQueue.empty()) return;
    const uint64_t id = State().subscribeQueue.front();
    State().subscribeQueue.pop_front();
    State().subscribeQueued.Remove(id);
    const WorkshopStoreClient::CallHandle call = Store().SubscribeItem(id);
    // The id has already left both queue and set, so a later check can queue it again once the
    // retry time has passed. The rest of the queue waits for that check too.
    if (call == 0) {
        SetRetry(id);
        Log::Message("[SteamWorkshop] SubscribeItem returned invalid call for {}. Retry in {}s.", id,
                     Math::ToInt(DownloadRetrySeconds));
        return;
    }
    State().subscribeCallInFlight = true;
    State().subscribeAttempted.Add(id);
    // The id is captured by value because the answer comes after this method has returned.
    Store().Await(call, {Unowned, [id](const StoreCallResult& result) { OnSubscribed(id, result); }});
    Log::Message("[SteamWorkshop] SubscribeItem {} state={}.", id, FormatState(Store().GetItemState(id)));
}

void SteamWorkshopInstalledItems::OnSubscribed(uint64_t id, const StoreCallResult& result) {
    // Has to be cleared before PumpSubscribeQueue at the end, which returns at once while it is
    // set.
    State().subscribeCallInFlight = false;
    const WorkshopItemState state = Store().GetItemState(id);
    if (!result.ioFailure && result.result == StoreResult::FileNotFound) {
        State().ignoredIds.Add(id);
        Store().UnsubscribeItem(id);
        Log::Message("[SteamWorkshop] SubscribeItem FileNotFound id={}. Dropping (deleted or never published).", id);
    } else if (result.ioFailure || result.result != StoreResult::OK) {
        SetRetry(id);
        // Without this, the next check would take the item for subscribed and go straight to a
        // download.
        State().subscribeAttempted.Remove(id);
        Log::Message("[SteamWorkshop] SubscribeItem failed id={} result={} state={}. Retry in {}s.", id,
                     ResultName(result), FormatState(state), Math::ToInt(DownloadRetrySeconds));
    } else {
        Log::Message("[SteamWorkshop] SubscribeItem ok id={} state={}.", id, FormatState(state));
        QueueDownload(id, state);
    }
    PumpSubscribeQueue();
}

// Reached from RunDownloadCheck and, right after a successful subscribe, from OnSubscribed, so a
// new subscription does not wait for the next interval.
void SteamWorkshopInstalledItems::QueueDownload(uint64_t id, WorkshopItemState state) {
    if (!Store().DownloadItem(id, true)) {
        SetRetry(id);
        Log::Message("[SteamWorkshop] DownloadItem returned false for {} state={}. Retry in {}s.", id,
                     FormatState(state), Math::ToInt(DownloadRetrySeconds));
        return;
    }
    // Stays until OnDownloadItem removes it, and keeps the checks from asking again meanwhile.
    State().downloadInFlight.Add(id);
    uint64_t downloaded = 0;
    uint64_t total = 0;
    Store().GetItemDownloadInfo(id, downloaded, total);
    Log::Message("[SteamWorkshop] Queued download for {} state={} downloaded={}/{}.", id, FormatState(state),
                 downloaded, total);
}

void SteamWorkshopInstalledItems::OnDownloadItem(uint32_t appId, uint64_t id, StoreResult result) {
    // Removed for success and failure alike; if it stayed after a failure, the retry would be
    // skipped for good.
    State().downloadInFlight.Remove(id);
    const WorkshopItemState state = Store().GetItemState(id);
    const uint32_t localAppId = Store().GetAppId();
    if (result == StoreResult::OK) {
        Log::Message("[SteamWorkshop] Download finished id={} appId={} localAppId={} state={}.", id, appId, localAppId,
                     FormatState(state));
        State().pendingRescan = true;
        return;
    }
    SetRetry(id);
    Log::Message(
        "[SteamWorkshop] Download failed id={} result={} appId={} localAppId={} state={}. If state lacks Subscribed, "
        "the Steam client is skipping the item: check Steam/logs/workshop_log.txt for 'No workshop depot defined' "
        "(Steamworks App Admin > Workshop > General > Workshop Depot, then Publish and restart Steam). Retry in {}s.",
        id, result, appId, localAppId, FormatState(state), Math::ToInt(DownloadRetrySeconds));
}

void SteamWorkshopInstalledItems::OnItemInstalled(uint32_t appId, uint64_t id) {
    // Installs that belong to another app do not concern this game's list and cause no rescan.
    if (appId != Store().GetAppId()) return;
    Log::Message("[SteamWorkshop] ItemInstalled id={}.", id);
    State().pendingRescan = true;
}

List<SteamWorkshopInstalledItems::SubscribedItem> SteamWorkshopInstalledItems::GetSubscribedMods() {
    List<SubscribedItem> items;
    if (!IsSteamReady()) return items;
    const List<uint64_t> subscribed = Store().GetSubscribedItems();  // kept: the loop walks its items
    for (const uint64_t id : subscribed.Items()) {
        if (!IsListed(id)) continue;
        // Items not installed yet are listed too, with `installed` false, unlike in
        // GetInstalledItems.
        const bool installed = Has(Store().GetItemState(id), WorkshopItemState::Installed);
        items.Add({id, State().itemTitles.GetOrDefault(id), installed});
    }
    return items;
}

List<SteamWorkshopInstalledItems::InstalledItem> SteamWorkshopInstalledItems::GetInstalledItems() {
    // Without a ready store there are no subscriptions to ask for, so the folders on disk are the
    // remaining source.
    if (!IsSteamReady()) return GetInstalledItemsFromDisk();
    List<InstalledItem> items;
    const List<uint64_t> ids = Store().GetSubscribedItems();
    for (const uint64_t id : ids.Items()) {
        if (!IsListed(id)) continue;
        std::string folder;
        // The store's answer is used only if its folder really exists; otherwise the library
        // folders are searched, and an item found in neither place is left out.
        if (!Store().GetItemInstallInfo(id, folder) || folder.empty() || !Folder::Exists(folder)) {
            folder = FindWorkshopContentFolder(id);
        }
        if (folder.empty() || !Folder::Exists(folder)) continue;
        items.Add({id, Path::Full(folder), State().itemTitles.GetOrDefault(id)});
    }
    return items;
}

List<SteamWorkshopInstalledItems::InstalledItem> SteamWorkshopInstalledItems::GetInstalledItemsFromDisk() {
    List<InstalledItem> items;
    for (const std::string& library : GetSteamLibraryPaths()) {
        const std::string content = Path::Combine(library, "steamapps/workshop/content/" + AppIdText());
        // The try block sits inside the loop, so an error in one library does not cost the items
        // of the others.
        try {
            if (!Folder::Exists(content)) continue;
            for (const std::string& folder : Folder::Subfolders(content)) {
                uint64_t id = 0;
                const std::string name = Path::FileName(folder);
                // Item folders are named by their id. The digit test comes first, so "12a" or
                // "+12" is refused whatever TryParse would make of it.
                if (name.find_first_not_of("0123456789") != std::string::npos || !Strings::TryParse(name, id)) continue;
                const std::string title = State().itemTitles.GetOrDefault(id);
                // Titles come from the details query, so without one the folder's name, the id, is
                // shown.
                items.Add({id, Path::Full(folder), title.empty() ? name : title});
            }
        } catch (const std::exception&) {
            // A library that cannot be listed is skipped.
        }
    }
    return items;
}

List<std::string> SteamWorkshopInstalledItems::GetInstalledFolders() {
    List<std::string> folders;
    // AddFolder drops repeated and vanished folders, so this list can be shorter than
    // GetInstalledItems.
    for (const InstalledItem& item : GetInstalledItems()) AddFolder(folders, item.folder);
    return folders;
}

List<uint64_t> SteamWorkshopInstalledItems::GetRequiredItems(uint64_t id) {
    return State().requiredItems.GetOrDefault(id);
}

std::string SteamWorkshopInstalledItems::GetItemTitle(uint64_t id) { return State().itemTitles.GetOrDefault(id); }

std::string SteamWorkshopInstalledItems::OverlayItemAddress(uint64_t id) { return Format("workshop://item/{}", id); }

std::string SteamWorkshopInstalledItems::WebItemAddress(uint64_t id) {
    return Format("https://workshop.invalid/item/?id={}", id);
}

void SteamWorkshopInstalledItems::OpenItemPage(uint64_t id) {
    // An id of 0 stands for no item, so there is no page to open.
    if (id == 0) return;
    if (Store().IsInitialized()) {
        Store().OpenOverlayWebPage(OverlayItemAddress(id));
    } else {
        Application::OpenUrl(WebItemAddress(id));
    }
}

// Returns the first library's match; an empty string means that none has the item, which
// GetInstalledItems tests for.
std::string SteamWorkshopInstalledItems::FindWorkshopContentFolder(uint64_t id) {
    for (const std::string& library : GetSteamLibraryPaths()) {
        const std::string folder = Path::Combine(library, Format("steamapps/workshop/content/{}/{}", AppIdText(), id));
        if (Folder::Exists(folder)) return folder;
    }
    return {};
}

// The store's install folder comes from the Windows registry; every other system has none.
List<std::string> SteamWorkshopInstalledItems::GetSteamLibraryPaths() { return {}; }

List<std::string> SteamWorkshopInstalledItems::LibraryPathsFrom(const std::string& installFolder) {
    List<std::string> libraries;
    if (installFolder.empty()) return libraries;
    // The install folder is itself a library and goes first, so it is searched before the others.
    AddFolder(libraries, installFolder);
    const std::string file = Path::Combine(installFolder, "steamapps/libraryfolders.vdf");
    if (!File::Exists(file)) return libraries;
    try {
        for (const std::string& line : Strings::SplitLines(File::ReadText(file))) {
            const std::string lower = Strings::ToLower(line);
            const size_t key = lower.find("\"path\"");
            if (key == std::string::npos) continue;
            // Skips the 6 characters of "path" with its quotes. In the line "path" "D:\\Lib", key
            // is 0, open is 7 and close is 15, so substr(8, 7) takes D:\\Lib, and the replacement
            // turns its doubled backslash into one.
            const size_t open = line.find('"', key + 6);
            // If no opening quote was found, npos is passed on, so the single test below covers
            // both missing quotes.
            const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
            if (close == std::string::npos) continue;
            AddFolder(libraries, Strings::Replace(line.substr(open + 1, close - open - 1), "\\\\", "\\"));
        }
    } catch (const std::exception&) {
        // What was found so far.
    }
    return libraries;
}

// Blank, invalid or missing folders are passed over silently, so callers can hand in paths
// unchecked.
void SteamWorkshopInstalledItems::AddFolder(List<std::string>& folders, const std::string& path) {
    if (Strings::IsBlank(path)) return;
    std::string full;
    try {
        full = Path::Full(path);
    } catch (const std::exception&) {
        return;
    }
    if (!Folder::Exists(full)) return;
    for (const std::string& known : folders.Items()) {
        // Compared in full form and without regard to case, so "D:\Lib" and "d:\lib" count as one;
        // the spelling seen first is kept.
        if (Strings::EqualsIgnoreCase(known, full)) return;
    }
    folders.Add(full);
}

}  // namespace MirelightTechnology
