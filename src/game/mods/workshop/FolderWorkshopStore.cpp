#include "game/mods/workshop/FolderWorkshopStore.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {

REFLECT(FolderWorkshopStore, Object) {}

namespace {

constexpr char ItemFile[] = "item.json";
constexpr char ContentFolder[] = "content";
constexpr char AllowedTagsFile[] = "allowed_tags.txt";

Document ReadDocument(const std::string& path) {
    if (!File::Exists(path)) return Document::EmptyMap();
    return ParseJson(File::ReadText(path), Path::FileName(path));
}

void CopyTree(const std::string& from, const std::string& to) {
    Folder::Delete(to);
    Folder::Create(to);
    for (const std::string& file : Folder::Files(from, {}, SearchDepth::AllFolders)) {
        const std::string relative = file.substr(from.size() + 1);
        const std::string target = Path::Combine(to, relative);
        Folder::Create(Path::FolderOf(target));
        File::Copy(file, target, Overwrite::Yes);
    }
}

int64_t Revision(const Document& item) {
    const Document* revision = item.Find("revision");
    return revision && revision->IsNumber() ? revision->AsInt64() : 0;
}

}  // namespace

void FolderWorkshopStore::Construct(std::string folder) {
    root = std::move(folder);
    Folder::Create(Path::Combine(root, "items"));
    Folder::Create(Path::Combine(root, "installed"));
}

std::string FolderWorkshopStore::ItemFolder(uint64_t id) const { return Path::Combine(root, Format("items/{}", id)); }

std::string FolderWorkshopStore::InstalledFolder(uint64_t id) const {
    return Path::Combine(root, Format("installed/{}", id));
}

bool FolderWorkshopStore::IsPublished(uint64_t id) const {
    return id != 0 && File::Exists(Path::Combine(ItemFolder(id), ItemFile));
}

uint64_t FolderWorkshopStore::NextItemId() {
    const std::string counter = Path::Combine(root, "next_id.txt");
    uint64_t next = 3100000001ull;
    if (File::Exists(counter)) Strings::TryParse(Strings::Trim(File::ReadText(counter)), next);
    File::WriteText(counter, Format("{}", next + 1));
    return next;
}

uint64_t FolderWorkshopStore::PublishForTests(const std::string& title, const std::string& contentFolder) {
    const uint64_t id = NextItemId();
    CopyTree(contentFolder, Path::Combine(ItemFolder(id), ContentFolder));
    Document item = Document::EmptyMap();
    item.Set("title", Document::Text(title));
    item.Set("revision", Document::Integer(1));
    File::WriteText(Path::Combine(ItemFolder(id), ItemFile), WriteJson(item, JsonStyle::Indented));
    return id;
}

void FolderWorkshopStore::Subscribe(uint64_t id) {
    List<uint64_t> ids = GetSubscribedItems();
    if (!ids.Contains(id)) ids.Add(id);
    WriteSubscriptions(ids);
}

void FolderWorkshopStore::WriteSubscriptions(const List<uint64_t>& ids) {
    Document list = Document::EmptyList();
    for (const uint64_t id : ids.Items()) list.Add(Document::Unsigned(id));
    File::WriteText(Path::Combine(root, "subscriptions.json"), WriteJson(list));
}

List<uint64_t> FolderWorkshopStore::GetSubscribedItems() {
    List<uint64_t> ids;
    const std::string path = Path::Combine(root, "subscriptions.json");
    if (!File::Exists(path)) return ids;
    for (const Document& id : ParseJson(File::ReadText(path), "subscriptions.json")) ids.Add(id.AsUInt64());
    return ids;
}

WorkshopItemState FolderWorkshopStore::GetItemState(uint64_t id) {
    WorkshopItemState state = WorkshopItemState::None;
    if (GetSubscribedItems().Contains(id)) state |= WorkshopItemState::Subscribed;
    if (downloading.Contains(id)) state |= WorkshopItemState::Downloading;
    const std::string installedRevision = InstalledFolder(id) + ".revision";
    if (!Folder::Exists(InstalledFolder(id)) || !File::Exists(installedRevision)) return state;
    state |= WorkshopItemState::Installed;
    int64_t revision = 0;
    Strings::TryParse(File::ReadText(installedRevision), revision);
    if (IsPublished(id) && revision < Revision(ReadDocument(Path::Combine(ItemFolder(id), ItemFile)))) {
        state |= WorkshopItemState::NeedsUpdate;
    }
    return state;
}

bool FolderWorkshopStore::GetItemInstallInfo(uint64_t id, std::string& folder) {
    folder.clear();
    if (!Folder::Exists(InstalledFolder(id))) return false;
    folder = InstalledFolder(id);
    return true;
}

std::string FolderWorkshopStore::GetAppInstallDir(uint32_t appId) { return appId == AppId ? root : std::string(); }

void FolderWorkshopStore::OpenOverlayWebPage(const std::string& address) { openedPages.Add(address); }

bool FolderWorkshopStore::DownloadItem(uint64_t id, bool) {
    if (!IsPublished(id) || downloading.Contains(id)) return false;
    downloading.Add(id);
    return true;
}

