/*
 * Holds placeholders for save repairs: each body throws NotImplementedException before it reads or
 * changes anything in the save. The context parameters stay unnamed because no body uses them.
 */
#include "game/saves/SaveCodeFixes_Helper.h"

namespace hollowmere {

// A repair not built yet fails the pass, so that the save keeps its version and receives the repair once it exists.
void SaveCodeFixes_Helper::DropOrphanedConveyorTransporters(SaveFixContext&) {
    PENDING();
    // The message is the function's own name, so that whoever catches the exception can tell which
    // repair stopped the pass.
    throw NotImplementedException("DropOrphanedConveyorTransporters");
}

void SaveCodeFixes_Helper::SplitZombieHandIntoToolAndWeapon(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("SplitZombieHandIntoToolAndWeapon");
}

void SaveCodeFixes_Helper::DropBrokenZombieHPActivities(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("DropBrokenZombieHPActivities");
}

void SaveCodeFixes_Helper::DropOrphanedCarouselZombies(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("DropOrphanedCarouselZombies");
}

void SaveCodeFixes_Helper::RemoveZombieCarouselsInsideEachOther(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("RemoveZombieCarouselsInsideEachOther");
}

void SaveCodeFixes_Helper::MigrateCraftersFromOrderWorkbenchesAndQuarries(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("MigrateCraftersFromOrderWorkbenchesAndQuarries");
}

void SaveCodeFixes_Helper::MoveGardenItemsFromBodiesToGardenerCargo(SaveFixContext&) {
    PENDING();
    // Returning normally instead would let the pass count this repair as done while the items were
    // still in the bodies.
    throw NotImplementedException("MoveGardenItemsFromBodiesToGardenerCargo");
}

}  // namespace hollowmere
