#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// The answers of the desktop store, numbered as the store numbers them.
enum class StoreResult : int32_t {
    None = 0,
    OK = 1,
    Fail = 2,
    InvalidParam = 8,
    FileNotFound = 9,
    DuplicateName = 14,
    AccessDenied = 15,
    Timeout = 16,
    LimitExceeded = 25,
    LockingFailed = 33,
};

// The state bits of one workshop item.
enum class WorkshopItemState : uint32_t {
    None = 0,
    Subscribed = 1,
    Legacy = 2,
    Installed = 4,
    NeedsUpdate = 8,
    Downloading = 16,
    DownloadPending = 32,
    DisabledLocally = 64,
};
FLAG_OPERATORS(WorkshopItemState);

// The phase of an item upload.
enum class ItemUpdateStatus : int32_t {
    Invalid = 0,
    PreparingConfig = 1,
    PreparingContent = 2,
    UploadingContent = 3,
    UploadingPreview = 4,
    CommittingChanges = 5,
};

enum class WorkshopVisibility : int32_t { Public = 0, FriendsOnly = 1, Private = 2, Unlisted = 3 };

// What the store learnt of one item in a details query.
struct WorkshopItemDetails {
    uint64_t id = 0;
    StoreResult result = StoreResult::None;
    std::string title;
    int64_t fileSize = 0;
    int64_t totalFilesSize = 0;
    WorkshopVisibility visibility = WorkshopVisibility::Public;
    List<uint64_t> children;
};

// The answer to one asynchronous call, delivered by the per-frame pump.
struct StoreCallResult {
    bool ioFailure = false;
    StoreResult result = StoreResult::None;
    uint64_t publishedFileId = 0;
    bool legalAgreementRequired = false;
    List<WorkshopItemDetails> details;  // of a details query
};

// The desktop store's client as the workshop code needs it. A call that answers later returns a handle (0 is none)
// whose result reaches the handler given to `Await` during `RunCallbacks`, which the game calls once per frame.
class WorkshopStoreClient {
public:
    using CallHandle = uint64_t;
    using UpdateHandle = uint64_t;
    using ResultHandler = Callback<void(const StoreCallResult&)>;
    using DownloadHandler = Callback<void(uint32_t appId, uint64_t id, StoreResult result)>;
    using InstalledHandler = Callback<void(uint32_t appId, uint64_t id)>;

    virtual ~WorkshopStoreClient() = default;

    virtual bool IsInitialized() = 0;
    virtual void RunCallbacks() = 0;
    virtual void Await(CallHandle call, ResultHandler handler) = 0;
    virtual void SetDownloadHandler(DownloadHandler handler) = 0;
    virtual void SetInstalledHandler(InstalledHandler handler) = 0;

    virtual uint32_t GetAppId() = 0;
    virtual bool IsAppInstalled(uint32_t appId) = 0;
    virtual std::string GetAppInstallDir(uint32_t appId) = 0;
    virtual uint64_t GetUserId() = 0;
    virtual std::string GetPersonaName() = 0;
    virtual void OpenOverlayWebPage(const std::string& address) = 0;

    // Subscriptions, without the items the player switched off locally.
    virtual List<uint64_t> GetSubscribedItems() = 0;
    virtual WorkshopItemState GetItemState(uint64_t id) = 0;
    virtual bool GetItemInstallInfo(uint64_t id, std::string& folder) = 0;
    virtual bool DownloadItem(uint64_t id, bool highPriority) = 0;
    virtual bool GetItemDownloadInfo(uint64_t id, uint64_t& downloaded, uint64_t& total) = 0;
    virtual CallHandle SubscribeItem(uint64_t id) = 0;
    virtual void UnsubscribeItem(uint64_t id) = 0;
    // One request for the details and required items of every id.
    virtual CallHandle QueryItemDetails(const List<uint64_t>& ids) = 0;

    virtual CallHandle CreateItem(uint32_t appId) = 0;
    virtual UpdateHandle StartItemUpdate(uint32_t appId, uint64_t id) = 0;
    virtual bool SetItemTitle(UpdateHandle update, const std::string& title) = 0;
    virtual bool SetItemDescription(UpdateHandle update, const std::string& description) = 0;
    virtual bool SetItemTags(UpdateHandle update, const List<std::string>& tags) = 0;
    virtual bool SetItemVisibility(UpdateHandle update, WorkshopVisibility visibility) = 0;
    virtual bool SetItemContent(UpdateHandle update, const std::string& folder) = 0;
    virtual bool SetItemPreview(UpdateHandle update, const std::string& file) = 0;
    virtual CallHandle SubmitItemUpdate(UpdateHandle update, const std::string& changeNote) = 0;
    virtual ItemUpdateStatus GetItemUpdateProgress(UpdateHandle update, uint64_t& processed, uint64_t& total) = 0;
    virtual CallHandle DeleteItem(uint64_t id) = 0;

    // The client the game talks to: one that is not initialised, unless a launch argument or a test chose another.
    static WorkshopStoreClient& Get();
    static void Set(Ref<WorkshopStoreClient> client);
    // "--workshop-store=<folder>" puts a store kept in that folder in place of the desktop store.
    static constexpr char StoreArgument[] = "--workshop-store=";
    static void UseArguments(const std::vector<std::string>& arguments);
    // Back to the client that is not initialised.
    static void Reset();
};

}  // namespace MirelightTechnology
