#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// Tells where zombie deliveries wait for a caretaker.
namespace ZombieDeliveryIndication {

bool ShouldShowNoCaretakerAssigned(const Ref<WgoData>& station);
bool IsCraftStalledWithoutCaretaker(const Ref<WgoData>& station);
// The icon of the delivery station's building.
std::string GetStationIconId();

}  // namespace ZombieDeliveryIndication

}  // namespace hollowmere
