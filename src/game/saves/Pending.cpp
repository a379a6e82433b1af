#include "game/saves/SaveCodeFixes_Helper.h"

namespace hollowmere {

// A repair not built yet fails the pass, so that the save keeps its version and receives the repair once it exists.
void SaveCodeFixes_Helper::RestartCrematoriumCraftsWithBody(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("RestartCrematoriumCraftsWithBody");
}

void SaveCodeFixes_Helper::DropForeignItemsFromSurveyTables(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("DropForeignItemsFromSurveyTables");
}

void SaveCodeFixes_Helper::RecoverInterruptedCraftFinishes(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("RecoverInterruptedCraftFinishes");
}

void SaveCodeFixes_Helper::ExpandCraftInventory(SaveFixContext&, int, std::span<const std::string_view>) {
    PENDING();
    throw NotImplementedException("ExpandCraftInventory");
}

void SaveCodeFixes_Helper::DropForeignItemsFromGardenWells(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("DropForeignItemsFromGardenWells");
}

void SaveCodeFixes_Helper::RemoveStuckGardenBeds(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("RemoveStuckGardenBeds");
}

void SaveCodeFixes_Helper::ClearStalePanicReductionMachinePreFinish(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("ClearStalePanicReductionMachinePreFinish");
}

void SaveCodeFixes_Helper::RefreshExcessiveZombieDebuffIfQuestCompleted(SaveFixContext&, std::string_view) {
    PENDING();
    throw NotImplementedException("RefreshExcessiveZombieDebuffIfQuestCompleted");
}

void SaveCodeFixes_Helper::RefreshUnstartedConveyorCraftRequirements(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("RefreshUnstartedConveyorCraftRequirements");
}

void SaveCodeFixes_Helper::RefreshExcessiveZombieDebuffAfterSisterCorpse(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("RefreshExcessiveZombieDebuffAfterSisterCorpse");
}

void SaveCodeFixes_Helper::MigratePanicReductionMachine(SaveFixContext&) {
    PENDING();
    throw NotImplementedException("MigratePanicReductionMachine");
}

void SaveCodeFixes_Helper::DropOrphanedConveyorTransporters(SaveFixContext&) {
    PENDING();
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
    throw NotImplementedException("MoveGardenItemsFromBodiesToGardenerCargo");
}

}  // namespace hollowmere
