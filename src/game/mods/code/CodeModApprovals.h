#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// The player's decisions on which code mods may run, kept in "code_mods.json". Ids compare ignoring case.
class CodeModApprovals {
public:
    struct Entry {
        std::string id;
        bool approved = false;
    };
    struct FileData {
        List<Entry> items;
    };

    static void Load() { EnsureLoaded(); }
    // Reads the file once per run.
    static void EnsureLoaded();
    static bool HasDecision(const std::string& id);
    static bool IsApproved(const std::string& id);
    static List<std::string> GetDisabledIds();
    static void SetApproved(const std::string& id, bool approved);
    // Records a mod met for the first time as approved; false when the id already has a decision.
    static bool EnableIfNew(const std::string& id);
    // Records a mod met for the first time as disabled, so that it waits for the player; false when decided already.
    static bool DisableIfNew(const std::string& id);
    static void Save();

    // Whether this run could not read the file and put it aside; mods met in such a run start disabled.
    static bool FileWasUnreadable();

    // Tests only: forgets what was read, so that the next call reads the file again.
    static void ResetForTests();
};

}  // namespace MirelightTechnology
