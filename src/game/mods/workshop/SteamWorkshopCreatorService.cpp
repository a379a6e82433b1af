#include "game/mods/workshop/SteamWorkshopCreatorService.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Reflect.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/code/CodeModLayout.h"

namespace hollowmere {

REFLECT(SteamWorkshopCreatorService, Object) {}

namespace {

constexpr uint32_t PublicTestAppId = 480;

WorkshopStoreClient& Store() { return WorkshopStoreClient::Get(); }

std::string Explanation(StoreResult result) {
    switch (result) {
        case StoreResult::Fail:
            return "Generic Steam failure. For DownloadItem this usually means the workshop item has no committed "
                   "files.";
        case StoreResult::InvalidParam:
            return "A parameter Steam rejected at submit time: a workshop tag that is not in the Steamworks tag list, "
                   "a "
                   "missing required tag group, empty/invalid title or description, a content folder Steam cannot "
                   "use, or SubmitItemUpdate called from inside another Steam callback.";
        case StoreResult::FileNotFound: return "Steam could not read the content folder or item metadata.";
        case StoreResult::DuplicateName: return "Duplicate name.";
        case StoreResult::AccessDenied: return "Steam refused this account access to this application.";
        case StoreResult::Timeout: return "Steam timed out.";
        case StoreResult::LimitExceeded: return "Preview/content too large, or Steam Cloud quota exceeded.";
        case StoreResult::LockingFailed: return "Failed to acquire the UGC lock. Try again.";
        default: return Format("k_EResult{}", result);
    }
}

}  // namespace

void SteamWorkshopCreatorService::Construct() { items = SteamWorkshopCreatorStore::Load(); }

void SteamWorkshopCreatorService::Dispose() {
    DeleteStagingCopy();
    disposed = true;
    ++operationNumber;
}

void SteamWorkshopCreatorService::Log(const std::string& message) {
    engine::Log::Message("[SteamWorkshopCreator] {}", message);
    Logged(message);
}

void SteamWorkshopCreatorService::Fail(const std::string& message) {
    Log("Error: " + message);
    if (!lastSubmitDetails.empty()) Log(lastSubmitDetails);
    FinishBusy();
}

bool SteamWorkshopCreatorService::BeginBusy() {
    if (busy) {
        Log("Busy: wait for the current Steam operation to finish.");
        return false;
    }
    lastSubmitDetails.clear();
    busy = true;
    ++operationNumber;
    lastProgressPercent = -1;
    omitTags = false;
    retryWithoutTagsOnInvalidParam = true;
    queuedSubmit = false;
    busyElapsed = 0;
    lastHeartbeat = 0;
    lastProgressStatus = ItemUpdateStatus::Invalid;
    updateHandle = 0;
    return true;
}

void SteamWorkshopCreatorService::FinishBusy() {
    DeleteStagingCopy();
    busy = false;
    ++operationNumber;
    pendingRecord = {};
    pendingChangeNote.clear();
    queuedSubmit = false;
    omitTags = false;
    retryWithoutTagsOnInvalidParam = true;
    updateHandle = 0;
}

bool SteamWorkshopCreatorService::IsCurrent(uint64_t operation, const char* callName, const StoreCallResult& result) {
    if (!disposed && busy && operation == operationNumber) return true;
    engine::Log::Message("[SteamWorkshopCreator] {} answered after its operation had ended (item {}, {}); ignored.",
                         callName, result.publishedFileId, ResultDescription(result));
    return false;
}

void SteamWorkshopCreatorService::Tick(float unscaledDeltaTime) {
    if (!busy) return;
    busyElapsed += unscaledDeltaTime;
    if (busyElapsed - lastHeartbeat >= HeartbeatSeconds) {
        lastHeartbeat = busyElapsed;
        Log(Format("Waiting for Steam... {}s", Math::ToInt(Math::Round(busyElapsed))));
    }
    if (busyElapsed > TimeoutSeconds) {
        Fail(
            "Timed out waiting for Steam after 120 seconds. The previous submit callback may have been dropped; try "
            "Upload again.");
        return;
    }
    if (queuedSubmit) {
        queuedSubmit = false;
        Log("Continuing submit on the next frame...");
        SubmitContent(queuedSubmitId);
        return;
    }
    if (updateHandle == 0) return;
    uint64_t processed = 0;
    uint64_t total = 0;
    const ItemUpdateStatus status = Store().GetItemUpdateProgress(updateHandle, processed, total);
    if (status == ItemUpdateStatus::Invalid) return;
    const int percent = total == 0 ? 0 : static_cast<int>(processed * 100 / total);
    if (status == lastProgressStatus && percent == lastProgressPercent) return;
    lastProgressStatus = status;
    lastProgressPercent = percent;
    Log(Format("{} ({}/{})", PhaseText(status), processed, total));
}

std::string SteamWorkshopCreatorService::PhaseText(ItemUpdateStatus status) {
    switch (status) {
        case ItemUpdateStatus::PreparingConfig: return "Preparing config";
        case ItemUpdateStatus::PreparingContent: return "Preparing content";
        case ItemUpdateStatus::UploadingContent: return "Uploading content";
        case ItemUpdateStatus::UploadingPreview: return "Uploading preview";
        case ItemUpdateStatus::CommittingChanges: return "Committing changes";
        default: return Format("k_EItemUpdateStatus{}", status);
    }
}

std::string SteamWorkshopCreatorService::ResultDescription(const StoreCallResult& result) {
    if (result.ioFailure) return "IO failure talking to Steam.";
    std::string text = Format("k_EResult{}. {}", result.result, Explanation(result.result));
    if (result.publishedFileId != 0) text += Format(" publishedFileId={}", result.publishedFileId);
    if (result.legalAgreementRequired) text += " legalAgreementRequired=true";
    if (Store().IsInitialized()) {
        text += Format(" steamUser={} persona={}", Store().GetUserId(), Store().GetPersonaName());
    }
    return text;
}

void SteamWorkshopCreatorService::WarnIfNotCodeMod(const std::string& tag, const std::string& folder) {
    if (!Strings::EqualsIgnoreCase(tag, "Mod") || CodeModLayout::LooksLikeCodeMod(folder, true)) return;
    Log("Warning: Type is Mod, but the folder has no modinfo.json, BepInEx/, or Hollowmere2_Data/Managed/. See "
        "Mods/Code/README.txt.");
}

void SteamWorkshopCreatorService::LogAppIdNote(uint32_t appId) {
    if (appId != PublicTestAppId) return;
    Log("Warning: Steam App ID is 480 (Spacewar). Check steam_appid.txt next to the executable / project root.");
    const std::string path = Path::Full("steam_appid.txt");
    if (!File::Exists(path)) {
        Log("steam_appid.txt not found at " + path + ".");
    } else {
        Log("steam_appid.txt at " + path + ": '" + Strings::Trim(File::ReadText(path)) + "'");
    }
}

void SteamWorkshopCreatorService::CreateAndUpload(const std::string& title, const std::string& tag,
                                                  const std::string& localFolder) {
    if (!BeginBusy()) return;
    if (Strings::IsBlank(title)) return Fail("Title is empty.");
    if (Strings::IsBlank(tag)) return Fail("Tag is empty.");
    if (Strings::Contains(tag, ',')) return Fail("Tag contains a comma, which Steam rejects: '" + tag + "'");
    std::string error;
    const std::string folder = CheckFolder(localFolder, error);
    if (!error.empty()) return Fail(error);
    EnsureThumbnail(folder);
    WarnIfNotCodeMod(Strings::Trim(tag), folder);
    pendingRecord = New<SteamWorkshopItemRecord>();
    pendingRecord->title = Strings::Trim(title);
    pendingRecord->tag = Strings::Trim(tag);
    pendingRecord->localFolder = folder;
    pendingChangeNote = InitialChangeNote;
    if (!Store().IsInitialized()) return Fail("Steam is not initialized.");
    Log("Creating workshop item '" + title + "'...");
    const uint32_t appId = Store().GetAppId();
    LogAppIdNote(appId);
    const uint64_t operation = operationNumber;
    const WorkshopStoreClient::CallHandle call = Store().CreateItem(appId);
    Store().Await(call, {this, [this, operation](const StoreCallResult& result) { OnCreateItem(operation, result); }});
}

void SteamWorkshopCreatorService::OnCreateItem(uint64_t operation, const StoreCallResult& result) {
    if (!IsCurrent(operation, "CreateItem", result)) return;
    if (result.ioFailure || result.result != StoreResult::OK) {
        return Fail("CreateItem failed: " + ResultDescription(result));
    }
    pendingRecord->publishedFileId = result.publishedFileId;
    InsertOrReplace(pendingRecord);
    ItemsChanged();
    Log(Format("Created item id {}.", result.publishedFileId));
    if (result.legalAgreementRequired) OpenLegalAgreement(result.publishedFileId);
    queuedSubmitId = result.publishedFileId;
    queuedSubmit = true;
    Log("Submit queued for the next frame (Steam rejects SubmitItemUpdate from inside CreateItem).");
}

void SteamWorkshopCreatorService::Upload(Ref<SteamWorkshopItemRecord> record) {
    if (!BeginBusy()) return;
    if (!record) return Fail("No item selected.");
    if (record->publishedFileId == 0) return Fail("Item has no Steam published file id. Create it first.");
    std::string error;
    const std::string folder = CheckFolder(record->localFolder, error);
    if (!error.empty()) return Fail(error);
    record->localFolder = folder;
    EnsureThumbnail(folder);
    WarnIfNotCodeMod(record->tag, folder);
    pendingRecord = record;
    pendingChangeNote = UpdateChangeNote;
    if (!Store().IsInitialized()) return Fail("Steam is not initialized.");
    SubmitContent(record->publishedFileId);
}

void SteamWorkshopCreatorService::OnSubmitItem(uint64_t operation, const StoreCallResult& result) {
    if (!IsCurrent(operation, "SubmitItemUpdate", result)) return;
    updateHandle = 0;
    const uint64_t id = result.publishedFileId != 0 ? result.publishedFileId
                        : pendingRecord             ? pendingRecord->publishedFileId
                                                    : 0;
    StoreCallResult described = result;
    described.publishedFileId = id;
    if (!result.ioFailure && result.result == StoreResult::OK) {
        if (result.legalAgreementRequired) OpenLegalAgreement(id);
        Log(Format("Upload complete. Item {}", id));
        OpenItemPage(id);
        SteamWorkshopInstalledItems::SetPendingRescan(true);
        FinishBusy();
        ItemsChanged();
        return;
    }
    if (result.ioFailure || result.result != StoreResult::InvalidParam) {
        return Fail("SubmitItemUpdate failed: " + ResultDescription(described));
    }
    if (retryWithoutTagsOnInvalidParam && !omitTags && pendingRecord) {
        omitTags = true;
        retryWithoutTagsOnInvalidParam = false;
        Log(ResultDescription(described));
        Log("Retrying the same upload without workshop tags on the next frame. InvalidParam often means the tag is not "
            "listed in Steamworks App Admin > Workshop, or a required tag group is missing.");
        queuedSubmitId = pendingRecord->publishedFileId;
        queuedSubmit = true;
        return;
    }
    Fail("SubmitItemUpdate failed: " + ResultDescription(described));
    Log("Download will keep failing until this upload succeeds. Check Steamworks App Admin > Workshop: user tags must "
        "include this exact tag (and any Required tag group must be filled). File transfers can be on and Steam still "
        "returns InvalidParam for a bad/required tag. Re-upload from Shift+F11 after that, then subscribe again.");
}

void SteamWorkshopCreatorService::Delete(Ref<SteamWorkshopItemRecord> record) {
    if (!BeginBusy()) return;
    if (!record) return Fail("No item selected.");
    pendingRecord = record;
    if (record->publishedFileId == 0) {
        Remove(record);
        Log("Removed local creator config. Nothing to delete on Steam.");
        FinishBusy();
        ItemsChanged();
        return;
    }
    if (!Store().IsInitialized()) return Fail("Steam is not initialized.");
    Log(Format("Deleting Steam item {}...", record->publishedFileId));
    const uint64_t operation = operationNumber;
    const WorkshopStoreClient::CallHandle call = Store().DeleteItem(record->publishedFileId);
    Store().Await(call, {this, [this, operation](const StoreCallResult& result) { OnDeleteItem(operation, result); }});
}

void SteamWorkshopCreatorService::OnDeleteItem(uint64_t operation, const StoreCallResult& result) {
    if (!IsCurrent(operation, "DeleteItem", result)) return;
    const bool deleted =
        !result.ioFailure && (result.result == StoreResult::OK || result.result == StoreResult::FileNotFound);
    if (!deleted) {
        StoreCallResult described = result;
        described.legalAgreementRequired = false;
        return Fail("DeleteItem failed: " + ResultDescription(described));
    }
    Remove(pendingRecord);
    Log("Deleted on Steam and removed from the local creator list. Linked folder files were left intact.");
    FinishBusy();
    ItemsChanged();
}

void SteamWorkshopCreatorService::OpenLegalAgreement(uint64_t id) {
    Log("Steam Workshop legal agreement must be accepted. Opening overlay...");
    OpenItemPage(id);
}

void SteamWorkshopCreatorService::OpenItemPage(uint64_t id) {
    Store().OpenOverlayWebPage(SteamWorkshopInstalledItems::OverlayItemAddress(id));
}

void SteamWorkshopCreatorService::InsertOrReplace(const Ref<SteamWorkshopItemRecord>& record) {
    bool replaced = false;
    for (int i = 0; i < items.Count() && !replaced; ++i) {
        if (record->publishedFileId != 0 && items[i]->publishedFileId == record->publishedFileId) {
            items[i] = record;
            replaced = true;
        }
    }
    if (!replaced) items.Add(record);
    SteamWorkshopCreatorStore::Save(items);
}

void SteamWorkshopCreatorService::Remove(const Ref<SteamWorkshopItemRecord>& record) {
    if (!record) return;
    const uint64_t id = record->publishedFileId;
    if (id != 0) {
        items.RemoveAll([id](const Ref<SteamWorkshopItemRecord>& item) { return item->publishedFileId == id; });
    } else {
        items.Remove(record);
    }
    SteamWorkshopCreatorStore::Save(items);
}

}  // namespace hollowmere
