/*
 * Writes, reads and removes save slots, and checks the free disk space before a write. Save stamps
 * the summary with its number, lets the caller adjust summary and game, and hands both to
 * WriteSlot, which commits them as a pair where the platform supports backups. Load goes through
 * ReadSlot and ReadWholeSave, which turn down a body that reads but lacks parts or holds
 * impossible numbers. Both leave the slot they succeeded with in `relevantSlot`. Exceptions from
 * writing or reading end here, as a log entry and a failure callback or a null game.
 */
#include "game/saves/SaveSystem.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "engine/tasks/WorkerTask.h"
#include "game/foundation/platform/IMirePlatform.h"
#include "game/foundation/platform/MireAPI.h"
#include "game/gameflow/GameSettings.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotFiles.h"
#include "game/saves/SavedNumbers.h"
#include "game/saves/files/FileSerializers.h"

namespace hollowmere {

namespace {

constexpr int LAST_SLOT_NUMBER = 999;
constexpr int64_t BYTES_PER_MB = 1 << 20;

// Empty until a prefetch is asked for, and again once a save has used the answer.
std::optional<WorkerTask<int64_t>> freeDiskSpaceQuery;

// Runs on a worker thread. The folder may not exist yet, but its volume does.
int64_t ReadAvailableFreeSpaceMb(const std::string& saveFolder) {
    try {
        std::string folder = Strings::TrimEnd(saveFolder, "/");
        // Climbs to the nearest folder that exists: for "/a/b/c" with only "/a" present, it asks
        // about "/a". The test for a parent equal to the folder ends the climb at the root, where
        // it would otherwise go on forever.
        while (!Folder::Exists(folder)) {
            const std::string parent = Path::FolderOf(folder);
            if (parent.empty() || parent == folder) throw IOException("Cannot resolve save volume: " + saveFolder);
            folder = parent;
        }
        // The division rounds down, so 99.9 MB counts as 99 and falls short of a minimum of 100.
        const int64_t megabytes = Folder::FreeSpace(folder) / BYTES_PER_MB;
        Log::Message("Save free disk space: {0} MB on [{1}]", megabytes, folder);
        return megabytes;
    } catch (const std::exception& error) {
        Log::Error("Save Error: failed to read free disk space: {0}", error.what());
        return SaveSystem::UNKNOWN_FREE_DISK_SPACE;
    }
}

// A crafted save may hold thousands; the first few tell what happened.
std::string ListedBriefly(const List<std::string>& entries) {
    // Eight entries are listed in full; eleven give the first eight "and 3 more".
    constexpr int SHOWN = 8;
    if (entries.Count() <= SHOWN) return Strings::Join(", ", entries);
    List<std::string> shown;
    for (int index = 0; index < SHOWN; ++index) shown.Add(entries[index]);
    return Format("{0} and {1} more", Strings::Join(", ", shown), entries.Count() - SHOWN);
}

}  // namespace

std::string SaveSystem::SaveFolder() { return Application::DataFolder() + "/"; }

std::string SaveSystem::GetFolderForSlotData(const Ref<SaveSlotData>& slotData) {
    return slotData->isDemoSave ? DemoSaveFolder() : SaveFolder();
}

std::string SaveSystem::GetSlotNameFromInfoFileName(std::string_view fileName) {
    return Strings::Replace(fileName, META_FILE_EXTENSION, "");
}

// Takes the lowest free number, so gaps are filled: with 1 and 3 in use, the new name ends in 2.
std::string SaveSystem::GetNameForNewSlot(const Slots& existingSaveSlots) {
    for (int number = 1; number <= LAST_SLOT_NUMBER; ++number) {
        std::string name = Format("{0}_{1}", MireAPI::GetPlatform()->GetPlatformName(), number);
        const bool isListed =
            existingSaveSlots.Any([&](const Ref<SaveSlotData>& slot) { return slot->slotName == name; });
        if (!isListed && !SaveSlotFiles::IsNameTaken(SaveFolder(), name)) return name;
    }
    Log::Error("Error: GetNameForNewSlot - too many iterations");
    return {};
}

// The list of deleted demo slots goes by name alone, so it is asked only about demo saves; one of
// our own slots with the same name stays loadable.
bool SaveSystem::CanLoadSaveSlot(const Ref<SaveSlotData>& slotData) {
    return slotData && !(slotData->isDemoSave && slotData->IsDemoSlotDeleted());
}

// The demo's folder and ours may hold slots of the same name, so the name alone does not settle
// it. Two null slots do not count as the same.
bool SaveSystem::IsSameLoadedSaveSlot(const Ref<SaveSlotData>& cachedSlotData,
                                      const Ref<SaveSlotData>& requestedSlotData) {
    return cachedSlotData && requestedSlotData && cachedSlotData->slotName == requestedSlotData->slotName &&
           cachedSlotData->isDemoSave == requestedSlotData->isDemoSave;
}

void SaveSystem::Save(const Ref<SaveSlotData>& slotData, const Ref<GameSave>& gameSave, Callback<> callbackSuccessful,
                      Callback<> callbackUnsuccessful, bool autoOnSaveStart, PostPrepare postPrepareToSave) {
    if (!slotData) {
        Log::Error("Save Error: Cannot save to a null slot");
        return callbackUnsuccessful();
    }
    // Both early refusals come before the start event, so no listener is left waiting for an end
    // event.
    if (!HasEnoughFreeDiskSpaceForSave()) {
        ShowNotEnoughDiskSpaceDialog();
        return callbackUnsuccessful();
    }

    if (autoOnSaveStart) OnSaveWriteStarted();
    bool isSaved = false;
    try {
        // The demo slot's name belongs to the demo's folder, while WriteSlot writes to ours, where
        // that name could be another game's. The new name must be set before the steps below use
        // it.
        if (slotData->isDemoSave) slotData->slotName = GetNameForNewSlot(SaveSlotDataList());
        gameSave->PrepareToSave(slotData);
        slotData->saveNumber = NextSaveNumber();
        slotData->numberedIn = NumberingId(true);
        // Noted before the files are written, so that a crash which costs the slot its summary
        // does not cost it its number.
        RememberSlotNumber(slotData->slotName, slotData->saveNumber);
        // Runs after the stamping and before the write, so what it changes in the summary or the
        // game still reaches the files.
        postPrepareToSave(slotData, gameSave);
        isSaved = WriteSlot(slotData, gameSave);
    } catch (const std::exception& error) {
        Log::Error("Error during save:[{0}]", error.what());
    }
    // What the caller does once the save is written is no part of writing it: its failure cannot unwrite the save.
    if (isSaved) Guarded(callbackSuccessful);
    if (!isSaved) Guarded(callbackUnsuccessful);
    // Raised after the callback, whether the save succeeded or not; with `autoOnSaveStart` false
    // neither the start nor the end event is raised here.
    if (autoOnSaveStart) OnSaveWriteEnded();
}

void SaveSystem::Load(const Ref<SaveSlotData>& slotData, Callback<void(Ref<GameSave>)> callback) {
    OnSaveLoadingStarted();
    try {
        // The callback runs inside the try: if it throws while taking a loaded game, it is called
        // a second time with null, so it must bear being run twice. An unreadable slot gives null
        // without an exception and a single call.
        callback(ReadSlot(slotData));
    } catch (const std::exception& error) {
        Log::Error("Error during load save:[{0}]", error.what());
        Guarded([&] { callback(nullptr); });
    }
    OnSaveLoadingEnded();
}

bool SaveSystem::Remove(const Ref<SaveSlotData>& slotData, Callback<> callback) {
    try {
        const std::string folder = GetFolderForSlotData(slotData);
        // Each result is taken by itself, as joining the calls with && would skip the summary
        // whenever the body's removal failed. The returned value speaks of these two files only,
        // not of the backups.
        const bool bodyIsGone = Serializers().Remove<GameSave>(folder, slotData->slotName);
        const bool summaryIsGone = Serializers().Remove<SaveSlotData>(folder, slotData->slotName);
        // The dialog promises the game is gone for good: its backups would bring it back.
        SaveSlotFiles(folder, slotData->slotName).RemoveAll();
        callback();
        return bodyIsGone && summaryIsGone;
    } catch (const std::exception& error) {
        Log::Message("Error during deleting save:[{0}]", error.what());
        return false;
    }
}

void SaveSystem::TriggerOnSaveStartEvent(bool instant) { (instant ? OnSaveWriteStartedInstant : OnSaveWriteStarted)(); }

// A query still running is left to finish, a finished one is replaced by a fresh one. The folder
// is worked out on the calling thread and copied into the task.
void SaveSystem::PrefetchFreeDiskSpace() {
    if (freeDiskSpaceQuery && !freeDiskSpaceQuery->IsCompleted()) return;
    freeDiskSpaceQuery.emplace([folder = SaveFolder()] { return ReadAvailableFreeSpaceMb(folder); });
}

bool SaveSystem::IsFreeDiskSpaceRead() { return freeDiskSpaceQuery && freeDiskSpaceQuery->IsCompleted(); }

// Uses the answer up: a second call without a new prefetch finds none and returns true. An answer
// that is late or unknown never blocks a save; a known one passes from 100 MB upwards.
bool SaveSystem::HasEnoughFreeDiskSpaceForSave() {
    if (!freeDiskSpaceQuery || !freeDiskSpaceQuery->IsCompleted()) {
        Log::Warning("Save: free disk space is not read yet, saving without the check");
        return true;
    }
    const int64_t megabytes = freeDiskSpaceQuery->Result();
    freeDiskSpaceQuery.reset();
    return megabytes == UNKNOWN_FREE_DISK_SPACE || megabytes >= MIN_FREE_DISK_SPACE_MB;
}

// Picks the store by type: bodies and summaries go to files, settings to the preferences. The body
// serializer is the same object that WriteSlotFiles uses, so both ways of writing produce the same
// format.
const MireSaveSystem& SaveSystem::Serializers() {
    static const MireSaveSystem serializers{
        {&TypeOf<GameSave>(), BodySerializer()},
        {&TypeOf<SaveSlotData>(), New<JsonFileSerializer>(META_FILE_EXTENSION)},
        {&TypeOf<GameSettings>(), New<PlayerPrefsSerializer>()},
    };
    return serializers;
}

const Ref<GraphBinaryFileSerializer>& SaveSystem::BodySerializer() {
    static const Ref<GraphBinaryFileSerializer> serializer = New<GraphBinaryFileSerializer>(DATA_FILE_EXTENSION);
    return serializer;
}

bool SaveSystem::WriteSlot(const Ref<SaveSlotData>& slotData, const Ref<GameSave>& gameSave) {
    const std::string name = slotData->slotName;
    Log::Message("Save slotData.slotName:[{0}]", name);
    // Without backup support the files are written one after the other, and the summary only if
    // the body succeeded.
    const bool isWritten =
        MireAPI::GetMireFile()->IsSupportingBackupSaves()
            ? WriteSlotFiles(slotData, gameSave)
            : Serializers().Save(gameSave, SaveFolder(), name) && Serializers().Save(slotData, SaveFolder(), name);
    if (isWritten) {
        relevantSlot = slotData;
    } else {
        Log::Error("Save Error: slot [{0}] was not written", name);
    }
    return isWritten;
}

// The body and its summary are put in place as one pair.
bool SaveSystem::WriteSlotFiles(const Ref<SaveSlotData>& slotData, const Ref<GameSave>& gameSave) {
    const Bytes body = BodySerializer()->BytesToWrite(gameSave, slotData->slotName);
    // No bytes means that the game could not be serialised; leaving here keeps the files of the
    // slot as they were.
    if (body.empty()) return false;
    // The summary too is turned into bytes before Commit, so a failure to serialise it cannot
    // leave a half-changed slot.
    const Bytes summary = JsonFileSerializer::BytesToWrite(slotData);
    try {
        SaveSlotFiles(SaveFolder(), slotData->slotName).Commit(body, summary);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Error saving file: {0}", error.what());
        return false;
    }
}

Ref<GameSave> SaveSystem::ReadWholeSave(const std::string& folder, const std::string& slotName) {
    const Ref<GameSave> save = Serializers().Load<GameSave>(folder, slotName);
    if (!save) return save;
    // A body can parse and still be of no use to a game, so reading it is only the first of three
    // tests; failing any of them gives null.
    const List<std::string> missing = save->MissingParts();
    if (!missing.IsEmpty()) {
        Log::Error("[SaveSystem] The save [{0}] reads without parts that a game needs: {1}", folder + slotName,
                   Strings::Join(", ", missing));
        return {};
    }
    const List<std::string> impossible = SavedNumbers::Impossible(*save);
    if (!impossible.IsEmpty()) {
        Log::Error("[SaveSystem] The save [{0}] holds numbers that a game can't hold: {1}", folder + slotName,
                   ListedBriefly(impossible));
        return {};
    }
    return save;
}

Ref<GameSave> SaveSystem::ReadSlot(const Ref<SaveSlotData>& slotData) {
    // A null or deleted demo slot is refused without being marked as damaged, since its body was
    // never looked at.
    if (!CanLoadSaveSlot(slotData)) {
        Log::Warning("Save slot [{0}] can't be loaded", slotData ? slotData->slotName : "");
        return {};
    }
    const std::string folder = GetFolderForSlotData(slotData);
    Ref<GameSave> save = ReadWholeSave(folder, slotData->slotName);
    if (save) {
        relevantSlot = slotData;
    } else {
        // The flag lives on this object only, so the body is also noted by folder and name.
        // `relevantSlot` keeps its former value after a failed read.
        slotData->isDamaged = true;
        RememberBodyAsDamaged(folder, slotData->slotName);
    }
    return save;
}

}  // namespace hollowmere
