#pragma once

#include "game/gameflow/LaunchArguments.h"
#include "game/saves/SaveSlotData.h"

namespace MirelightTechnology {
class GraphBinaryFileSerializer;
class JsonFileSerializer;
class MireSaveSystem;
}  // namespace MirelightTechnology

namespace hollowmere {

class GameSave;
class GameSettings;

// The save slots of the data folder. A slot is a body (".dat") and its summary (".info"); the backups of a slot are
// listed as slots of their own. Every callback runs before its call returns.
class SaveSystem {
public:
    using Slots = List<Ref<SaveSlotData>>;
    using PostPrepare = Callback<void(Ref<SaveSlotData>, Ref<GameSave>)>;

    static constexpr const char* META_FILE_EXTENSION = ".info";
    static constexpr const char* DATA_FILE_EXTENSION = ".dat";
    static constexpr const char* GAME_SETTINGS_PLAYER_PREFS_KEY = "settings";
    static constexpr int LIMITED_SAVE_SLOTS_COUNT = 3;
    static constexpr int64_t MIN_FREE_DISK_SPACE_MB = 100;
    static constexpr int64_t UNKNOWN_FREE_DISK_SPACE = -1;

    static inline Event<> OnSaveSlotsReadStarted;
    static inline Event<> OnSaveSlotsReadCompleted;
    static inline Event<> OnSaveSlotsReadFailed;
    static inline Event<> OnSaveLoadingStarted;
    static inline Event<> OnSaveLoadingEnded;
    static inline Event<> OnSaveWriteStarted;
    static inline Event<> OnSaveWriteStartedInstant;
    static inline Event<> OnSaveWriteEnded;

    // With its slash.
    static std::string SaveFolder();
    static std::string GetFolderForSlotData(const Ref<SaveSlotData>& slotData);

    // Both read the folders anew: ours, then the demo's.
    static Slots SaveSlotDataList() { return ReadSaveSlotsData(); }
    static Slots ReadSaveSlotsData();
    static std::string GetSlotNameFromInfoFileName(std::string_view fileName);
    // Never the name of a listed slot, nor one whose files, or its backups' files, are on disk. Empty when all names
    // are taken.
    static std::string GetNameForNewSlot(const Slots& existingSaveSlots);
    // The slot of the latest save that can be loaded, or none. A backup comes first only when its slot is not listed,
    // as its body is gone.
    static Ref<SaveSlotData> GetLastSaveSlot();
    static Ref<SaveSlotData> GetActiveSaveData() { return GetLastSaveSlot(); }
    // The most recent backup of the slot, or of a backup the one after it, that is listed and not damaged; or none.
    static Ref<SaveSlotData> GetNewestLoadableBackup(const Ref<SaveSlotData>& slotData);
    // The slot that a game continued from `loaded` is saved to. A game taken from a backup is a game of its own, which
    // nothing done to the slot it backs up may delete or rotate away: it gets a new slot, or, among the fixed slots,
    // goes back into the slot it backs up, which keeps the damaged save as its newest backup. Any other slot is its
    // own.
    static Ref<SaveSlotData> SlotToContinueIn(const Ref<SaveSlotData>& loaded);
    // As above, and a game saved by a later version of the game than this one (by its summary or, `bodyVersion`, by
    // its body) goes on in a new slot too: this version would drop what the later one stored.
    static Ref<SaveSlotData> SlotToContinueIn(const Ref<SaveSlotData>& loaded, std::string_view bodyVersion);
    // Whether a save of that version was written by a later version of the game than this one.
    static bool IsFromLaterVersion(std::string_view savedVersion);
    // Tells the player, before his game is loaded, that a later version saved it and that it goes on in a new slot;
    // `onPlay` loads it, `onCancel` goes back.
    static void ShowLaterVersionDialog(const Ref<SaveSlotData>& slotData, Callback<> onPlay, Callback<> onCancel);
    // Whether a game taken from that backup goes on in the slot the backup belongs to (fixed slots), not in a new one.
    static bool ContinuesInBackedUpSlot(const Ref<SaveSlotData>& backup);
    static bool CanLoadSaveSlot(const Ref<SaveSlotData>& slotData);
    // The latest save first. A slot always comes before its own backups, whatever the clock said when each was
    // written; other slots go by their save numbers, and those without a number of this folder (saved before there
    // were numbers, unreadable, or numbered on another machine) by their dates among the numbered ones. A save
    // brought from another machine goes by the time it came here where its own date is later.
    static Slots NewestFirst(const Slots& slots);
    // The id of this folder's numbering of its saves, which a summary keeps beside its number; empty when there is
    // none yet and `mayCreate` is false.
    static std::string NumberingId(bool mayCreate);
    static bool IsSameLoadedSaveSlot(const Ref<SaveSlotData>& cachedSlotData,
                                     const Ref<SaveSlotData>& requestedSlotData);

    // The slot last written or loaded.
    static Ref<SaveSlotData> RelevantSlot() { return relevantSlot; }

    static void Save(const Ref<SaveSlotData>& slotData, const Ref<GameSave>& gameSave,
                     Callback<> callbackSuccessful = {}, Callback<> callbackUnsuccessful = {},
                     bool autoOnSaveStart = true, PostPrepare postPrepareToSave = {});
    // The callback gets none when the slot cannot be read.
    static void Load(const Ref<SaveSlotData>& slotData, Callback<void(Ref<GameSave>)> callback);
    // Deletes the slot with its backups.
    static bool Remove(const Ref<SaveSlotData>& slotData, Callback<> callback = {});
    // At start-up: completes or removes what a save that was broken off left in the save folder.
    static void CleanUpAfterBrokenWrites();
    static void TriggerOnSaveStartEvent(bool instant);

