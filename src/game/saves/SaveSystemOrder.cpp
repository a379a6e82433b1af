#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <optional>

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
// One line a slot: its name, a tab, the number it was last saved with.
constexpr const char* SLOT_NUMBERS_FILE = "save-numbers.slots";
// Far above the lines of the 999 slots a folder holds; a larger file was not written by the game.
constexpr int64_t MAX_SLOT_NUMBERS_BYTES = 256 << 10;

// Where a listed save stands among the writes of its folder.
struct WriteOrder {
    std::string origin;  // the slot that a backup belongs to; a slot's own name
    bool isDemoSave = false;
    int generation = 0;  // 0 for the slot, 1 to 3 for its backups
    // The save number where this folder gave it; otherwise a rank between the numbers of the saves written before
    // and after it by date.
    double rank = 0;
    bool isNumberTrusted = false;
    bool isBrought = false;  // numbered on another machine
    DateTime savedAt;
    DateTime writtenAt;  // when its summary's file was written here, to the tick; its date where that is not known

    bool IsOfSameSlotAs(const WriteOrder& other) const {
        return origin == other.origin && isDemoSave == other.isDemoSave;
    }

    bool IsLaterThan(const WriteOrder& other) const {
        if (rank != other.rank) return rank > other.rank;
        if (savedAt != other.savedAt) return savedAt > other.savedAt;
        return generation < other.generation;
    }
};

// What the folder tells of where its summaries came from.
struct FolderNumbering {
    std::string id;                         // empty before the folder's first numbered save
    std::optional<DateTime> numberedSince;  // when the folder got that id

    static FolderNumbering OfSaveFolder() {
        FolderNumbering numbering{SaveSystem::NumberingId(false), std::nullopt};
        const std::string path = SaveSystem::SaveFolder() + NUMBERING_FILE;
        if (!numbering.id.empty()) numbering.numberedSince = File::ModifiedUtc(path).ToLocalTime();
        return numbering;
    }

    // A number is this folder's when this folder gave it: not one rebuilt or unreadable (0 or less), nor one given by
    // the numbering of another machine's folder. A summary without the id of its numbering was written before
    // numberings had ids, so it is this folder's only when it was there before this folder had one; a later one was
    // brought from another machine.
    bool Gave(const SaveSlotData& slot, const std::optional<DateTime>& arrivedAt) const {
        if (slot.saveNumber <= 0) return false;
        if (!slot.numberedIn.empty()) return slot.numberedIn == id;
        return !numberedSince || !arrivedAt || *arrivedAt <= *numberedSince;
    }

    // Numbered, but not here: brought from another machine, whose clock says nothing of this one's.
    bool IsBrought(const SaveSlotData& slot, const std::optional<DateTime>& arrivedAt) const {
        return slot.saveNumber > 0 && !Gave(slot, arrivedAt);
    }
};

// When the summary's file was last written on this machine, by this machine's clock.
std::optional<DateTime> ArrivalOf(const std::string& summaryPath) {
    try {
        if (File::Exists(summaryPath)) return File::ModifiedUtc(summaryPath).ToLocalTime();
    } catch (const std::exception& error) {
        Log::Warning("[SaveSystem] Could not tell when [{0}] was written: {1}", summaryPath, error.what());
    }
    return std::nullopt;
}

std::optional<DateTime> ArrivalOf(const Ref<SaveSlotData>& slot) {
    return ArrivalOf(SaveSystem::GetFolderForSlotData(slot) + slot->slotName + SaveSystem::META_FILE_EXTENSION);
}

