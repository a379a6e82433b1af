#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;
class WorldZoneData;

// Tells where zombie deliveries wait for a caretaker.
namespace ZombieDeliveryIndication {

bool ShouldShowNoCaretakerAssigned(const Ref<WgoData>& station);
bool IsCraftStalledWithoutCaretaker(const Ref<WgoData>& station);
// The icon of the delivery station's building.
std::string GetStationIconId();
// Caretakers came or went: the zone's workbenches that zombies work show it.
void RedrawCrafterWorkbenchesInZone(const Ref<WorldZoneData>& zone);

}  // namespace ZombieDeliveryIndication

}  // namespace hollowmere
