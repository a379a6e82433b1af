#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Item;
class WgoData;
class ZombieWgoData;

// Where the things that come out of a world object land, and the tech points and happiness it hands out. The single
// item goes through the record's own `MakeDrop`, which its craft part calls.
namespace WgoDrops {

// The tech points among the items drop as one group.
void MakeDrop(WgoData& wgoData, List<Ref<Item>> items);
Vector3 GetDropPos(const WgoData& wgoData, Ref<Item> item);
// Where something brought to this object from elsewhere is set down: beside it, at the dock point nearest the
// keeper, even while no view has shown the object yet.
Vector3 GetDeliveryPos(const WgoData& wgoData, Ref<Item> item);
// To the zombie that works here, else into the world.
void DoTechPointsReward(WgoData& wgoData, int r, int g, int b);
void DropStoredTechPoints(WgoData& wgoData, Ref<ZombieWgoData> recipientOverride = {});
void DropHappiness(WgoData& wgoData);

}  // namespace WgoDrops
}  // namespace hollowmere
