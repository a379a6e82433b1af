/*
 * Numbers the navigation graphs and turns the numbers into bit masks, so that a path search can be
 * limited to chosen graphs.
 */
#pragma once

#include "game/Prelude.h"

// The navigation graphs by number, their masks, and the walking speeds.
namespace hollowmere::MireConsts {

namespace Navigation {
enum class Graph {
    // Stands for no graph and must be ruled out before shifting, because a shift by a negative
    // count is undefined in C++.
    None = -1,
    PortArea = 1,
    DriedGatewayArea = 4,
    GdPointGraph = 2,
    PlayerGraph = 3,
    DevPlayground = 5,
    Church = 6,
    ZombieFighters = 7,
    WZYard = 8,
    TestZombieZone = 9,
    VillageForestArea = 10,
    RuinedTemple = 11,
    Fighting_Recast = 12,
    Carrier = 13,
    Sawmill = 14,
    Mine = 15,
    SandClay = 16,
    Garden = 17,
    Vineyard = 18,
    Conveyors = 19,
    VineyardBasement = 20,
    BasementWriting = 21,
    AlchemyLab = 22,
    PlayerHouse = 23,
};

// Each value is the bit at the graph's number: Fighting_Recast is 12, so its mask is 4096. Graphs
// from Carrier on have no named mask here and need the shift written out.
enum class GraphMask {
    PortAreaMask = 1 << static_cast<int>(Graph::PortArea),
    DriedGatewayAreaMask = 1 << static_cast<int>(Graph::DriedGatewayArea),
    GdPointGraphAreaMask = 1 << static_cast<int>(Graph::GdPointGraph),
    PlayerGraphMask = 1 << static_cast<int>(Graph::PlayerGraph),
    DevPlaygroundMask = 1 << static_cast<int>(Graph::DevPlayground),
    VillageForesAreaMask = 1 << static_cast<int>(Graph::VillageForestArea),
    ChurchMask = 1 << static_cast<int>(Graph::Church),
    ZombieFightersMask = 1 << static_cast<int>(Graph::ZombieFighters),
    WZYardMask = 1 << static_cast<int>(Graph::WZYard),
    TestZombieZoneMask = 1 << static_cast<int>(Graph::TestZombieZone),
    RuinedTempleMask = 1 << static_cast<int>(Graph::RuinedTemple),
    Fighting_RecastMask = 1 << static_cast<int>(Graph::Fighting_Recast),
};

// One bit for each navigation mesh among the active graphs.
int GraphMaskFromAllRecastGraphs();
}  // namespace Navigation

namespace MovementComponent {
inline constexpr float SPEED_DEFAULT = 1.5f;
// Three quarters of the default speed, but written as its own number, so it doesn't follow a
// change of the default.
inline constexpr float NPC_SIM_SPEED_DEFAULT = 1.125f;
}  // namespace MovementComponent

}  // namespace hollowmere::MireConsts
