#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSlotFiles.h"
#include "game/saves/SaveSystem.h"
#include "game/saves/files/FileSerializers.h"

namespace hollowmere {

namespace {

constexpr const char* NUMBERING_FILE = "save-numbers.id";
constexpr size_t NUMBERING_ID_LENGTH = 32;  // a GUID's hex digits

// Where a listed save stands among the writes of its folder.
struct WriteOrder {
    std::string origin;  // the slot that a backup belongs to; a slot's own name
    bool isDemoSave = false;
    int generation = 0;  // 0 for the slot, 1 to 3 for its backups
    // The save number where this folder gave it; otherwise a rank between the numbers of the saves written before
    // and after it by date.
    double rank = 0;
    bool isNumberTrusted = false;
    DateTime savedAt;

    bool IsOfSameSlotAs(const WriteOrder& other) const {
        return origin == other.origin && isDemoSave == other.isDemoSave;
    }

    bool IsLaterThan(const WriteOrder& other) const {
        if (rank != other.rank) return rank > other.rank;
        if (savedAt != other.savedAt) return savedAt > other.savedAt;
        return generation < other.generation;
    }
};

// A number is this folder's when this folder gave it: not one rebuilt or unreadable (0 or less), nor one given by the
// numbering of another machine's folder.
bool IsNumberOfThisFolder(const SaveSlotData& slot, const std::string& folderId) {
    return slot.saveNumber > 0 && (slot.numberedIn.empty() || slot.numberedIn == folderId);
}

WriteOrder OwnOrderOf(const Ref<SaveSlotData>& slot, const std::string& folderId) {
    const auto [origin, generation] = SaveSlotFiles::OriginOf(slot->slotName);
    const bool isTrusted = IsNumberOfThisFolder(*slot, folderId);
    return {origin,    slot->isDemoSave,       generation, isTrusted ? slot->saveNumber : 0.0,
            isTrusted, slot->GetSaveDateTime()};
}

// A save without a number of this folder stands just above the highest number written no later than it, by date.
void RankByDate(std::vector<WriteOrder>& orders) {
    std::vector<WriteOrder> numbered;
    for (const WriteOrder& order : orders) {
        if (order.isNumberTrusted) numbered.push_back(order);
    }
    for (WriteOrder& order : orders) {
        if (order.isNumberTrusted) continue;
        double below = 0;
        for (const WriteOrder& other : numbered) {
            if (other.savedAt <= order.savedAt) below = std::max(below, other.rank);
        }
        order.rank = below + 0.5;
    }
}

// A slot was written after each of its backups, so it stands at least as late as they do, even when the clock went
// back in between or its summary was lost.
std::vector<WriteOrder> OrdersOf(const SaveSystem::Slots& slots) {
    const std::string folderId = SaveSystem::NumberingId(false);
    std::vector<WriteOrder> orders;
    for (const Ref<SaveSlotData>& slot : slots) orders.push_back(OwnOrderOf(slot, folderId));
    RankByDate(orders);
    std::vector<WriteOrder> raised = orders;
    for (WriteOrder& order : raised) {
        for (const WriteOrder& older : orders) {
            if (!order.IsOfSameSlotAs(older) || older.generation <= order.generation) continue;
            order.rank = std::max(order.rank, older.rank);
            order.savedAt = std::max(order.savedAt, older.savedAt);
        }
    }
    return raised;
}

bool IsNumberingId(std::string_view text) {
    return text.size() == NUMBERING_ID_LENGTH &&
           std::ranges::all_of(text, [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); });
}

}  // namespace

std::string SaveSystem::NumberingId(bool mayCreate) {
    const std::string path = SaveFolder() + NUMBERING_FILE;
    try {
        if (File::IsUnsharedOwnFile(path) && File::Size(path) <= 64) {
            const std::string id = Strings::Trim(File::ReadText(path));
            if (IsNumberingId(id)) return id;
        }
        if (!mayCreate) return {};
        const std::string id = Guid::NewGuid().ToString("N");
        File::WriteTextAtomically(path, id);
        return id;
    } catch (const std::exception& error) {
        Log::Warning("[SaveSystem] The numbering of the saves could not be read or kept: {0}", error.what());
        return {};
    }
}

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
    const std::string folderId = NumberingId(false);
    for (const auto& [record, fileName] : Serializers().LoadAll<SaveSlotData>(SaveFolder())) {
        const SaveSlotData& slot = *As<SaveSlotData>(record);
        if (IsNumberOfThisFolder(slot, folderId)) latest = std::max(latest, slot.saveNumber);
    }
    // At the top the saves share the last number and their dates order them; a number never wraps below the others.
    return latest == std::numeric_limits<int>::max() ? latest : latest + 1;
}

}  // namespace hollowmere
