/*
 * Turns the author's folder into an upload: checks it, copies the files that may go up into a
 * staging folder, and hands that copy to the store with title, description, tag, visibility and
 * preview. SubmitContent drives the sequence and works on `pendingRecord`, which has to be set
 * before it runs. The staging copy holds the content, while the thumbnail, description and change
 * note are read from the author's own folder. The store's answer arrives later in OnSubmitItem,
 * marked with the number of the operation that sent it.
 */
#include "engine/core/Guid.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/workshop/SteamWorkshopCreatorService.h"

// Staging, checking and submitting an item's content.

namespace hollowmere {

namespace {

constexpr int SampleFileCount = 8;
// The order is the preference: with both a .png and a .jpg in the folder, FindThumbnail takes the
// .png.
constexpr std::string_view ThumbnailNames[] = {"Thumbnail.png", "Thumbnail.jpg", "Thumbnail.jpeg"};

WorkshopStoreClient& Store() { return WorkshopStoreClient::Get(); }

std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }

// Folders have a wider rule than files: '~' is left out here, while IsUploaded lets a file
// starting with '~' through. The empty test must come first, as it guards name[0].
bool IsLeftOutFolder(std::string_view name) { return name.empty() || name[0] == '_' || name[0] == '~'; }

// Expects `path` to lie under `root`, and `root` to have no trailing separator. With root "/a/b"
// (4 characters) and path "/a/b/c/d.txt", substr(5) gives "c/d.txt".
std::string RelativeTo(const std::string& root, const std::string& path) {
    return path.size() > root.size() ? path.substr(root.size() + 1) : path;
}

// Copies `source` into `target` by the upload rule; counts what was copied and what was left out.
void CopyUploaded(const std::string& source, const std::string& target, int& copied, int& leftOut) {
    // Created before any file is looked at, so a subfolder with nothing to upload still appears in
    // the copy, empty.
    Folder::Create(target);
    for (const std::string& file : Folder::Files(source)) {
        const std::string name = Path::FileName(file);
        // The rule holds at every depth, so a Thumbnail.png inside a subfolder is left out too.
        if (!SteamWorkshopCreatorService::IsUploaded(name)) {
            ++leftOut;
            continue;
        }
        File::Copy(file, Path::Combine(target, name), Overwrite::Yes);
        ++copied;
    }
    for (const std::string& folder : Folder::Subfolders(source)) {
        const std::string name = Path::FileName(folder);
        if (IsLeftOutFolder(name)) {
            // A left-out folder adds one to the count, however many files it holds.
            ++leftOut;
            continue;
        }
        // The counters are passed by reference, so the caller ends up with totals for the whole
        // tree.
        CopyUploaded(folder, Path::Combine(target, name), copied, leftOut);
    }
}

}  // namespace

bool SteamWorkshopCreatorService::IsUploaded(std::string_view fileName) {
    if (fileName.empty() || fileName[0] == '_') return false;
    for (const std::string_view thumbnail : ThumbnailNames) {
        // Ignores case, so "THUMBNAIL.PNG" is held back as well.
        if (Strings::EqualsIgnoreCase(fileName, thumbnail)) return false;
    }
    return true;
}

// Looks in the top folder alone, first for the exact names and then for other spellings. Any error
// counts as having no thumbnail, so callers have just the empty string to test for.
std::string SteamWorkshopCreatorService::FindThumbnail(const std::string& folder) {
    try {
        if (folder.empty() || !Folder::Exists(folder)) return {};
        for (const std::string_view name : ThumbnailNames) {
            const std::string path = Path::Combine(folder, name);
            if (File::Exists(path)) return path;
        }
        // Needed where file names are case-sensitive: "thumbnail.PNG" is missed by the exact
        // names, but its lowered extension is ".png" and it starts with "Thumbnail." when case is
        // ignored.
        for (const std::string& file : Folder::Files(folder)) {
            const std::string extension = Strings::ToLower(Path::Extension(file));
            const bool image = extension == ".png" || extension == ".jpg" || extension == ".jpeg";
            if (image && Strings::StartsWithIgnoreCase(Path::FileName(file), "Thumbnail.")) return file;
        }
    } catch (const std::exception&) {
        // No thumbnail.
    }
    return {};
}

