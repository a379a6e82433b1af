#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// What the bubble of one world object view remembers between two draws.
struct WgoBubbleState {
    // The quest-ready state of the last draw: a change of the player's items, game resources or day redraws the
    // bubble only when it differs.
    bool lastReadyToFinishQuest = false;
    bool subscribedQuestFinishIndicator = false;
    // The fuel a container shows when its definition names none, looked up once among its fuel crafts.
    std::string cachedFuelContainerItemId;
    bool fuelContainerItemIdResolved = false;
};

}  // namespace hollowmere
