#pragma once

#include "game/Prelude.h"
#include "game/saves/ISerializableData.h"

namespace hollowmere {

// What the slot lists show of a save. It is kept as JSON beside the body.
class SaveSlotData : public Object, public ISerializableData {
public:
    Ref<SaveSlotData> Copy() const { return New<SaveSlotData>(*this); }
    // The earliest date, with an error, when the text cannot be read.
    DateTime GetSaveDateTime() const;

    bool ShouldConvertDemoProgressOnLoad() const { return isDemoSave || importedFromDemo; }
    // The demo's files are never deleted, only hidden.
    bool IsDemoSlotDeleted() const;
    void SetIsDemoSlotDeleted(bool value);

    void OnBeforeSerialize() override {}
    void OnAfterSerialize() override {}

    std::string slotName;  // the stem of the file names
    int day = 0;
    bool isAutoSave = false;
    std::string saveDateTime;
    std::string serializedCulture;  // empty: dates are written one way everywhere
    std::string platform;
    std::string gameSaveVersion;
    int zezovivezQuality = 0;
    int churchQuality = 0;
    int villageRep = 0;
    int townCitizens = 0;
    bool hasTownCitizens = false;
    bool repValue = false;  // written by the demo
    bool isDemoSave = false;
    bool importedFromDemo = false;
    // Each save of the data folder is numbered above every save that was there when it was written, so the order of
    // the saves never hangs on the clock. Summaries written before the numbers came have 0.
    int saveNumber = 0;
    // The numbering that gave `saveNumber`: this data folder's, or another machine's for a save brought from there.
    // Empty in summaries written before numberings had ids.
    std::string numberedIn;

    // Found when the slot was listed or loaded: its body does not load. Not saved.
    bool isDamaged = false;
};

// The names of the demo's slots that the player has deleted, kept in the preferences.
class RemovedDemoSavesList {
public:
    static constexpr const char* PLAYER_PREFS_KEY = "removedDemoSaves";

    static bool IsDeleted(const std::string& save);
    static void TryAddSave(const std::string& save);
    static void TryRemoveSave(const std::string& save);

    List<std::string> removedSaves;

private:
    static RemovedDemoSavesList& Instance();
    static RemovedDemoSavesList Load();
    static void Save();
};

}  // namespace hollowmere