std::string SteamWorkshopCreatorService::EnsureThumbnail(const std::string& folder) {
    // An existing picture is returned untouched; a new one is written just when none was found.
    if (std::string found = FindThumbnail(folder); !found.empty()) return found;
    const std::string path = Path::Combine(folder, "Thumbnail.png");
    try {
        // Alpha 255 makes the picture solid black, not transparent.
        const Picture black(ThumbnailSize, ThumbnailSize, Color32{0, 0, 0, 255});
        File::WriteBytes(path, black.EncodePng());
        Log("Created empty 256x256 Thumbnail.png in '" + folder + "'.");
        return path;
    } catch (const std::exception& failure) {
        Log("Failed to create Thumbnail.png in '" + folder + "': " + failure.what());
        return {};
    }
}

// Exactly one of the two results is filled: a path with an empty `error`, or an empty path with
// the reason. The tests run from cheap to costly, and the later ones rely on `full` being an
// existing folder.
std::string SteamWorkshopCreatorService::CheckFolder(const std::string& folder, std::string& error) {
    error.clear();
    if (Strings::IsBlank(folder)) {
        error = "Folder path is empty.";
        return {};
    }
    std::string full;
    try {
        // Trimmed first, so spaces around a pasted path do not make it a different folder.
        full = Path::Full(Strings::Trim(folder));
    } catch (const std::exception& failure) {
        error = "Folder path is invalid: " + folder + " (" + failure.what() + ")";
        return {};
    }
    if (!Folder::Exists(full)) {
        error = "Folder does not exist: " + full;
        return {};
    }
    std::vector<std::string> files;
    try {
        // Searches subfolders too, so a folder whose files all lie deeper down is accepted.
        files = Folder::Files(full, {}, SearchDepth::AllFolders);
    } catch (const std::exception& failure) {
        error = "Cannot read folder " + full + ": " + failure.what();
        return {};
    }
    if (files.empty()) {
        error = "Content folder has no files: " + full;
        return {};
    }
    // This looks at file names and not at the folders above them. A folder whose sole file is
    // "_src/a.txt" passes here, and MakeStagingCopy then refuses it because nothing was copied.
    const bool anyUploaded =
        std::ranges::any_of(files, [](const std::string& file) { return IsUploaded(Path::FileName(file)); });
    if (!anyUploaded) error = "No files to upload in " + full + ". Names starting with '_' are skipped.";
    return anyUploaded ? full : std::string();
}

void SteamWorkshopCreatorService::DeleteStagingCopy() {
    // An empty name means there is no copy, so calling this repeatedly does no harm, and
    // Folder::Delete is not given an empty path.
    if (stagingFolder.empty()) return;
    try {
        Folder::Delete(stagingFolder);
    } catch (const std::exception&) {
        // A staging copy left behind is cleaned with the next one.
    }
    stagingFolder.clear();
}

// On success `stagingFolder` names the new copy. On failure it stays empty, as the earlier copy
// was dropped at the start, and `error` holds the reason.
bool SteamWorkshopCreatorService::MakeStagingCopy(const std::string& source, int& leftOut, std::string& error) {
    DeleteStagingCopy();
    // A fresh name for each copy keeps files of an earlier upload from mixing into this one.
    const std::string folder =
        Path::Combine(Application::DataFolder(), "SteamWorkshop/UploadStaging/" + Guid::NewGuid().ToString("N"));
    int copied = 0;
    leftOut = 0;
    try {
        CopyUploaded(source, folder, copied, leftOut);
    } catch (const std::exception& failure) {
        // `stagingFolder` is not set yet, so DeleteStagingCopy would not find this half-made copy;
        // it has to be removed here.
        Folder::Delete(folder);
        error = std::string("Failed to stage upload files: ") + failure.what();
        return false;
    }
    if (copied == 0) {
        Folder::Delete(folder);
        error = "No files to upload after skipping names that start with '_'.";
        return false;
    }
    // Set last, so that the member names a complete copy with at least one file.
    stagingFolder = folder;
    return true;
}

