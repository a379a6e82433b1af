/*
 * Lists the saves of the game's and the demo's folders, finds backups for damaged ones and decides
 * in which slot a loaded game goes on. ReadSlotsOf pairs each body file with its summary and has
 * RebuildSummary make one where it is lacking. Whether a body is intact is remembered by path for
 * the whole run, so listing again does not read unchanged files again. The backup search and the
 * choice of slot work on the listed summaries and on the generation told by a slot's name.
 */
#include "engine/platform/Files.h"
#include "game/gameflow/GameInfo.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotFiles.h"
#include "game/saves/SaveSystem.h"
#include "game/saves/files/FileSerializers.h"

namespace hollowmere {

namespace {

// What was found of a body file the last time it was checked; a changed file is checked again.
struct BodyCheck {
    int64_t length = 0;
    DateTime modified;
    bool isIntact = false;
};

std::map<std::string, BodyCheck>& BodyChecks() {
    static std::map<std::string, BodyCheck> checks;
    return checks;
}

BodyCheck CheckOf(const std::string& path, bool isIntact) {
    return {File::Size(path), File::ModifiedUtc(path), isIntact};
}

}  // namespace

SaveSystem::Slots SaveSystem::ReadSaveSlotsData() {
    OnSaveSlotsReadStarted();
    Slots slots;
    try {
        // Gathered apart from the result: if either folder throws, the list returned is empty
        // rather than half filled, and the completed call below is still made.
        Slots found = ReadSlotsOf(SaveFolder(), true);
        // Summaries of the demo's saves may be rebuilt in memory, but false keeps them from being
        // written into its folder.
        for (const Ref<SaveSlotData>& demoSlot : ReadSlotsOf(DemoSaveFolder(), false)) {
            demoSlot->isDemoSave = true;
            found.Add(demoSlot);
        }
        slots = std::move(found);
    } catch (const std::exception& error) {
        Log::Message("Error during load save slots:[{0}]", error.what());
    }
    OnSaveSlotsReadCompleted();
    return slots;
}

// A summary is listed when its body is there; a body is listed even when its summary cannot be read.
SaveSystem::Slots SaveSystem::ReadSlotsOf(const std::string& folder, bool mayRepair) {
    Slots slots;
    if (!Folder::Exists(folder)) return slots;
    OrderedMap<std::string, Ref<SaveSlotData>> summaries;
    for (const auto& [record, fileName] : Serializers().LoadAll<SaveSlotData>(folder)) {
        summaries.Set(GetSlotNameFromInfoFileName(fileName), As<SaveSlotData>(record));
    }
    // The bodies are listed in the order of their summaries' names.
    for (const std::string& body : Folder::Files(folder, DATA_FILE_EXTENSION)) {
        const std::string slotName = Path::FileNameWithoutExtension(body);
        Ref<SaveSlotData> slot = summaries.GetOrDefault(slotName);
        if (slot) {
            // The file's name overrules the name stored inside the summary, so a renamed or copied
            // save is listed under the name it can be found by.
            slot->slotName = slotName;
            slot->isDamaged = !IsBodyIntact(folder, slotName);
        } else {
            slot = RebuildSummary(folder, slotName, mayRepair);
        }
        slots.Add(slot);
    }
    return slots;
}

Ref<SaveSlotData> SaveSystem::RebuildSummary(const std::string& folder, const std::string& slotName, bool mayWrite) {
    const Ref<SaveSlotData> slot = New<SaveSlotData>();
    slot->slotName = slotName;
    const Ref<GameSave> save = ReadWholeSave(folder, slotName);
    if (!save) {
        slot->isDamaged = true;
        // Lets IsBodyIntact answer for this file without reading it again, as long as the file
        // stays unchanged.
        RememberBodyAsDamaged(folder, slotName);
        return slot;
    }
    try {
        save->DescribeIn(*slot);
    } catch (const std::exception& error) {
        // A failure here is not the end of the slot: what DescribeIn filled in before it threw is
        // kept and listed.
        Log::Error("[SaveSystem] The save [{0}] tells only part of its summary: {1}", slotName, error.what());
    }
    // Set after DescribeIn, so the time the body was last written is the date that stands.
    slot->saveDateTime = File::ModifiedUtc(folder + slotName + DATA_FILE_EXTENSION).ToLocalTime().ToString();
    if (folder == SaveFolder()) {
        // Only this folder's saves have remembered numbers. An unknown slot gets 0 and no
        // numbering id, and NewestFirst then ranks it by date.
        slot->saveNumber = RememberedSlotNumber(slotName);
        if (slot->saveNumber > 0) slot->numberedIn = NumberingId(false);
    }
    Log::Warning("[SaveSystem] The summary of [{0}] could not be read; rebuilt it from the save", slotName);
    if (!mayWrite) return slot;
    try {
        const std::string path = folder + slotName + META_FILE_EXTENSION;
        // Written under a staged name and then moved over the real one, so a write that breaks off
        // leaves no half summary in its place. If it fails, the rebuilt slot is still returned.
        File::Move(File::WriteFresh(path, FileSerializer::STAGED_ENDING, JsonFileSerializer::BytesToWrite(slot)), path,
                   Overwrite::Yes);
    } catch (const std::exception& error) {
        Log::Error("[SaveSystem] Could not write the rebuilt summary of [{0}]: {1}", slotName, error.what());
    }
    return slot;
}

bool SaveSystem::IsBodyIntact(const std::string& folder, const std::string& slotName) {
    const std::string path = folder + slotName + DATA_FILE_EXTENSION;
    const auto known = BodyChecks().find(path);
    // Both length and time must match. A body remembered at 5000 bytes and now 5001 long is
    // checked afresh, and so is one of the same length with another time.
    if (known != BodyChecks().end() && known->second.length == File::Size(path) &&
        known->second.modified == File::ModifiedUtc(path)) {
        return known->second.isIntact;
    }
    const bool isIntact = BodySerializer()->IsIntact(folder, slotName);
    BodyChecks()[path] = CheckOf(path, isIntact);
    return isIntact;
}

void SaveSystem::RememberBodyAsDamaged(const std::string& folder, const std::string& slotName) {
    const std::string path = folder + slotName + DATA_FILE_EXTENSION;
    if (File::Exists(path)) BodyChecks()[path] = CheckOf(path, false);
}

// Looks from the next older generation on, as a higher number is an older backup: for the slot
// itself it tries 1 first, for backup 1 it starts at 2. The first one that is listed, undamaged
// and loadable wins; null means there is none.
Ref<SaveSlotData> SaveSystem::GetNewestLoadableBackup(const Ref<SaveSlotData>& slotData) {
    const auto [origin, generation] = SaveSlotFiles::OriginOf(slotData->slotName);
    const SaveSlotFiles files(GetFolderForSlotData(slotData), origin);
    const Slots listed = SaveSlotDataList();
    for (int backup = generation + 1; backup <= SaveSlotFiles::BACKUP_COUNT; ++backup) {
        const Ref<SaveSlotData> found = listed.Find([&](const Ref<SaveSlotData>& slot) {
            // The same name can stand in both folders, so the demo mark has to agree as well.
            return slot->slotName == files.NameOf(backup) && slot->isDemoSave == slotData->isDemoSave;
        });
        if (found && !found->isDamaged && CanLoadSaveSlot(found)) return found;
    }
    return {};
}

bool SaveSystem::ContinuesInBackedUpSlot(const Ref<SaveSlotData>& backup) {
    const auto [origin, generation] = SaveSlotFiles::OriginOf(backup->slotName);
    return generation > 0 && IsLimitedSaveSlotsEnabled() && IsLimitedSaveSlotName(origin);
}

Ref<SaveSlotData> SaveSystem::SlotToContinueIn(const Ref<SaveSlotData>& loaded) { return SlotToContinueIn(loaded, {}); }

Ref<SaveSlotData> SaveSystem::SlotToContinueIn(const Ref<SaveSlotData>& loaded, std::string_view bodyVersion) {
    // The demo's slots are never written: their first save makes a new slot anyway.
    if (!loaded || loaded->isDemoSave) return loaded;
    const auto [origin, generation] = SaveSlotFiles::OriginOf(loaded->slotName);
    // Either version is enough to count as later, whether it is the summary's or the body's. The
    // one-argument call passes an empty body version, which counts as not later.
    const bool isFromLaterVersion = IsFromLaterVersion(loaded->gameSaveVersion) || IsFromLaterVersion(bodyVersion);
    if (generation == 0 && !isFromLaterVersion) return loaded;
    const bool staysInItsSlot = !isFromLaterVersion && ContinuesInBackedUpSlot(loaded);
    // A backup of a limited slot goes back to its origin. Any other backup, and any save of a
    // later version, gets a new slot, so that what is stored in the old one is not written over.
    const std::string ownName = staysInItsSlot ? origin : GetNameForNewSlot(SaveSlotDataList());
    if (ownName.empty()) {
        Log::Error("[SaveSystem] No slot is free for the game taken from [{0}]", loaded->slotName);
        return loaded;
    }
    // The changes are made on a copy; the listed entry keeps its own name and damage mark.
    const Ref<SaveSlotData> own = loaded->Copy();
    own->slotName = ownName;
    own->isDamaged = false;
    Log::Message("[SaveSystem] The game taken from [{0}] goes on in the slot [{1}]", loaded->slotName, ownName);
    return own;
}

// A save without a version comes from before versions were saved. Any other text that is not plainly this version or
// an older one, as "2.0" or "1.012.4b", may come from a later version that writes its number another way: going on in
// its slot would write over what that version stored.
bool SaveSystem::IsFromLaterVersion(std::string_view savedVersion) {
    const Ref<GameInfo> gameInfo = GameInfo::Instance();
    if (Strings::IsBlank(savedVersion) || !gameInfo) return false;
    const std::string runningText = gameInfo->Version();
    GameSaveVersion saved;
    GameSaveVersion running;
    // Doubt counts as later here and in the parsing below: that costs a new slot, while the other
    // answer could cost the stored save.
    if (!GameSaveVersion::IsWrittenLike(savedVersion, runningText)) return true;
    if (!GameSaveVersion::TryParse(savedVersion, saved) || !GameSaveVersion::TryParse(runningText, running))
        return true;
    return saved.IsLaterReleaseThan(running);
}

void SaveSystem::CleanUpAfterBrokenWrites() {
    try {
        const List<std::string> removed = SaveSlotFiles::CleanUp(SaveFolder());
        if (!removed.IsEmpty()) {
            Log::Warning("[SaveSystem] Removed what a broken-off save left behind: {0}", Strings::Join(", ", removed));
        }
    } catch (const std::exception& error) {
        Log::Error("[SaveSystem] Could not clean up after a broken-off save: {0}", error.what());
    }
}

}  // namespace hollowmere
