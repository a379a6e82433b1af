/*
 * Handles the fixed row of limited save slots: their names, their listing, imports into them and
 * the cached copies of what was written. A slot is known by its name alone, made of the platform's
 * name and its index, so the other methods go through GetNameForLimitedSaveSlot. An import copies
 * the summary under such a name, then loads the source's body and saves it again for the target.
 */
#include "game/foundation/platform/IMirePlatform.h"
#include "game/foundation/platform/MireAPI.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSystem.h"

namespace hollowmere {

// Indices start at 1: index 2 gives the platform's name followed by "_2". An index out of range
// gives an empty name, which ImportSaveToLimitedSlot takes as failure.
std::string SaveSystem::GetNameForLimitedSaveSlot(int slotIndex) {
    if (slotIndex >= 1 && slotIndex <= LIMITED_SAVE_SLOTS_COUNT) {
        return Format("{0}_{1}", MireAPI::GetPlatform()->GetPlatformName(), slotIndex);
    }
    Log::Error("Error: limited save slot index [{0}] is out of range", slotIndex);
    return {};
}

bool SaveSystem::IsLimitedSaveSlotName(std::string_view slotName) {
    for (int index = 1; index <= LIMITED_SAVE_SLOTS_COUNT; ++index) {
        if (slotName == GetNameForLimitedSaveSlot(index)) return true;
    }
    return false;
}

bool SaveSystem::IsCurrentApplicationLimitedSaveSlot(const Ref<SaveSlotData>& slotData) {
    return slotData && !slotData->isDemoSave && IsLimitedSaveSlotName(slotData->slotName);
}

SaveSystem::Slots SaveSystem::GetLimitedSaveSlotsData() {
    const Slots own = SaveSlotDataList().FindAll(IsCurrentApplicationLimitedSaveSlot);
    Slots slots;
    for (int index = 1; index <= LIMITED_SAVE_SLOTS_COUNT; ++index) {
        const std::string name = GetNameForLimitedSaveSlot(index);
        // An index without a save adds a null entry, so the position keeps its meaning: entry 0 is
        // slot 1, entry 1 is slot 2.
        slots.Add(own.Find([&](const Ref<SaveSlotData>& slot) { return slot->slotName == name; }));
    }
    return slots;
}

SaveSystem::Slots SaveSystem::GetImportableSaveSlotsForLimitedSlots(const Slots& allSlots) {
    const auto isImportable = [](const Ref<SaveSlotData>& slot) {
        return slot && !IsCurrentApplicationLimitedSaveSlot(slot);
    };
    return NewestFirst(allSlots.FindAll(isImportable));
}

std::string SaveSystem::GetLimitedSaveSlotSourceLabel(const Ref<SaveSlotData>& slotData) {
    return slotData && slotData->isDemoSave ? "DEMO" : "";
}

void SaveSystem::ImportSaveToLimitedSlot(const Ref<SaveSlotData>& sourceSlotData, int targetSlotIndex,
                                         Callback<void(bool)> callback, bool triggerSaveWriteStarted) {
    if (!sourceSlotData) {
        Log::Error("Import save error: source slot is null");
        return callback(false);
    }
    const Ref<SaveSlotData> target = sourceSlotData->Copy();
    target->slotName = GetNameForLimitedSaveSlot(targetSlotIndex);
    // Tested before OnSaveWriteStarted, so a bad index does not announce a write that never
    // begins.
    if (target->slotName.empty()) return callback(false);
    target->platform = MireAPI::GetPlatform()->GetPlatformName();
    // Asked of the source, since the target loses its demo mark on the next line.
    target->importedFromDemo = sourceSlotData->ShouldConvertDemoProgressOnLoad();
    target->isDemoSave = false;

    if (triggerSaveWriteStarted) OnSaveWriteStarted();
    Ref<GameSave> loaded;
    // The callbacks here and in Save fill locals by reference, and the results are read right
    // after the calls, so both must call back before they return.
    Load(sourceSlotData, {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
    bool isImported = false;
    if (loaded) Save(target, loaded, {Unowned, [&] { isImported = true; }}, {}, false);
    Guarded([&] { callback(isImported); });
    OnSaveWriteEnded();
}

void SaveSystem::LimitedSaveSlotsActionsForSaveWrite(const Ref<SaveSlotData>& slotData,
                                                     std::vector<uint8_t> gameSaveBytes) {
    // The two lists run in parallel: one index means the same slot in both, so each branch changes
    // both.
    const int index = saveSlotDataList.FindIndex(
        [&](const Ref<SaveSlotData>& cached) { return IsSameLoadedSaveSlot(cached, slotData); });
    if (index < 0) {
        saveSlotDataList.Add(slotData->Copy());
        saveDataList.Add(std::move(gameSaveBytes));
    } else {
        saveSlotDataList[index] = slotData->Copy();
        saveDataList[index] = std::move(gameSaveBytes);
    }
}

}  // namespace hollowmere
