#pragma once

#include "engine/reflect/Reflected.h"
#include "game/mods/workshop/WorkshopStoreClient.h"

namespace MirelightTechnology {

// A workshop kept in a folder of this machine, for tests and for authors without the desktop store. Published items
// lie in "items/<id>" with their "item.json", the player's subscriptions in "subscriptions.json" and downloaded
// items in "installed/<id>". Every call that answers later answers at the next `RunCallbacks`.
class FolderWorkshopStore : public Object, public WorkshopStoreClient {
public:
    static constexpr uint32_t AppId = 2600000;

    void Construct(std::string folder);
    const std::string& Folder() const { return root; }
    // Publishes a folder as an item, as another author would have; returns its id.
    uint64_t PublishForTests(const std::string& title, const std::string& contentFolder);
    void Subscribe(uint64_t id);
    // How many pumps each upload phase takes; uploads otherwise finish at the next pump.
    int framesPerUploadPhase = 0;

    bool IsInitialized() override { return true; }
    void RunCallbacks() override;
    void Await(CallHandle call, ResultHandler handler) override;
    void SetDownloadHandler(DownloadHandler handler) override { downloadHandler = std::move(handler); }
    void SetInstalledHandler(InstalledHandler handler) override { installedHandler = std::move(handler); }

    uint32_t GetAppId() override { return AppId; }
    bool IsAppInstalled(uint32_t appId) override { return appId == AppId; }
    std::string GetAppInstallDir(uint32_t appId) override;
    uint64_t GetUserId() override { return 76561190000000001ull; }
    std::string GetPersonaName() override { return "Local author"; }
    void OpenOverlayWebPage(const std::string& address) override;

    List<uint64_t> GetSubscribedItems() override;
    WorkshopItemState GetItemState(uint64_t id) override;
    bool GetItemInstallInfo(uint64_t id, std::string& folder) override;
    bool DownloadItem(uint64_t id, bool highPriority) override;
    bool GetItemDownloadInfo(uint64_t id, uint64_t& downloaded, uint64_t& total) override;
    CallHandle SubscribeItem(uint64_t id) override;
    void UnsubscribeItem(uint64_t id) override;
    CallHandle QueryItemDetails(const List<uint64_t>& ids) override;

    CallHandle CreateItem(uint32_t appId) override;
    UpdateHandle StartItemUpdate(uint32_t appId, uint64_t id) override;
    bool SetItemTitle(UpdateHandle update, const std::string& title) override;
    bool SetItemDescription(UpdateHandle update, const std::string& description) override;
    bool SetItemTags(UpdateHandle update, const List<std::string>& tags) override;
    bool SetItemVisibility(UpdateHandle update, WorkshopVisibility visibility) override;
    bool SetItemContent(UpdateHandle update, const std::string& folder) override;
    bool SetItemPreview(UpdateHandle update, const std::string& file) override;
    CallHandle SubmitItemUpdate(UpdateHandle update, const std::string& changeNote) override;
    ItemUpdateStatus GetItemUpdateProgress(UpdateHandle update, uint64_t& processed, uint64_t& total) override;
    CallHandle DeleteItem(uint64_t id) override;

    // The pages asked to be shown, newest last.
    List<std::string> openedPages;

private:
    REFLECTED(FolderWorkshopStore);

    struct PendingUpdate {
        uint64_t id = 0;
        std::string title, description, content, preview;
        List<std::string> tags;
        WorkshopVisibility visibility = WorkshopVisibility::Private;
        bool visibilitySet = false;
        ItemUpdateStatus status = ItemUpdateStatus::Invalid;
        CallHandle submitCall = 0;
        std::string changeNote;
        int framesInPhase = 0;
    };
    // A result waiting for the next pump; `work` runs then and fills it.
    struct Queued {
        CallHandle call = 0;
        std::function<StoreCallResult()> work;
    };

    std::string ItemFolder(uint64_t id) const;
    std::string InstalledFolder(uint64_t id) const;
    bool IsPublished(uint64_t id) const;
    uint64_t NextItemId();
    void WriteSubscriptions(const List<uint64_t>& ids);
    CallHandle Queue(std::function<StoreCallResult()> work);
    void AdvanceUploads();
    StoreCallResult FinishUpload(PendingUpdate& update);

    std::string root;
    CallHandle nextCall = 1;
    UpdateHandle nextUpdate = 1;
    List<Queued> queued;
    OrderedMap<CallHandle, ResultHandler> handlers;
    OrderedMap<UpdateHandle, PendingUpdate> updates;
    List<uint64_t> downloading;
    DownloadHandler downloadHandler;
    InstalledHandler installedHandler;
};

}  // namespace MirelightTechnology
