/*
 * Numbered work states for the gardener, caretaker, conveyor transporter and quarryman roles.
 * Since saves hold the numbers, an existing state must keep its value and a new one needs an
 * unused number.
 */
#pragma once

namespace hollowmere {

// Where each role's work stands. The values of these four are stored in saves.
enum class ZombieGardenerState {
    OnStation = 0,
    GoToStation = 1,
    TeleportSeedsFromMultiInventory = 2,
    GoToGardenBedToPlantSeeds = 3,
    PlantingSeeds = 4,
    GoToGardenBedToTakePlants = 5,
    GatheringPlants = 6,
    WaitingForWgoDeath = 7,
    FailedToFindPath = 8,
    CanNotPutItemToInventory = 9,
    GoToWorkbenchToDeliverOrderItem = 10,
    GoToWorkbenchToStartCraft = 11,
    GoToWorkbenchToFinishCraft = 12,
    GoToWorkbenchToPickUpOrderItem = 13,
    WaitingForStationMove = 14,
};
// The same name can have another number in another role: FailedToFindPath is 10 here, 7 for the
// gardener and 4 for the other two. A stored number therefore has meaning only together with its
// role.
enum class ZombieCaretakerState {
    OnStation = 0,
    GoToStation = 1,
    GoToInventoryToPickUpOrderItem = 2,
    PickingUpOrderItemFromInventory = 3,
    GoToZombieToDeliverOrderItem = 4,
    GoToZombieToPickUpOrderItem = 5,
    GoToInventoryToDeliverOrderItem = 6,
    GoToInventoryToPutPortableItemWithExistingOrder = 7,
    GoToInventoryToPutPortableItemWithoutExistingOrder = 8,
    WaitingOtherCaretakersOnInventory = 9,
    FailedToFindPath = 10,
    CanNotPutItemToInventory = 11,
    GoToWorkbenchToStartCraft = 12,
    GoToWorkbenchToFinishCraft = 13,
    WaitingForStationMove = 14,
};
enum class ZombieConveyorTransporterState {
    OnStation = 0,
    GoToStation = 1,
    GoToStationCellToPickUp = 2,
    GoToStorageToPutItem = 3,
    FailedToFindPath = 4,
    CanNotPutItemToInventory = 5,
    WaitingForStationMove = 6,
};
// Above `WaitingForStorage` the quarryman walks.
enum class ZombieQuarrymanState {
    // The order matters here as well: a new standing state numbered 5 would count as walking.
    Mining = 0,
    WaitingForStorage = 1,
    GoToStorageToPutItem = 2,
    GoToQuarry = 3,
    FailedToFindPath = 4
};

}  // namespace hollowmere