// A save brought from another machine was written there no later than it came here, whatever date it carries: it
// stands by the earlier of the two, so that the games saved here after it came stay newer than it.
WriteOrder OwnOrderOf(const Ref<SaveSlotData>& slot, const FolderNumbering& numbering) {
    const auto [origin, generation] = SaveSlotFiles::OriginOf(slot->slotName);
    const std::optional<DateTime> arrivedAt = ArrivalOf(slot);
    const bool isTrusted = numbering.Gave(*slot, arrivedAt);
    const bool isBrought = numbering.IsBrought(*slot, arrivedAt);
    DateTime savedAt = slot->GetSaveDateTime();
    const DateTime writtenAt = arrivedAt.value_or(savedAt);
    if (isBrought) savedAt = std::min(savedAt, writtenAt);
    return {origin,    slot->isDemoSave, generation, isTrusted ? slot->saveNumber : 0.0,
            isTrusted, isBrought,        savedAt,    writtenAt};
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
            // A brought save is set against the times the files here were written, which its arrival is counted
            // in: dates are kept to the second, and a game saved here in the second after one came is still later.
            const bool isEarlier = order.isBrought ? other.writtenAt < order.savedAt : other.savedAt <= order.savedAt;
            if (isEarlier) below = std::max(below, other.rank);
        }
        order.rank = below + 0.5;
    }
}

// A slot was written after each of its backups, so it stands at least as late as they do, even when the clock went
// back in between or its summary was lost.
std::vector<WriteOrder> OrdersOf(const SaveSystem::Slots& slots) {
    const FolderNumbering numbering = FolderNumbering::OfSaveFolder();
    std::vector<WriteOrder> orders;
    for (const Ref<SaveSlotData>& slot : slots) orders.push_back(OwnOrderOf(slot, numbering));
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

std::string SlotNumbersPath() { return SaveSystem::SaveFolder() + SLOT_NUMBERS_FILE; }

std::map<std::string, int> ReadSlotNumbers() {
    std::map<std::string, int> numbers;
    const std::string path = SlotNumbersPath();
    if (!File::IsUnsharedOwnFile(path) || File::Size(path) > MAX_SLOT_NUMBERS_BYTES) return numbers;
    for (const std::string& line : Strings::Split(File::ReadText(path), "\n")) {
        const size_t tab = line.find('\t');
        int number = 0;
        if (tab == std::string::npos || !Strings::TryParse(line.substr(tab + 1), number) || number <= 0) continue;
        numbers[line.substr(0, tab)] = number;
    }
    return numbers;
}

bool IsPlainSlotName(std::string_view name) {
    return !name.empty() &&
           std::ranges::none_of(name, [](char character) { return static_cast<unsigned char>(character) < 0x20; });
}

}  // namespace

void SaveSystem::RememberSlotNumber(const std::string& slotName, int saveNumber) {
    if (!IsPlainSlotName(slotName) || saveNumber <= 0) return;
    try {
        std::map<std::string, int> numbers = ReadSlotNumbers();
        numbers[slotName] = saveNumber;
        std::string text;
        for (const auto& [name, number] : numbers) text += Format("{0}\t{1}\n", name, number);
        File::WriteTextAtomically(SlotNumbersPath(), text);
    } catch (const std::exception& error) {
        Log::Warning("[SaveSystem] The number of the save [{0}] could not be kept apart from it: {1}", slotName,
                     error.what());
    }
}

int SaveSystem::RememberedSlotNumber(const std::string& slotName) {
    try {
        const std::map<std::string, int> numbers = ReadSlotNumbers();
        const auto found = numbers.find(slotName);
        return found == numbers.end() ? 0 : found->second;
    } catch (const std::exception& error) {
        Log::Warning("[SaveSystem] The numbers of the saves could not be read: {0}", error.what());
        return 0;
    }
}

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
    const FolderNumbering numbering = FolderNumbering::OfSaveFolder();
    for (const auto& [record, fileName] : Serializers().LoadAll<SaveSlotData>(SaveFolder())) {
        const SaveSlotData& slot = *As<SaveSlotData>(record);
        if (numbering.Gave(slot, ArrivalOf(SaveFolder() + fileName))) latest = std::max(latest, slot.saveNumber);
    }
    // At the top the saves share the last number and their dates order them; a number never wraps below the others.
    return latest == std::numeric_limits<int>::max() ? latest : latest + 1;
}

}  // namespace hollowmere
