#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Item;
class WorldData;

// The morgue's pallets, where the bodies the village brings wait for a table.
namespace MorguePallets {

// Lays the corpse on the first pallet with room for it; false when there is no pallet or all are full.
bool TryLay(WorldData& world, const Ref<Item>& corpse);

}  // namespace MorguePallets
}  // namespace hollowmere
