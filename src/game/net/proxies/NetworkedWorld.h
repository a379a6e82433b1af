#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// The keeper's own building and pulling down go through here. In a game this machine hosts for guests, they go
// through the world proxy and become commands that every machine runs; otherwise straight to the running world.
// A guest builds only for itself, as guests in this game do not change the host's world.
class NetworkedWorld {
public:
    static bool IsHostingGuests();
    // Gives back the record that now stands in the world: in a hosted game, the one the command made in its place.
    static Ref<WgoData> AddWgoData(const Ref<WgoData>& record);
    static void RemoveWgoDataFromGameScene(const Ref<WgoData>& record, bool clearCraftComponent);
};

}  // namespace hollowmere
