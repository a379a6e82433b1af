#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

class CodeModRecord;

// Runs the approved code mods in their phases, and keeps what each one did for the mods window.
class CodeModHost {
public:
    static void RunStartup();
    static void RunWorkshop();

    // Every mod recorded in this run, in the order first met.
    static List<Ref<CodeModRecord>> Records();
    // Whether an approved mod has a problem that the player has not yet seen in the mods window.
    static bool NeedsAttention();
    static void MarkProblemsSeen();
    // The player's switch in the mods window; the change takes effect on the next start.
    static void SetEnabled(std::string id, bool enabled);
    // Nothing for 0.
    static void OpenWorkshopPage(uint64_t id);
};

}  // namespace MirelightTechnology
