#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;
class WorldZoneData;

// Tells where zombie deliveries wait for a caretaker.
namespace ZombieDeliveryIndication {

bool IsCaretakerStation(const Ref<WgoData>& wgo);
// A caretakers' post in plain view that nobody serves.
bool ShouldShowNoCaretakerAssigned(const Ref<WgoData>& station);
// A crafter waits for a delivery that no caretaker of its zone could bring.
bool IsCraftStalledWithoutCaretaker(const Ref<WgoData>& station);
bool HasCaretakerInZone(const Ref<WorldZoneData>& zone);
// The icon of the caretakers' post's building, looked up once.
std::string GetStationIconId();
// Caretakers came or went: the zone's workbenches that zombies work show it.
void RedrawCrafterWorkbenchesInZone(const Ref<WorldZoneData>& zone);

}  // namespace ZombieDeliveryIndication

}  // namespace hollowmere