bool FolderWorkshopStore::GetItemDownloadInfo(uint64_t id, uint64_t& downloaded, uint64_t& total) {
    downloaded = 0;
    total = 0;
    if (!IsPublished(id)) return false;
    for (const std::string& file :
         Folder::Files(Path::Combine(ItemFolder(id), ContentFolder), {}, SearchDepth::AllFolders)) {
        total += static_cast<uint64_t>(File::Size(file));
    }
    return true;
}

WorkshopStoreClient::CallHandle FolderWorkshopStore::Queue(std::function<StoreCallResult()> work) {
    const CallHandle call = nextCall++;
    queued.Add({call, std::move(work)});
    return call;
}

void FolderWorkshopStore::Await(CallHandle call, ResultHandler handler) {
    if (call != 0) handlers.Set(call, std::move(handler));
}

WorkshopStoreClient::CallHandle FolderWorkshopStore::SubscribeItem(uint64_t id) {
    return Queue([this, id] {
        StoreCallResult result{.publishedFileId = id};
        result.result = IsPublished(id) ? StoreResult::OK : StoreResult::FileNotFound;
        if (result.result == StoreResult::OK) Subscribe(id);
        return result;
    });
}

void FolderWorkshopStore::UnsubscribeItem(uint64_t id) {
    List<uint64_t> ids = GetSubscribedItems();
    ids.Remove(id);
    WriteSubscriptions(ids);
}

WorkshopStoreClient::CallHandle FolderWorkshopStore::QueryItemDetails(const List<uint64_t>& ids) {
    if (ids.IsEmpty()) return 0;
    return Queue([this, ids] {
        StoreCallResult result{.result = StoreResult::OK};
        for (const uint64_t id : ids.Items()) {
            WorkshopItemDetails details{.id = id, .result = StoreResult::FileNotFound};
            if (IsPublished(id)) {
                const Document item = ReadDocument(Path::Combine(ItemFolder(id), ItemFile));
                details.result = StoreResult::OK;
                details.title = item["title"].AsText();
                if (const Document* children = item.Find("children"); children && children->IsList()) {
                    for (const Document& child : *children) details.children.Add(child.AsUInt64());
                }
                uint64_t downloaded = 0;
                uint64_t total = 0;
                GetItemDownloadInfo(id, downloaded, total);
                details.fileSize = details.totalFilesSize = static_cast<int64_t>(total);
                details.visibility =
                    static_cast<WorkshopVisibility>(item["visibility"].IsNumber() ? item["visibility"].AsInt() : 0);
            }
            result.details.Add(details);
        }
        return result;
    });
}

WorkshopStoreClient::CallHandle FolderWorkshopStore::CreateItem(uint32_t appId) {
    return Queue([this, appId] {
        if (appId != AppId) return StoreCallResult{.result = StoreResult::AccessDenied};
        const uint64_t id = NextItemId();
        Folder::Create(ItemFolder(id));
        Document item = Document::EmptyMap();
        item.Set("revision", Document::Integer(0));
        File::WriteText(Path::Combine(ItemFolder(id), ItemFile), WriteJson(item, JsonStyle::Indented));
        return StoreCallResult{.result = StoreResult::OK, .publishedFileId = id};
    });
}

WorkshopStoreClient::UpdateHandle FolderWorkshopStore::StartItemUpdate(uint32_t appId, uint64_t id) {
    if (appId != AppId || !IsPublished(id)) return 0;
    const UpdateHandle handle = nextUpdate++;
    updates.Set(handle, PendingUpdate{.id = id});
    return handle;
}

bool FolderWorkshopStore::SetItemTitle(UpdateHandle update, const std::string& title) {
    PendingUpdate* pending = updates.Find(update);
    if (!pending || title.empty()) return false;
    pending->title = title;
    return true;
}

bool FolderWorkshopStore::SetItemDescription(UpdateHandle update, const std::string& description) {
    PendingUpdate* pending = updates.Find(update);
    if (pending) pending->description = description;
    return pending != nullptr;
}

bool FolderWorkshopStore::SetItemTags(UpdateHandle update, const List<std::string>& tags) {
    PendingUpdate* pending = updates.Find(update);
    if (pending) pending->tags = tags;
    return pending != nullptr;
}

bool FolderWorkshopStore::SetItemVisibility(UpdateHandle update, WorkshopVisibility visibility) {
    PendingUpdate* pending = updates.Find(update);
    if (!pending) return false;
    pending->visibility = visibility;
    pending->visibilitySet = true;
    return true;
}

bool FolderWorkshopStore::SetItemContent(UpdateHandle update, const std::string& folder) {
    PendingUpdate* pending = updates.Find(update);
    if (!pending || !Folder::Exists(folder)) return false;
    pending->content = folder;
    return true;
}

bool FolderWorkshopStore::SetItemPreview(UpdateHandle update, const std::string& file) {
    PendingUpdate* pending = updates.Find(update);
    if (!pending || !File::Exists(file)) return false;
    pending->preview = file;
    return true;
}

