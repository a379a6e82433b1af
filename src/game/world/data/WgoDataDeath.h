#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// What a world object's death sets off: its loot, its successor or its removal, the triggers and rules of its
// definition. The moment that holds it back while the view plays its destruction is the record's own.
namespace WgoDeath {

void HandleDeath(WgoData& wgoData);
// Runs a held-back death at once.
void ForceDeath(WgoData& wgoData);
void HandleRevive(WgoData& wgoData);
void RunLogicsAfterDeath(WgoData& wgoData);

}  // namespace WgoDeath
}  // namespace hollowmere