// The numbers serve the log and the details text, so a failure here is put into `sample` and does
// not stop the upload.
SteamWorkshopCreatorService::StagingCount SteamWorkshopCreatorService::CountStaging() const {
    StagingCount count;
    try {
        List<std::string> sample;
        for (const std::string& file : Folder::Files(stagingFolder, {}, SearchDepth::AllFolders)) {
            ++count.files;
            // Caught per file: one whose size cannot be read still counts in `files`, and the walk
            // goes on.
            try {
                count.bytes += File::Size(file);
            } catch (const std::exception&) {
                // Adds nothing.
            }
            if (sample.Count() < SampleFileCount) sample.Add(RelativeTo(stagingFolder, file));
        }
        // With 10 files, the first 8 are named and ", ..." follows; with exactly 8, nothing is
        // added.
        count.sample = Strings::Join(", ", sample) + (count.files > SampleFileCount ? ", ..." : "");
    } catch (const std::exception& failure) {
        // Drops the partial totals, so that they are not taken for the whole copy.
        count = {};
        count.sample = std::string("error: ") + failure.what();
    }
    return count;
}

// Steps not reached yet show as False. When StartItemUpdate fails, for example, `steps` is still
// untouched and all six read False, with the cause in `extra`.
std::string SteamWorkshopCreatorService::DetailsText(uint64_t id, const StagingCount& count, const SubmitSteps& steps,
                                                     const std::string& changeNote, const std::string& extra) const {
    const std::string title = pendingRecord ? pendingRecord->title : std::string();
    // The length is in UTF-16 units, not in the bytes of the std::string. An empty title leaves
    // the value blank instead of showing 0.
    const std::string titleLength = title.empty() ? std::string() : Format("{}", Unicode::Utf16Length(title));
    std::string text =
        Format("Submit payload: appId={} publishedFileId={} title='{}' len={} tag='{}' omitTags={}", Store().GetAppId(),
               id, title, titleLength, pendingRecord ? pendingRecord->tag : "", TrueOrFalse(omitTags));
    text += Format(" visibility=Private changeNote='{}' folder='{}' files={} bytes={}", changeNote, stagingFolder,
                   count.files, count.bytes);
    text += Format(" SetItemTitle={} SetItemDescription={} SetItemTags={} SetItemVisibility={} SetItemContent={}",
                   TrueOrFalse(steps.title), TrueOrFalse(steps.description), TrueOrFalse(steps.tags),
                   TrueOrFalse(steps.visibility), TrueOrFalse(steps.content));
    text += " SetItemPreview=" + TrueOrFalse(steps.preview);
    if (!count.sample.empty()) text += " sample=[" + count.sample + "]";
    if (!extra.empty()) text += " extra=" + extra;
    return text +
           " Check: Steamworks App Admin > Workshop tags must include this exact tag; Workshop > General must "
           "allow ISteamUGC file transfers.";
}

// Reads the author's folder, because the leading underscore of _description.bbcode keeps the file
// out of the staging copy. Without a readable file the title serves as the description, so
// `pendingRecord` must be set.
std::string SteamWorkshopCreatorService::DescriptionFor(const std::string& source) {
    const std::string path = Path::Combine(source, ModsPaths::DescriptionFileName);
    if (!File::Exists(path)) return pendingRecord->title;
    try {
        std::string description = File::ReadText(path);
        Log("Using description from _description.bbcode.");
        return description;
    } catch (const std::exception& failure) {
        Log(std::string("Warning: failed to read _description.bbcode: ") + failure.what());
        return pendingRecord->title;
    }
}

// The author's file wins, then `pendingChangeNote`, then the fixed update text.
std::string SteamWorkshopCreatorService::ChangeNoteFor(const std::string& source) {
    const std::string fallback = pendingChangeNote.empty() ? std::string(UpdateChangeNote) : pendingChangeNote;
    const std::string path = Path::Combine(source, ModsPaths::ChangeNoteFileName);
    if (!File::Exists(path)) return fallback;
    try {
        const std::string note = Strings::Trim(File::ReadText(path));
        // A file of nothing but spaces or line breaks is empty after trimming and counts as not
        // written.
        if (note.empty()) return fallback;
        Log("Using change note from _changenote.txt.");
        return note;
    } catch (const std::exception& failure) {
        Log(std::string("Warning: failed to read _changenote.txt: ") + failure.what());
        return fallback;
    }
}

