#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Item;
class WgoData;

namespace CrematoriumCremation {

// Detaches the cremated zombie and drops its collar.
void FinishZombieCremation(const Ref<WgoData>& station);
// The first body in the station's inventory; false without one.
bool TryGetBody(const Ref<WgoData>& station, Ref<Item>& body);
// New items for what the body holds of the group "burial_reward".
List<Ref<Item>> CopyBurialRewards(const Ref<Item>& body);

}  // namespace CrematoriumCremation

}  // namespace hollowmere