WorkshopStoreClient::CallHandle FolderWorkshopStore::SubmitItemUpdate(UpdateHandle update,
                                                                      const std::string& changeNote) {
    PendingUpdate* pending = updates.Find(update);
    if (!pending || pending->submitCall != 0) return 0;
    pending->submitCall = nextCall++;
    pending->changeNote = changeNote;
    pending->status = ItemUpdateStatus::PreparingConfig;
    return pending->submitCall;
}

ItemUpdateStatus FolderWorkshopStore::GetItemUpdateProgress(UpdateHandle update, uint64_t& processed, uint64_t& total) {
    processed = 0;
    total = 0;
    const PendingUpdate* pending = updates.Find(update);
    if (!pending) return ItemUpdateStatus::Invalid;
    if (pending->status == ItemUpdateStatus::UploadingContent && Folder::Exists(pending->content)) {
        for (const std::string& file : Folder::Files(pending->content, {}, SearchDepth::AllFolders)) {
            total += static_cast<uint64_t>(File::Size(file));
        }
        processed = total / 2;
    }
    return pending->status;
}

WorkshopStoreClient::CallHandle FolderWorkshopStore::DeleteItem(uint64_t id) {
    return Queue([this, id] {
        StoreCallResult result{.publishedFileId = id};
        result.result = IsPublished(id) ? StoreResult::OK : StoreResult::FileNotFound;
        Folder::Delete(ItemFolder(id));
        return result;
    });
}

StoreCallResult FolderWorkshopStore::FinishUpload(PendingUpdate& update) {
    StoreCallResult result{.result = StoreResult::OK, .publishedFileId = update.id};
    const std::string allowed = Path::Combine(root, AllowedTagsFile);
    if (File::Exists(allowed)) {
        const List<std::string> allowedTags = Strings::SplitLines(File::ReadText(allowed));
        for (const std::string& tag : update.tags.Items()) {
            if (!allowedTags.Contains(tag)) result.result = StoreResult::InvalidParam;
        }
    }
    // The folder may be gone by now: the uploader deletes its copy when it stops waiting.
    if (update.content.empty() || !Folder::Exists(update.content)) result.result = StoreResult::FileNotFound;
    if (result.result != StoreResult::OK) return result;
    const std::string itemPath = Path::Combine(ItemFolder(update.id), ItemFile);
    Document item = ReadDocument(itemPath);
    CopyTree(update.content, Path::Combine(ItemFolder(update.id), ContentFolder));
    if (!update.preview.empty()) {
        File::Copy(update.preview, Path::Combine(ItemFolder(update.id), "preview" + Path::Extension(update.preview)),
                   Overwrite::Yes);
    }
    if (!update.title.empty()) item.Set("title", Document::Text(update.title));
    item.Set("description", Document::Text(update.description));
    Document tags = Document::EmptyList();
    for (const std::string& tag : update.tags.Items()) tags.Add(Document::Text(tag));
    item.Set("tags", std::move(tags));
    if (update.visibilitySet) item.Set("visibility", Document::Integer(static_cast<int>(update.visibility)));
    item.Set("changeNote", Document::Text(update.changeNote));
    item.Set("revision", Document::Integer(Revision(item) + 1));
    File::WriteText(itemPath, WriteJson(item, JsonStyle::Indented));
    return result;
}

void FolderWorkshopStore::AdvanceUploads() {
    for (int i = 0; i < updates.Count(); ++i) {
        PendingUpdate& update = updates.ValueAt(i);
        if (update.submitCall == 0) continue;
        if (framesPerUploadPhase <= 0) {
            update.status = ItemUpdateStatus::CommittingChanges;
        } else if (++update.framesInPhase >= framesPerUploadPhase) {
            update.status = static_cast<ItemUpdateStatus>(static_cast<int>(update.status) + 1);
            update.framesInPhase = 0;
        }
        if (update.status != ItemUpdateStatus::CommittingChanges) continue;
        const StoreCallResult result = FinishUpload(update);
        queued.Add({update.submitCall, [result] { return result; }});
        update.submitCall = 0;
        update.status = ItemUpdateStatus::Invalid;
    }
}

void FolderWorkshopStore::RunCallbacks() {
    const List<uint64_t> finishedDownloads = downloading;
    downloading.Clear();
    for (const uint64_t id : finishedDownloads.Items()) {
        CopyTree(Path::Combine(ItemFolder(id), ContentFolder), InstalledFolder(id));
        File::WriteText(InstalledFolder(id) + ".revision",
                        Format("{}", Revision(ReadDocument(Path::Combine(ItemFolder(id), ItemFile)))));
        if (downloadHandler) downloadHandler(AppId, id, StoreResult::OK);
        if (installedHandler) installedHandler(AppId, id);
    }
    AdvanceUploads();
    const List<Queued> due = queued;
    queued.Clear();
    for (const Queued& entry : due.Items()) {
        const StoreCallResult result = entry.work();
        ResultHandler handler;
        if (!handlers.TryGet(entry.call, handler)) continue;
        handlers.Remove(entry.call);
        handler(result);
    }
}

}  // namespace MirelightTechnology
