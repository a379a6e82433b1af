#pragma once

namespace hollowmere {

// The role a zombie has: free, or the one of the station or post it works for.
enum class ZombieType {
    Free,
    Crafter,
    Caretaker,
    ConveyorCrafter,
    Worker,
    Porter,
    Gardener,
    ConveyorTransporter,
    Fighter,
    Quarryman
};

}  // namespace hollowmere
