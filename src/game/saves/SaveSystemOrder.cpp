#include "engine/platform/Files.h"
#include "game/saves/SaveSlotFiles.h"
#include "game/saves/SaveSystem.h"
#include "game/saves/files/FileSerializers.h"

namespace hollowmere {

namespace {

// Where a listed save stands among the writes of its folder.
struct WriteOrder {
    std::string origin;  // the slot that a backup belongs to; a slot's own name
    bool isDemoSave = false;
    int generation = 0;  // 0 for the slot, 1 to 3 for its backups
    int saveNumber = 0;
    DateTime savedAt;

    bool IsOfSameSlotAs(const WriteOrder& other) const {
        return origin == other.origin && isDemoSave == other.isDemoSave;
    }

    bool IsLaterThan(const WriteOrder& other) const {
        if (saveNumber != other.saveNumber) return saveNumber > other.saveNumber;
        if (savedAt != other.savedAt) return savedAt > other.savedAt;
        return generation < other.generation;
    }
};

WriteOrder OwnOrderOf(const Ref<SaveSlotData>& slot) {
    const auto [origin, generation] = SaveSlotFiles::OriginOf(slot->slotName);
    return {origin, slot->isDemoSave, generation, slot->saveNumber, slot->GetSaveDateTime()};
}

// A slot was written after each of its backups, so it stands at least as late as they do, even when the clock went
// back in between or the summary came from a version that did not number its saves.
std::vector<WriteOrder> OrdersOf(const SaveSystem::Slots& slots) {
    std::vector<WriteOrder> orders;
    for (const Ref<SaveSlotData>& slot : slots) orders.push_back(OwnOrderOf(slot));
    std::vector<WriteOrder> raised = orders;
    for (WriteOrder& order : raised) {
        for (const WriteOrder& older : orders) {
            if (!order.IsOfSameSlotAs(older) || older.generation <= order.generation) continue;
            order.saveNumber = std::max(order.saveNumber, older.saveNumber);
            order.savedAt = std::max(order.savedAt, older.savedAt);
        }
    }
    return raised;
}

}  // namespace

SaveSystem::Slots SaveSystem::NewestFirst(const Slots& slots) {
    const std::vector<WriteOrder> orders = OrdersOf(slots);
    List<int> indices;
    for (int index = 0; index < slots.Count(); ++index) indices.Add(index);
    indices.Sort([&](int a, int b) { return orders[a].IsLaterThan(orders[b]); });
    return indices.Map([&](int index) { return slots[index]; });
}

Ref<SaveSlotData> SaveSystem::GetLastSaveSlot() {
    return NewestFirst(SaveSlotDataList().FindAll(CanLoadSaveSlot)).FirstOrDefault();
}

int SaveSystem::NextSaveNumber() {
    int latest = 0;
    if (!Folder::Exists(SaveFolder())) return latest + 1;
    for (const auto& [record, fileName] : Serializers().LoadAll<SaveSlotData>(SaveFolder())) {
        latest = std::max(latest, As<SaveSlotData>(record)->saveNumber);
    }
    return latest + 1;
}

}  // namespace hollowmere
