#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/mods/code/CodeModKind.h"

namespace MirelightTechnology {

// Where a code mod stands in this run. RestartRequired, LoadError, BepInExMissing and MissingDependency are problems
// of an approved mod; BrokenManifest is one of any mod.
enum class CodeModStatus {
    None = 0,  // not yet decided: recorded early for a mod that loads later
    Running = 1,
    Disabled = 2,
    RestartRequired = 3,
    LoadError = 4,          // `error` holds the message
    BepInExMissing = 5,     // the outside loader is not installed beside the game
    ThirdPartyLoader = 6,   // another workshop loader manages these mods; `error` holds its name
    MissingDependency = 7,  // `error` holds the missing id
    BrokenManifest = 8,     // its "modinfo.json" was refused and the mod is not loaded; `error` holds why
};

// One code mod as the mods window and the bug report see it; shared, and updated by every scan.
class CodeModRecord : public Object {
public:
    std::string id;           // "local:" and the folder's name, or the workshop item's id in decimal
    uint64_t workshopId = 0;  // 0 for a local mod
    std::string title;
    std::string version;
    CodeModKind kind = CodeModKind::None;
    CodeModStatus status = CodeModStatus::None;
    std::string error;
    std::string folder;
    bool isLocal = false;
    bool approved = false;  // the player's current decision
    bool isEarly = false;   // loads before the first scene
    List<std::string> requiredIds;

private:
    REFLECTED(CodeModRecord);
};

}  // namespace MirelightTechnology
