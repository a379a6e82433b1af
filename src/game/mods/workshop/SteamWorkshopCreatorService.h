#pragma once

#include "engine/reflect/Reflected.h"
#include "game/mods/workshop/SteamWorkshopCreatorStore.h"
#include "game/mods/workshop/WorkshopStoreClient.h"

namespace hollowmere {

// Publishes a folder as a workshop item of this game, and updates or deletes it later. One operation runs at a time;
// each reports through `Logged` and `ItemsChanged`. Belongs to the creator window.
class SteamWorkshopCreatorService : public Object {
public:
    static constexpr float TimeoutSeconds = 120;
    static constexpr float HeartbeatSeconds = 2;
    static constexpr int ThumbnailSize = 256;
    static constexpr char InitialChangeNote[] = "Initial upload";
    static constexpr char UpdateChangeNote[] = "Updated";

    Event<std::string> Logged;
    Event<> ItemsChanged;

    void Construct();
    void Dispose();
    void Tick(float unscaledDeltaTime);

    void CreateAndUpload(const std::string& title, const std::string& tag, const std::string& localFolder);
    void Upload(Ref<SteamWorkshopItemRecord> record);
    void Delete(Ref<SteamWorkshopItemRecord> record);
    // The folder's thumbnail, made black and empty when there is none; empty when it could not be made.
    std::string EnsureThumbnail(const std::string& folder);

    const List<Ref<SteamWorkshopItemRecord>>& Items() const { return items; }
    bool IsBusy() const { return busy; }
    static void OpenItemPage(uint64_t id);

    // Which files an upload leaves out: names starting with "_" and the thumbnail, which goes up as the preview.
    static bool IsUploaded(std::string_view fileName);
    static std::string FindThumbnail(const std::string& folder);
    // The full path of the author's folder, or the reason it cannot be uploaded in `error`.
    static std::string CheckFolder(const std::string& folder, std::string& error);
    static std::string ResultDescription(const StoreCallResult& result);
    static std::string PhaseText(ItemUpdateStatus status);

private:
    REFLECTED(SteamWorkshopCreatorService);

    struct StagingCount {
        int files = 0;
        int64_t bytes = 0;
        std::string sample;
    };
    struct SubmitSteps {
        bool title = false, description = false, tags = false, visibility = false, content = false, preview = false;
    };

    void Log(const std::string& message);
    void Fail(const std::string& message);
    bool BeginBusy();
    void FinishBusy();
    void WarnIfNotCodeMod(const std::string& tag, const std::string& folder);
    void LogAppIdNote(uint32_t appId);
    void SubmitContent(uint64_t id);
    bool MakeStagingCopy(const std::string& source, int& leftOut, std::string& error);
    void DeleteStagingCopy();
    StagingCount CountStaging() const;
    std::string DetailsText(uint64_t id, const StagingCount& count, const SubmitSteps& steps,
                            const std::string& changeNote, const std::string& extra) const;
    std::string DescriptionFor(const std::string& source);
    std::string ChangeNoteFor(const std::string& source);
    void OpenLegalAgreement(uint64_t id);
    void InsertOrReplace(const Ref<SteamWorkshopItemRecord>& record);
    void Remove(const Ref<SteamWorkshopItemRecord>& record);
    // Whether a call's answer still belongs to the running operation; a late one is only logged.
    bool IsCurrent(uint64_t operation, const char* callName, const StoreCallResult& result);

    void OnCreateItem(uint64_t operation, const StoreCallResult& result);
    void OnSubmitItem(uint64_t operation, const StoreCallResult& result);
    void OnDeleteItem(uint64_t operation, const StoreCallResult& result);

    List<Ref<SteamWorkshopItemRecord>> items;
    Ref<SteamWorkshopItemRecord> pendingRecord;
    std::string pendingChangeNote;
    int lastProgressPercent = -1;
    bool omitTags = false;
    bool retryWithoutTagsOnInvalidParam = true;
    bool queuedSubmit = false;
    float busyElapsed = 0;
    float lastHeartbeat = 0;
    std::string lastSubmitDetails;
    std::string stagingFolder;
    ItemUpdateStatus lastProgressStatus = ItemUpdateStatus::Invalid;
    WorkshopStoreClient::UpdateHandle updateHandle = 0;
    uint64_t queuedSubmitId = 0;
    bool busy = false;
    // Counts operations, so that an answer can tell whether its operation is still running.
    uint64_t operationNumber = 0;
    bool disposed = false;
};

}  // namespace hollowmere
