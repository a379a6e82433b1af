/*
 * Walks the world object records of a save and has each craft component drop its queued crafts
 * that the balance no longer has, adding up the counts for a single log line.
 */
#include "game/crafting/CraftComponent.h"
#include "game/definitions/GameBalance.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/world/data/WgoData.h"

namespace hollowmere::SaveCodeFixes_Helper {

void RemoveCraftsMissingFromBalance(const Ref<GameSave>& gameSave) {
    // Without the balance every craft would look unknown.
    if (!gameSave || !GameBalance::Me()) return;
    int removed = 0;
    for (const Ref<WgoData>& wgo : AllWgos(gameSave)) {
        const Ref<CraftComponent> craft = wgo->CraftComponentIfMade();
        if (craft) removed += craft->DropCraftsThatNoLongerShip();
    }
    // A save that lost nothing leaves no log line.
    if (removed > 0) Log::Message("[SaveFixer] Removed {0} queued craft(s) missing from balance", removed);
}

}  // namespace hollowmere::SaveCodeFixes_Helper