// Failures of the staging copy, the update handle or the content end the operation through Fail.
// Title, description, tag, visibility and preview merely log a warning, and the upload goes on
// without them.
void SteamWorkshopCreatorService::SubmitContent(uint64_t id) {
    const uint32_t appId = Store().GetAppId();
    const std::string source = pendingRecord->localFolder;
    int leftOut = 0;
    std::string error;
    // Staged before the update is started, so a folder that cannot be copied fails before the
    // store has been asked for anything.
    if (!MakeStagingCopy(source, leftOut, error)) return Fail(error);
    const StagingCount count = CountStaging();
    if (leftOut > 0) Log(Format("Skipping {} file(s) whose names start with '_'.", leftOut));
    Log(Format("Starting content update. App ID {}, item {}, files {}, bytes {}.", appId, id, count.files,
               count.bytes));
    updateHandle = Store().StartItemUpdate(appId, id);
    SubmitSteps steps;
    if (updateHandle == 0) {
        lastSubmitDetails = DetailsText(id, count, steps, pendingChangeNote, "StartItemUpdate returned invalid handle");
        return Fail("StartItemUpdate returned an invalid handle.");
    }
    steps.title = Store().SetItemTitle(updateHandle, pendingRecord->title);
    if (!steps.title) Log("Warning: SetItemTitle failed.");
    steps.description = Store().SetItemDescription(updateHandle, DescriptionFor(source));
    if (!steps.description) Log("Warning: SetItemDescription failed.");
    if (omitTags) {
        Log("Submitting without workshop tags.");
        // Marked as done because leaving the tags out was intended; the omitTags value in the
        // details text tells the two cases apart.
        steps.tags = true;
    } else if ((steps.tags = Store().SetItemTags(updateHandle, {pendingRecord->tag}))) {
        Log("Set workshop tag Type='" + pendingRecord->tag + "'.");
    } else {
        Log("Warning: SetItemTags failed for Type='" + pendingRecord->tag + "'.");
    }
    // Compares the pending note and not the result of ChangeNoteFor, so a _changenote.txt in the
    // folder cannot make a first upload look like an update. On updates the visibility is left
    // alone, which keeps a choice made on the item's page.
    if (pendingChangeNote == InitialChangeNote) {
        steps.visibility = Store().SetItemVisibility(updateHandle, WorkshopVisibility::Unlisted);
        if (!steps.visibility) Log("Warning: SetItemVisibility failed.");
    } else {
        Log("Leaving existing Workshop visibility unchanged.");
        steps.visibility = true;
    }
    if (!Store().SetItemContent(updateHandle, stagingFolder)) {
        lastSubmitDetails = DetailsText(id, count, steps, pendingChangeNote, "SetItemContent returned false");
        return Fail("SetItemContent failed. Steam rejected the folder path.");
    }
    steps.content = true;
    // Looked up in the source folder, since the staging copy leaves the thumbnail out.
    const std::string preview = FindThumbnail(source);
    if (preview.empty()) {
        Log("Warning: no Thumbnail.png/.jpg/.jpeg in the folder; submitting without a preview.");
    } else if ((steps.preview = Store().SetItemPreview(updateHandle, preview))) {
        Log("Set preview image '" + Path::FileName(preview) + "'.");
    } else {
        Log("Warning: SetItemPreview failed for '" + preview + "'.");
    }
    const std::string changeNote = ChangeNoteFor(source);
    // Stored before the call goes out, so the text describes this submit by the time its answer
    // arrives.
    lastSubmitDetails = DetailsText(id, count, steps, changeNote, preview);
    // Copied now and captured by value. Reading the member inside the callback would give the
    // number of whichever operation runs by then, and a late answer could not be told apart.
    const uint64_t operation = operationNumber;
    const WorkshopStoreClient::CallHandle call = Store().SubmitItemUpdate(updateHandle, changeNote);
    Store().Await(call, {this, [this, operation](const StoreCallResult& result) { OnSubmitItem(operation, result); }});
    Log("SubmitItemUpdate started.");
}

}  // namespace hollowmere
