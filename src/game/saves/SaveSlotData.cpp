/*
 * Describes a save slot's fields for serialization and keeps a list of demo slots marked as
 * deleted. The mark is not part of the slot: SaveSlotData passes its slotName to
 * RemovedDemoSavesList, which holds one shared list in memory and stores it as JSON in the player
 * prefs after each change.
 */
#include "game/saves/SaveSlotData.h"

#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/platform/MireAPI.h"

namespace hollowmere {

REFLECT(SaveSlotData, Object, ISerializableData) {
    FIELD(slotName);
    FIELD(day);
    FIELD(isAutoSave);
    FIELD(saveDateTime);
    FIELD(serializedCulture);
    FIELD(platform);
    FIELD(gameSaveVersion);
    FIELD(zezovivezQuality);
    FIELD(churchQuality);
    FIELD(villageRep);
    FIELD(townCitizens);
    FIELD(hasTownCitizens);
    FIELD(repValue);
    FIELD(isDemoSave);
    FIELD(importedFromDemo);
    FIELD(saveNumber);
    FIELD(numberedIn);
}

REFLECT(RemovedDemoSavesList) { FIELD(removedSaves); }

// A date that doesn't parse is logged and gives a default DateTime, so callers get a value either
// way.
DateTime SaveSlotData::GetSaveDateTime() const {
    DateTime date;
    if (DateTime::TryParse(saveDateTime, date)) return date;
    Log::Error("Cant parse save slot:[{0}] DateTime!!!", slotName);
    return {};
}

bool SaveSlotData::IsDemoSlotDeleted() const { return RemovedDemoSavesList::IsDeleted(slotName); }

void SaveSlotData::SetIsDemoSlotDeleted(bool value) {
    if (value) {
        RemovedDemoSavesList::TryAddSave(slotName);
    } else {
        RemovedDemoSavesList::TryRemoveSave(slotName);
    }
}

bool RemovedDemoSavesList::IsDeleted(const std::string& save) { return Instance().removedSaves.Contains(save); }

void RemovedDemoSavesList::TryAddSave(const std::string& save) {
    // Writes to the prefs only when the list really changed; adding a name twice costs no second
    // save.
    if (Instance().removedSaves.AddUnique(save)) Save();
}

void RemovedDemoSavesList::TryRemoveSave(const std::string& save) {
    if (Instance().removedSaves.Remove(save)) Save();
}

RemovedDemoSavesList& RemovedDemoSavesList::Instance() {
    // Loaded from the prefs once, on first use; later calls share this copy.
    static RemovedDemoSavesList instance = Load();
    return instance;
}

RemovedDemoSavesList RemovedDemoSavesList::Load() {
    const std::string json = MireAPI::PlayerPrefs()->GetString(PLAYER_PREFS_KEY);
    // No stored text means an empty list, as on a first run.
    return json.empty() ? RemovedDemoSavesList() : FromJson<RemovedDemoSavesList>(json);
}

void RemovedDemoSavesList::Save() {
    MireAPI::PlayerPrefs()->SetString(PLAYER_PREFS_KEY, ToJson(Instance()));
    // A failed flush is only logged, and the list in memory keeps the change.
    try {
        MireAPI::PlayerPrefs()->Save();
    } catch (const std::exception& error) {
        Log::Error("Error during save RemovedDemoSavesList :[{0}]", error.what());
    }
}

}  // namespace hollowmere
