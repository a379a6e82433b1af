#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The files of one save slot in a folder: the body (".dat") and its summary (".info"), for the slot itself and for
// each of its backups.
//
// Whatever moment a save is killed at, the slot list must describe the bodies that load. So the two files of a name
// change in this order: its summary goes first, its body comes, and only then its new summary. A body without a
// summary is listed from the body itself, and a summary without its body is not listed (SaveSystem::ReadSlotsOf).
class SaveSlotFiles {
public:
    static constexpr int BACKUP_COUNT = 3;

    SaveSlotFiles(std::string folder, std::string slotName);

    // 0 is the slot; 1 to 3 are its backups, 1 the most recent.
    std::string NameOf(int generation) const;
    std::string BodyPath(int generation) const;
    std::string SummaryPath(int generation) const;

    // Puts the new pair in place of the slot, each older pair one backup further down, the oldest dropped. Throws when
    // a step fails, having removed the files it made; the slot then still holds the old pair or the new one.
    void Commit(std::span<const uint8_t> body, std::span<const uint8_t> summary) const;
    // The slot, its backups and whatever a broken write of them left.
    void RemoveAll() const;

    // "S_backup_2" gives "S" and 2; a name that is no backup's gives itself and 0.
    static std::pair<std::string, int> OriginOf(const std::string& slotName);
    // Whether a file of a slot of that name, or of its backups, is in the folder.
    static bool IsNameTaken(const std::string& folder, std::string_view slotName);
    // After a write that was broken off: finishes a pair whose body was already in place, removes the half-written
    // files and the summaries whose body is gone. Returns the names of the files it removed.
    static List<std::string> CleanUp(const std::string& folder);

private:
    void RemoveLeftovers(int generation) const;

    std::string folder;
    std::string slotName;
};

}  // namespace hollowmere