    // Asks for the free space on another thread; the next save uses the answer if it has come.
    static void PrefetchFreeDiskSpace();
    // Whether the answer of the last prefetch has come and no save has used it yet.
    static bool IsFreeDiskSpaceRead();
    static bool HasEnoughFreeDiskSpaceForSave();
    static void ShowNotEnoughDiskSpaceDialog();
    // Tells the player that the game was not saved.
    static void ShowSaveFailedDialog();
    // The upgrade of an older save did not go through whole; it is tried again at the next load.
    static void ShowSaveFixFailedDialog();
    // Tells the player that the slot's save cannot be read, and offers its newest loadable backup, which
    // `loadBackup` is given when he takes it.
    static void ShowDamagedSaveDialog(const Ref<SaveSlotData>& slotData, Callback<void(Ref<SaveSlotData>)> loadBackup);

    // Settings that could not be read, in whole or in part, go back to their defaults, and the player is told so once.
    static Ref<GameSettings> LoadGameSettings();
    // Whether the last settings read went back to their defaults in whole or in part, and the player was not told yet.
    static bool AreGameSettingsResetUntold() { return areGameSettingsResetUntold; }
    // Tells the player, the first time after such a read, that his stored settings were damaged and which way to put
    // them right; then nothing until they are read so again.
    static void TellOfResetGameSettingsOnce();
    static void SaveGameSettings();
    static std::string GetGameSettingsPlayerPrefsKey() { return GAME_SETTINGS_PLAYER_PREFS_KEY; }

    static std::string DemoSaveFolder();
    static void ApplyCustomActionsForDemoSaveLoadedInRelease(const Ref<SaveSlotData>& slotData,
                                                             const Ref<GameSave>& loadedSave);

    // Platforms with three fixed slots, into which any other save can be imported. A desktop run asks for them on
    // its command line.
    static bool IsLimitedSaveSlotsEnabled() { return isLimitedSaveSlotsEnabled || LaunchArguments::LimitedSaveSlots(); }
    static void SetIsLimitedSaveSlotsEnabled(bool value) { isLimitedSaveSlotsEnabled = value; }
    // The index counts from 1; another gives an error and no name.
    static std::string GetNameForLimitedSaveSlot(int slotIndex);
    static bool IsLimitedSaveSlotName(std::string_view slotName);
    static bool IsCurrentApplicationLimitedSaveSlot(const Ref<SaveSlotData>& slotData);
    // Always three entries; none for an empty slot.
    static Slots GetLimitedSaveSlotsData();
    // Newest first.
    static Slots GetImportableSaveSlotsForLimitedSlots(const Slots& allSlots = SaveSlotDataList());
    static bool HasImportableSaveSlotsForLimitedSlots() { return !GetImportableSaveSlotsForLimitedSlots().IsEmpty(); }
    static std::string GetLimitedSaveSlotSourceLabel(const Ref<SaveSlotData>& slotData);
    static bool IsImportedSaveSlotDeleted(const Ref<SaveSlotData>& slotData) { return !CanLoadSaveSlot(slotData); }
    static void ImportSaveToLimitedSlot(const Ref<SaveSlotData>& sourceSlotData, int targetSlotIndex,
                                        Callback<void(bool)> callback, bool triggerSaveWriteStarted = true);

    static bool IsInMemorySaveCacheEnabled() { return false; }
    static void LimitedSaveSlotsActionsForSaveWrite(const Ref<SaveSlotData>& slotData,
                                                    std::vector<uint8_t> gameSaveBytes);

private:
    static const MireSaveSystem& Serializers();
    static const Ref<GraphBinaryFileSerializer>& BodySerializer();
    // `mayRepair`: summaries rebuilt from their bodies are written back; never in the demo's folder.
    static Slots ReadSlotsOf(const std::string& folder, bool mayRepair);
    static Ref<SaveSlotData> RebuildSummary(const std::string& folder, const std::string& slotName, bool mayWrite);
    static bool IsBodyIntact(const std::string& folder, const std::string& slotName);
    static void RememberBodyAsDamaged(const std::string& folder, const std::string& slotName);
    // Above the number of every save in the folder.
    static int NextSaveNumber();
    // The folder keeps the number each slot was last saved with apart from its summary, which a crash can take: a
    // summary rebuilt from the body gets it back, and its game its place among the others. 0 for a slot not known.
    static void RememberSlotNumber(const std::string& slotName, int saveNumber);
    static int RememberedSlotNumber(const std::string& slotName);
    static bool WriteSlot(const Ref<SaveSlotData>& slotData, const Ref<GameSave>& gameSave);
    static bool WriteSlotFiles(const Ref<SaveSlotData>& slotData, const Ref<GameSave>& gameSave);
    // None, with an error, when the body does not read or lacks a part that a game needs.
    static Ref<GameSave> ReadWholeSave(const std::string& folder, const std::string& slotName);
    static Ref<GameSave> ReadSlot(const Ref<SaveSlotData>& slotData);

    static inline Ref<SaveSlotData> relevantSlot;
    static inline bool isLimitedSaveSlotsEnabled = false;
    static inline bool areGameSettingsResetUntold = false;
    static inline Slots saveSlotDataList;  // the in-memory cache, with its bodies at the same indices
    static inline List<std::vector<uint8_t>> saveDataList;
};

}  // namespace hollowmere
