/*
 * Keeps the one store client the game talks to and decides which it is. The first Get chooses from
 * the launch arguments; Set, UseArguments and Reset replace the choice at any time. Get returns a
 * plain reference, so do not hold on to it across a replacement: the old client is destroyed once
 * no other Ref keeps it.
 */
#include "game/mods/workshop/WorkshopStoreClient.h"

#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "game/mods/workshop/FolderWorkshopStore.h"

namespace MirelightTechnology {

REFLECT_ENUM(StoreResult);
REFLECT_ENUM(ItemUpdateStatus);
REFLECT_ENUM(WorkshopVisibility);

namespace {

// The store as it is on a machine without the desktop store's client: every call is refused.
class AbsentStoreClient final : public Object, public WorkshopStoreClient {
public:
    bool IsInitialized() override { return false; }
    void RunCallbacks() override {}
    // The handler is dropped and never runs. Calls that would answer later return handle 0 here,
    // so a caller has to test for 0 instead of waiting.
    void Await(CallHandle, ResultHandler) override {}
    void SetDownloadHandler(DownloadHandler) override {}
    void SetInstalledHandler(InstalledHandler) override {}
    uint32_t GetAppId() override { return 0; }
    bool IsAppInstalled(uint32_t) override { return false; }
    std::string GetAppInstallDir(uint32_t) override { return {}; }
    uint64_t GetUserId() override { return 0; }
    std::string GetPersonaName() override { return {}; }
    void OpenOverlayWebPage(const std::string&) override {}
    List<uint64_t> GetSubscribedItems() override { return {}; }
    WorkshopItemState GetItemState(uint64_t) override { return WorkshopItemState::None; }
    // The folder is left as the caller set it. The two progress queries below do the same with
    // their counters, so their values mean nothing unless the caller initialised them.
    bool GetItemInstallInfo(uint64_t, std::string&) override { return false; }
    bool DownloadItem(uint64_t, bool) override { return false; }
    bool GetItemDownloadInfo(uint64_t, uint64_t&, uint64_t&) override { return false; }
    CallHandle SubscribeItem(uint64_t) override { return 0; }
    void UnsubscribeItem(uint64_t) override {}
    CallHandle QueryItemDetails(const List<uint64_t>&) override { return 0; }
    CallHandle CreateItem(uint32_t) override { return 0; }
    UpdateHandle StartItemUpdate(uint32_t, uint64_t) override { return 0; }
    bool SetItemTitle(UpdateHandle, const std::string&) override { return false; }
    bool SetItemDescription(UpdateHandle, const std::string&) override { return false; }
    bool SetItemTags(UpdateHandle, const List<std::string>&) override { return false; }
    bool SetItemVisibility(UpdateHandle, WorkshopVisibility) override { return false; }
    bool SetItemContent(UpdateHandle, const std::string&) override { return false; }
    bool SetItemPreview(UpdateHandle, const std::string&) override { return false; }
    CallHandle SubmitItemUpdate(UpdateHandle, const std::string&) override { return 0; }
    ItemUpdateStatus GetItemUpdateProgress(UpdateHandle, uint64_t&, uint64_t&) override {
        return ItemUpdateStatus::Invalid;
    }
    CallHandle DeleteItem(uint64_t) override { return 0; }

private:
    REFLECTED(AbsentStoreClient);
};

REFLECT(AbsentStoreClient, Object) {}

// A function-local static is created on first use, so it is ready whenever it is first asked for.
// The reference lets the setters below assign through it.
Ref<WorkshopStoreClient>& Current() {
    static Ref<WorkshopStoreClient> current;
    return current;
}

// The first argument with the prefix and a non-empty folder wins. A bare prefix is passed over and
// the search goes on; with no match the absent client is returned, so the result is never null.
Ref<WorkshopStoreClient> ClientFromArguments(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (!argument.starts_with(WorkshopStoreClient::StoreArgument)) continue;
        // The view's size leaves out the terminating zero, so exactly the 17 prefix characters go:
        // --workshop-store=mods/test gives mods/test.
        const std::string folder = argument.substr(std::string_view(WorkshopStoreClient::StoreArgument).size());
        if (!folder.empty()) return New<FolderWorkshopStore>(folder);
    }
    return New<AbsentStoreClient>();
}

}  // namespace

WorkshopStoreClient& WorkshopStoreClient::Get() {
    // Also true after Set was given null, in which case the launch arguments are read again.
    if (!Current()) UseArguments(Application::Arguments());
    return *Current();
}

void WorkshopStoreClient::Set(Ref<WorkshopStoreClient> client) { Current() = std::move(client); }

void WorkshopStoreClient::UseArguments(const std::vector<std::string>& arguments) {
    Current() = ClientFromArguments(arguments);
}

// Stores an absent client rather than null, because null would make the next Get go back to the
// launch arguments.
void WorkshopStoreClient::Reset() { Current() = New<AbsentStoreClient>(); }

}  // namespace MirelightTechnology
